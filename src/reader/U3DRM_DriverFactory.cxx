/*
 * Turns a block type number into a newly allocated driver, handed over as a pointer to the common
 * driver base. One switch picks the concrete class and a small template does the allocation, so
 * supporting a further type takes its include and one case. No state is kept between calls: asking
 * twice for the same type gives two separate drivers, each owned by its caller.
 */
#include <U3DRM_DriverFactory.hxx>

#include <U3DRM_BlockType.hxx>
#include <U3DRM_CLODBaseMeshContinuationDriver.hxx>
#include <U3DRM_CLODMeshDeclarationDriver.hxx>
#include <U3DRM_CLODModifierDriver.hxx>
#include <U3DRM_GroupNodeDriver.hxx>
#include <U3DRM_LightNodeDriver.hxx>
#include <U3DRM_LightResourceDriver.hxx>
#include <U3DRM_LineSetContinuationDriver.hxx>
#include <U3DRM_LineSetDeclarationDriver.hxx>
#include <U3DRM_LitTextureShaderDriver.hxx>
#include <U3DRM_MaterialResourceDriver.hxx>
#include <U3DRM_ModelNodeDriver.hxx>
#include <U3DRM_ModifierChainDriver.hxx>
#include <U3DRM_PointSetContinuationDriver.hxx>
#include <U3DRM_PointSetDeclarationDriver.hxx>
#include <U3DRM_PriorityUpdateDriver.hxx>
#include <U3DRM_ShadingModifierDriver.hxx>
#include <U3DRM_TextureContinuationDriver.hxx>
#include <U3DRM_TextureDeclarationDriver.hxx>
#include <U3DRM_ViewNodeDriver.hxx>

#include <new>

namespace quelt {
namespace internal {

namespace {

// Driver must derive from U3DRM_BaseDriver and have a default constructor, or the instantiation
// does not compile. The nothrow form of new turns a failed allocation into a null pointer, which
// is why callers have to test the result. It does not cover a constructor that throws: with
// noexcept here, such an exception would end the program.
template <typename Driver>
std::unique_ptr<U3DRM_BaseDriver> Make() noexcept
{
    return std::unique_ptr<U3DRM_BaseDriver>(new (std::nothrow) Driver());
}

} // namespace

std::unique_ptr<U3DRM_BaseDriver> CreateDriver(std::uint32_t blockType) noexcept
{
    switch (blockType) {
    case U3DRM_BlockType::ModifierChain: return Make<U3DRM_ModifierChainDriver>();
    case U3DRM_BlockType::PriorityUpdate: return Make<U3DRM_PriorityUpdateDriver>();
    case U3DRM_BlockType::GroupNode: return Make<U3DRM_GroupNodeDriver>();
    case U3DRM_BlockType::ModelNode: return Make<U3DRM_ModelNodeDriver>();
    case U3DRM_BlockType::LightNode: return Make<U3DRM_LightNodeDriver>();
    case U3DRM_BlockType::ViewNode: return Make<U3DRM_ViewNodeDriver>();
    case U3DRM_BlockType::CLODMeshDeclaration: return Make<U3DRM_CLODMeshDeclarationDriver>();
    case U3DRM_BlockType::PointSetDeclaration: return Make<U3DRM_PointSetDeclarationDriver>();
    case U3DRM_BlockType::LineSetDeclaration: return Make<U3DRM_LineSetDeclarationDriver>();
    case U3DRM_BlockType::CLODBaseMeshContinuation: return Make<U3DRM_CLODBaseMeshContinuationDriver>();
    case U3DRM_BlockType::PointSetContinuation: return Make<U3DRM_PointSetContinuationDriver>();
    case U3DRM_BlockType::LineSetContinuation: return Make<U3DRM_LineSetContinuationDriver>();
    case U3DRM_BlockType::ShadingModifier: return Make<U3DRM_ShadingModifierDriver>();
    case U3DRM_BlockType::CLODModifier: return Make<U3DRM_CLODModifierDriver>();
    // View resources share the light resource driver: both are dropped the same way.
    case U3DRM_BlockType::LightResource:
    case U3DRM_BlockType::ViewResource: return Make<U3DRM_LightResourceDriver>();
    case U3DRM_BlockType::LitTextureShader: return Make<U3DRM_LitTextureShaderDriver>();
    case U3DRM_BlockType::MaterialResource: return Make<U3DRM_MaterialResourceDriver>();
    case U3DRM_BlockType::TextureDeclaration: return Make<U3DRM_TextureDeclarationDriver>();
    case U3DRM_BlockType::TextureContinuation: return Make<U3DRM_TextureContinuationDriver>();
    // The file header type has no case above, so it gives null just as an unknown number does.
    default: return nullptr;
    }
}

} // namespace internal
} // namespace quelt
