#ifndef QUELTCORE_BASE_WRITERPARAMETERS_HXX
#define QUELTCORE_BASE_WRITERPARAMETERS_HXX

#include <Base_CoreAllocated.hxx>
#include <Base_WriterParametersImpl.hxx>

#include <memory>

namespace quelt {

// A handle over one writer-parameters object, shared like Base_ReaderParameters.
class Base_WriterParameters : public Base_CoreAllocated
{
public:
    // Parameters of no particular format.
    Base_WriterParameters();
    Base_WriterParameters(const Base_WriterParameters&) = default;
    Base_WriterParameters(Base_WriterParameters&&) noexcept = default;
    Base_WriterParameters& operator=(const Base_WriterParameters&) = default;
    Base_WriterParameters& operator=(Base_WriterParameters&&) noexcept = default;
    virtual ~Base_WriterParameters();

    Base_WriterParametersImpl* Impl() noexcept { return myImpl.get(); }
    const Base_WriterParametersImpl* Impl() const noexcept { return myImpl.get(); }

    Base_LengthUnit& LengthUnit() noexcept { return myImpl->LengthUnit(); }
    Base_LengthUnit LengthUnit() const noexcept { return static_cast<const Base_WriterParametersImpl&>(*myImpl).LengthUnit(); }

    bool& UseOYAsUpAxis() noexcept { return myImpl->UseOYAsUpAxis(); }
    bool UseOYAsUpAxis() const noexcept { return static_cast<const Base_WriterParametersImpl&>(*myImpl).UseOYAsUpAxis(); }

    double UnitCoef() const noexcept { return myImpl->UnitCoef(); }
    void SetUnitCoef(double coefficient) noexcept { myImpl->SetUnitCoef(coefficient); }

    // True when both handles share one object.
    bool IsSameAs(const Base_WriterParameters& other) const noexcept { return myImpl == other.myImpl; }

protected:
    // Takes ownership of impl, which must have been made with new.
    explicit Base_WriterParameters(Base_WriterParametersImpl* impl);

private:
    std::shared_ptr<Base_WriterParametersImpl> myImpl;
};

} // namespace quelt

#endif
