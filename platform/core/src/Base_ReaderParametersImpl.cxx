#include <Base_ReaderParametersImpl.hxx>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/archive_exception.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/serialization/throw_exception.hpp>
#include <boost/serialization/version.hpp>

namespace quelt {

namespace {

// Units and flags travel as single bytes. A flag is read back as "not zero", so a damaged byte
// cannot produce a bool that holds neither value.
template <typename Archive>
void SaveByte(Archive& archive, std::uint8_t value)
{
    archive << value;
}

template <typename Archive>
std::uint8_t LoadByte(Archive& archive)
{
    std::uint8_t value = 0;
    archive >> value;
    return value;
}

} // namespace

template <typename Archive>
void Base_ReaderParametersImpl::save(Archive& archive, unsigned int /*version*/) const
{
    SaveByte(archive, myLengthUnit);
    SaveByte(archive, myDelayedConversion);
    SaveByte(archive, myReadPMI);
    SaveByte(archive, myReadDrawings);
    SaveByte(archive, myReadConstructionGeometry);
    SaveByte(archive, myReadHiddenObjects);
    SaveByte(archive, mySkipEmptyNodes);
    archive << myLengthScale;
    archive << myAngleScale;
    archive << myMaxThreadCount;
    SaveByte(archive, myAngleUnit);
}

template <typename Archive>
void Base_ReaderParametersImpl::load(Archive& archive, unsigned int version)
{
    // The archive does not compare a stored class version with the class's own: a later layout is
    // refused here rather than misread.
    if (version > boost::serialization::version<Base_ReaderParametersImpl>::value) {
        boost::serialization::throw_exception(
            boost::archive::archive_exception(boost::archive::archive_exception::unsupported_class_version));
    }
    myLengthUnit = static_cast<Base_LengthUnit>(LoadByte(archive));
    myDelayedConversion = LoadByte(archive) != 0;
    myReadPMI = LoadByte(archive) != 0;
    myReadDrawings = LoadByte(archive) != 0;
    myReadConstructionGeometry = LoadByte(archive) != 0;
    myReadHiddenObjects = LoadByte(archive) != 0;
    mySkipEmptyNodes = LoadByte(archive) != 0;
    archive >> myLengthScale;
    archive >> myAngleScale;
    archive >> myMaxThreadCount;
    myAngleUnit = static_cast<Base_AngleUnit>(LoadByte(archive));
}

template void Base_ReaderParametersImpl::save<boost::archive::binary_oarchive>(boost::archive::binary_oarchive&,
                                                                               unsigned int) const;
template void Base_ReaderParametersImpl::load<boost::archive::binary_iarchive>(boost::archive::binary_iarchive&,
                                                                               unsigned int);

} // namespace quelt
