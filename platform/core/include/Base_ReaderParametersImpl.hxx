#ifndef QUELTCORE_BASE_READERPARAMETERSIMPL_HXX
#define QUELTCORE_BASE_READERPARAMETERSIMPL_HXX

#include <Base_AngleUnit.hxx>
#include <Base_CoreAllocated.hxx>
#include <Base_LengthUnit.hxx>

#include <boost/serialization/access.hpp>
#include <boost/serialization/split_member.hpp>

#include <cstdint>

namespace quelt {

// The settings every reader shares. Formats derive their own implementation from it; a handle
// (Base_ReaderParameters) shares one object between the application, the factory and the readers.
class Base_ReaderParametersImpl : public Base_CoreAllocated
{
public:
    Base_ReaderParametersImpl() = default;
    Base_ReaderParametersImpl(const Base_ReaderParametersImpl&) = default;
    Base_ReaderParametersImpl& operator=(const Base_ReaderParametersImpl&) = default;
    virtual ~Base_ReaderParametersImpl() = default;

    Base_LengthUnit LengthUnit() const noexcept { return myLengthUnit; }
    void SetLengthUnit(Base_LengthUnit unit) noexcept { myLengthUnit = unit; }

    bool DelayedConversion() const noexcept { return myDelayedConversion; }
    void SetDelayedConversion(bool value) noexcept { myDelayedConversion = value; }

    bool ReadPMI() const noexcept { return myReadPMI; }
    void SetReadPMI(bool value) noexcept { myReadPMI = value; }

    bool ReadDrawings() const noexcept { return myReadDrawings; }
    void SetReadDrawings(bool value) noexcept { myReadDrawings = value; }

    bool ReadConstructionGeometry() const noexcept { return myReadConstructionGeometry; }
    void SetReadConstructionGeometry(bool value) noexcept { myReadConstructionGeometry = value; }

    bool ReadHiddenObjects() const noexcept { return myReadHiddenObjects; }
    void SetReadHiddenObjects(bool value) noexcept { myReadHiddenObjects = value; }

    bool SkipEmptyNodes() const noexcept { return mySkipEmptyNodes; }
    void SetSkipEmptyNodes(bool value) noexcept { mySkipEmptyNodes = value; }

    // Factor applied to every length of the imported model.
    double LengthScale() const noexcept { return myLengthScale; }
    void SetLengthScale(double scale) noexcept { myLengthScale = scale; }

    // Factor applied to every angle of the imported model.
    double AngleScale() const noexcept { return myAngleScale; }
    void SetAngleScale(double scale) noexcept { myAngleScale = scale; }

    // Threads a reader may use; 0 lets the reader choose.
    std::int32_t MaxThreadCount() const noexcept { return myMaxThreadCount; }
    void SetMaxThreadCount(std::int32_t count) noexcept { myMaxThreadCount = count; }

    Base_AngleUnit AngleUnit() const noexcept { return myAngleUnit; }
    void SetAngleUnit(Base_AngleUnit unit) noexcept { myAngleUnit = unit; }

private:
    friend class boost::serialization::access;

    // Defined for boost::archive::binary_oarchive and binary_iarchive in the core.
    template <typename Archive>
    void save(Archive& archive, unsigned int version) const;
    template <typename Archive>
    void load(Archive& archive, unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    Base_LengthUnit myLengthUnit = Base_LU_Meters;
    bool myDelayedConversion = true;
    bool myReadPMI = true;
    bool myReadDrawings = false;
    bool myReadConstructionGeometry = false;
    bool myReadHiddenObjects = true;
    bool mySkipEmptyNodes = false;
    double myLengthScale = 1.0;
    double myAngleScale = 1.0;
    std::int32_t myMaxThreadCount = 0;
    Base_AngleUnit myAngleUnit = Base_AU_Radians;
};

} // namespace quelt

#endif
