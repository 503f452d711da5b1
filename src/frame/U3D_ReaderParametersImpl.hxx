#ifndef QUELTU3D_U3D_READERPARAMETERSIMPL_HXX
#define QUELTU3D_U3D_READERPARAMETERSIMPL_HXX

#include <U3D_Export.hxx>

#include <Base_ReaderParametersImpl.hxx>

#include <boost/serialization/access.hpp>

namespace quelt {
namespace internal {

// Marks reader parameters as U3D's. It adds no settings; its saved form is that of the core's fields.
class QUELTU3D_EXPORT U3D_ReaderParametersImpl : public Base_ReaderParametersImpl
{
public:
    U3D_ReaderParametersImpl() = default;
    ~U3D_ReaderParametersImpl() override;

private:
    friend class boost::serialization::access;

    // Defined for boost::archive::binary_oarchive and binary_iarchive.
    template <typename Archive>
    void serialize(Archive& archive, unsigned int version);
};

} // namespace internal
} // namespace quelt

#endif
