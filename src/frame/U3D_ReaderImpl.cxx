#include <U3D_ReaderImpl.hxx>

#include <U3DBase_FormatIdentifiers.hxx>

namespace quelt {
namespace internal {

U3D_ReaderImpl::U3D_ReaderImpl() = default;

// Members go in reverse order: the decoded model, then the parameters, then the core base.
U3D_ReaderImpl::~U3D_ReaderImpl() = default;

bool U3D_ReaderImpl::ReadFile(const Base_UTF16String& /*path*/)
{
    return false;
}

bool U3D_ReaderImpl::Transfer(ModelData_Model& /*model*/)
{
    return false;
}

float U3D_ReaderImpl::GetPhaseScale()
{
    return U3DBase_FormatIdentifiers::theReadPhaseScale;
}

U3D_ReaderImpl::IdentifierList U3D_ReaderImpl::GetIdentifierList()
{
    return U3DBase_FormatIdentifiers::IdentifierList();
}

} // namespace internal
} // namespace quelt
