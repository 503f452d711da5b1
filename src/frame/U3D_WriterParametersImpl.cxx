#include <U3D_WriterParametersImpl.hxx>

namespace quelt {
namespace internal {

U3D_WriterParametersImpl::~U3D_WriterParametersImpl() = default;

} // namespace internal
} // namespace quelt
