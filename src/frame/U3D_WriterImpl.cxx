#include <U3D_WriterImpl.hxx>

#include <U3DBase_FormatIdentifiers.hxx>

namespace quelt {
namespace internal {

U3D_WriterImpl::U3D_WriterImpl() = default;

// Members go in reverse order: the scene, then the parameters, then the core base.
U3D_WriterImpl::~U3D_WriterImpl() = default;

bool U3D_WriterImpl::Transfer(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter)
{
    return DoTransfer(model, filter, U3DBase_OF_U3D);
}

bool U3D_WriterImpl::DoTransfer(const ModelData_Model& /*model*/, const ModelData_SceneGraphElementFilter& /*filter*/,
                                U3DBase_OutputFormat /*format*/)
{
    return false;
}

bool U3D_WriterImpl::WriteFile(const Base_UTF16String& /*path*/)
{
    return false;
}

float U3D_WriterImpl::GetTransferPhaseScale() const
{
    return U3DBase_FormatIdentifiers::theTransferPhaseScale;
}

U3D_WriterImpl::IdentifierList U3D_WriterImpl::GetIdentifierList()
{
    return U3DBase_FormatIdentifiers::IdentifierList();
}

} // namespace internal
} // namespace quelt
