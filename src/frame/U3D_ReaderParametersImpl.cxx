#include <U3D_ReaderParametersImpl.hxx>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/archive/archive_exception.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/throw_exception.hpp>
#include <boost/serialization/version.hpp>

namespace quelt {
namespace internal {

U3D_ReaderParametersImpl::~U3D_ReaderParametersImpl() = default;

template <typename Archive>
void U3D_ReaderParametersImpl::serialize(Archive& archive, unsigned int version)
{
    // The archive does not compare a stored class version with the class's own; a block written by a
    // later layout of this class is refused rather than misread.
    if (Archive::is_loading::value && version > boost::serialization::version<U3D_ReaderParametersImpl>::value) {
        boost::serialization::throw_exception(
            boost::archive::archive_exception(boost::archive::archive_exception::unsupported_class_version));
    }
    archive & boost::serialization::base_object<Base_ReaderParametersImpl>(*this);
}

template void U3D_ReaderParametersImpl::serialize<boost::archive::binary_oarchive>(boost::archive::binary_oarchive&,
                                                                                   unsigned int);
template void U3D_ReaderParametersImpl::serialize<boost::archive::binary_iarchive>(boost::archive::binary_iarchive&,
                                                                                   unsigned int);

} // namespace internal
} // namespace quelt
