#ifndef QUELTU3D_U3DSCHEMA_LITTEXTURESHADER_HXX
#define QUELTU3D_U3DSCHEMA_LITTEXTURESHADER_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>
#include <U3DSchema_EntityRef.hxx>
#include <U3DSchema_MaterialResource.hxx>
#include <U3DSchema_TextureInfo.hxx>

#include <Base_Allocator.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace quelt {
namespace internal {

// A lit texture shader block.
class QUELTU3D_EXPORT U3DSchema_LitTextureShader : public U3DSchema_BaseEntity
{
public:
    U3DSchema_LitTextureShader() = default;
    ~U3DSchema_LitTextureShader() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    Base_String name; // the shader's name as read
    std::uint32_t chainIndex = 0;
    std::uint32_t attributes = 0;
    float alphaTestReference = 0.0f;
    std::uint32_t alphaTestFunction = 0;
    std::uint32_t colorBlendFunction = 0;
    std::uint32_t renderPassFlags = 0;
    std::uint32_t shaderChannels = 0;
    U3DSchema_EntityRef<U3DSchema_MaterialResource> material; // the Material Name; resolved against the materials
    boost::intrusive_ptr<U3DSchema_TextureInfo> textureInfo; // kept empty: texture layers are not read
};

} // namespace internal
} // namespace quelt

#endif
