/*
 * Visits the shader under its own type, then its texture info.
 */
#include <U3DSchema_LitTextureShader.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_LitTextureShader::~U3DSchema_LitTextureShader() = default;

void U3DSchema_LitTextureShader::Accept(U3DBase_EntityVisitor& visitor)
{
    // Uncast, so a shader overload can be chosen; false leaves the texture info out.
    if (!visitor.VisitEnter(*this)) {
        return;
    }
    AcceptChild(textureInfo, visitor);
}

} // namespace internal
} // namespace quelt
