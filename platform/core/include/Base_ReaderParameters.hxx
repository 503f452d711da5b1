#ifndef QUELTCORE_BASE_READERPARAMETERS_HXX
#define QUELTCORE_BASE_READERPARAMETERS_HXX

#include <Base_CoreAllocated.hxx>
#include <Base_ReaderParametersImpl.hxx>

#include <memory>

namespace quelt {

// A handle over one reader-parameters object: copies and assignments share the object, which goes
// with the last handle (the count is atomic). Formats derive their own handle and hand their own
// implementation object to the protected constructor.
class Base_ReaderParameters : public Base_CoreAllocated
{
public:
    // Parameters of no particular format.
    Base_ReaderParameters();
    Base_ReaderParameters(const Base_ReaderParameters&) = default;
    Base_ReaderParameters(Base_ReaderParameters&&) noexcept = default;
    Base_ReaderParameters& operator=(const Base_ReaderParameters&) = default;
    Base_ReaderParameters& operator=(Base_ReaderParameters&&) noexcept = default;
    virtual ~Base_ReaderParameters();

    Base_ReaderParametersImpl* Impl() noexcept { return myImpl.get(); }
    const Base_ReaderParametersImpl* Impl() const noexcept { return myImpl.get(); }

    Base_LengthUnit LengthUnit() const noexcept { return myImpl->LengthUnit(); }
    void SetLengthUnit(Base_LengthUnit unit) noexcept { myImpl->SetLengthUnit(unit); }

    double LengthScale() const noexcept { return myImpl->LengthScale(); }
    void SetLengthScale(double scale) noexcept { myImpl->SetLengthScale(scale); }

    // True when both handles share one object.
    bool IsSameAs(const Base_ReaderParameters& other) const noexcept { return myImpl == other.myImpl; }

protected:
    // Takes ownership of impl, which must have been made with new.
    explicit Base_ReaderParameters(Base_ReaderParametersImpl* impl);

private:
    std::shared_ptr<Base_ReaderParametersImpl> myImpl;
};

} // namespace quelt

#endif
