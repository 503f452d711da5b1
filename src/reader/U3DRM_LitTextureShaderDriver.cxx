/*
 * Decodes a lit texture shader block into its entity, then registers the entity by name in the
 * context and binds it to the model. Paste expects an entity of the type CreateEntity makes,
 * because its downcast is unchecked.
 */
#include <U3DRM_LitTextureShaderDriver.hxx>

#include <U3DRM_DriverContext.hxx>
#include <U3DRM_PlainReader.hxx>
#include <U3DSchema_LitTextureShader.hxx>
#include <U3DSchema_TextureInfo.hxx>

#include <utility>

namespace quelt {
namespace internal {

void U3DRM_LitTextureShaderDriver::Paste(Base_ByteView& data, boost::intrusive_ptr<U3DSchema_BaseEntity>& entity,
                                         U3DRM_DriverContext& context) const
{
    const boost::intrusive_ptr<U3DSchema_LitTextureShader> shader(
        static_cast<U3DSchema_LitTextureShader*>(entity.get()));
    // The fields are read in sequence from one reader, so leaving out or swapping a read would
    // shift the values after it.
    U3DRM_PlainReader reader(context.decompressor, data);
    reader.ReadString(shader->name);
    shader->chainIndex = reader.Read<std::uint32_t>();
    shader->attributes = reader.Read<std::uint32_t>();
    shader->alphaTestReference = reader.Read<float>();
    shader->alphaTestFunction = reader.Read<std::uint32_t>();
    shader->colorBlendFunction = reader.Read<std::uint32_t>();
    shader->renderPassFlags = reader.Read<std::uint32_t>();
    shader->shaderChannels = reader.Read<std::uint32_t>();

    Base_String materialName;
    reader.ReadString(materialName);
    shader->material = std::move(materialName);

    // The texture layers that may follow the material name are not decoded.
    shader->textureInfo = new U3DSchema_TextureInfo();

    // This has to follow the reading of the name, which is the key. A second shader of the same
    // name leaves the map unchanged but is still bound below.
    context.litTextureShaders.emplace(shader->name, shader);
    context.model->Bind(entity);
}

boost::intrusive_ptr<U3DSchema_BaseEntity> U3DRM_LitTextureShaderDriver::CreateEntity()
{
    return boost::intrusive_ptr<U3DSchema_BaseEntity>(new U3DSchema_LitTextureShader());
}

} // namespace internal
} // namespace quelt
