#include <U3DRM_ShadingModifierDriver.hxx>

#include <U3DRM_DriverContext.hxx>

#include <utility>

namespace quelt {
namespace internal {

namespace {

// A shader list takes at least the 4 bytes of its count, a shader name the 2 bytes of its length.
constexpr std::uint64_t MinimumListBytes = 4;
constexpr std::uint64_t MinimumNameBytes = 2;

} // namespace

void U3DRM_ShadingModifierDriver::Paste(Base_ByteView& data, boost::intrusive_ptr<U3DSchema_BaseEntity>& entity,
                                        U3DRM_DriverContext& context) const
{
    const boost::intrusive_ptr<U3DSchema_ShadingModifier> modifier(
        static_cast<U3DSchema_ShadingModifier*>(entity.get()));
    U3DRM_PlainReader reader(context.decompressor, data);
    reader.ReadString(modifier->name);
    modifier->chainIndex = reader.Read<std::uint32_t>();
    modifier->attributes = reader.Read<std::uint32_t>();
    modifier->shaderListCount = reader.Read<std::uint32_t>();
    ReadShaderLists(reader, *modifier);

    context.shadingModifiers.emplace(modifier->name, modifier);
    context.model->Bind(entity);
}

boost::intrusive_ptr<U3DSchema_BaseEntity> U3DRM_ShadingModifierDriver::CreateEntity()
{
    return boost::intrusive_ptr<U3DSchema_BaseEntity>(new U3DSchema_ShadingModifier());
}

void U3DRM_ShadingModifierDriver::ReadShaderLists(U3DRM_PlainReader& reader, U3DSchema_ShadingModifier& modifier)
{
    // Every list sets the shader count; a list that names shaders replaces the names kept before, so
    // the last one that names any stays. Counts beyond what the rest of the data can hold belong to a
    // damaged block: decoding stops at the end of the data and keeps what it read up to there.
    for (std::uint32_t list = 0; list < modifier.shaderListCount; ++list) {
        if (reader.Remaining() < MinimumListBytes) {
            return;
        }
        modifier.shaderCount = reader.Read<std::uint32_t>();
        if (modifier.shaderCount == 0) {
            continue;
        }
        Base_Vector<U3DSchema_EntityRef<U3DSchema_LitTextureShader>> shaders;
        shaders.reserve(reader.CapCount(modifier.shaderCount, MinimumNameBytes));
        for (std::uint32_t index = 0; index < modifier.shaderCount && reader.Remaining() >= MinimumNameBytes;
             ++index) {
            Base_String shaderName;
            reader.ReadString(shaderName);
            shaders.emplace_back(std::move(shaderName));
        }
        modifier.shaders = std::move(shaders);
    }
}

} // namespace internal
} // namespace quelt
