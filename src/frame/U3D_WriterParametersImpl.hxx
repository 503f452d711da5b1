#ifndef QUELTU3D_U3D_WRITERPARAMETERSIMPL_HXX
#define QUELTU3D_U3D_WRITERPARAMETERSIMPL_HXX

#include <U3D_Export.hxx>

#include <Base_WriterParametersImpl.hxx>

namespace quelt {
namespace internal {

// Marks writer parameters as U3D's. It adds no settings.
class QUELTU3D_EXPORT U3D_WriterParametersImpl : public Base_WriterParametersImpl
{
public:
    U3D_WriterParametersImpl() = default;
    ~U3D_WriterParametersImpl() override;
};

} // namespace internal
} // namespace quelt

#endif
