/*
 * Fills a material entity from its block in one forward pass, then records it in the context under
 * its name and binds it to the model. Paste and ReadColor advance the same reader, so the order of
 * the calls is the order of the data.
 */
#include <U3DRM_MaterialResourceDriver.hxx>

#include <U3DRM_DriverContext.hxx>
#include <U3DSchema_MaterialResource.hxx>

namespace quelt {
namespace internal {

void U3DRM_MaterialResourceDriver::Paste(Base_ByteView& data, boost::intrusive_ptr<U3DSchema_BaseEntity>& entity,
                                         U3DRM_DriverContext& context) const
{
    const boost::intrusive_ptr<U3DSchema_MaterialResource> material(
        static_cast<U3DSchema_MaterialResource*>(entity.get()));
    U3DRM_PlainReader reader(context.decompressor, data);
    reader.ReadString(material->name);
    material->attributes = reader.Read<std::uint32_t>();
    // The four colours and the two single values after them take 4 * 3 + 2 = 14 floats.
    material->ambient = ReadColor(reader);
    material->diffuse = ReadColor(reader);
    material->specular = ReadColor(reader);
    material->emissive = ReadColor(reader);
    material->reflectivity = reader.Read<float>();
    material->opacity = reader.Read<float>();

    // The first material of a name keeps it; a later one is bound but no reference reaches it.
    context.materials.emplace(material->name, material);
    context.model->Bind(entity);
}

boost::intrusive_ptr<U3DSchema_BaseEntity> U3DRM_MaterialResourceDriver::CreateEntity()
{
    return boost::intrusive_ptr<U3DSchema_BaseEntity>(new U3DSchema_MaterialResource());
}

std::array<float, 3> U3DRM_MaterialResourceDriver::ReadColor(U3DRM_PlainReader& reader)
{
    std::array<float, 3> color{};
    // The loop variable is a reference so that each value lands in the array; a copy would leave
    // the colour at zero.
    for (float& channel : color) {
        channel = reader.Read<float>();
    }
    return color;
}

} // namespace internal
} // namespace quelt
