/*
 * Wraps an appearance made from either a material or a plain colour, and reads it back through
 * output parameters. Both readers return false and leave the output unchanged when they have
 * nothing to give.
 */
#include <ModelData_Appearance.hxx>

#include "ModelData_AppearanceImpl.hxx"

namespace quelt {

ModelData_Appearance::ModelData_Appearance(const ModelData_MaterialObject& material)
    : ModelData_BaseObject(new ModelData_AppearanceImpl(material))
{
}

ModelData_Appearance::ModelData_Appearance(const ModelData_Color& color)
    : ModelData_BaseObject(new ModelData_AppearanceImpl(color))
{
}

ModelData_BaseObject::IdType ModelData_Appearance::GetTypeId() noexcept
{
    return ModelData_TypeId_Appearance;
}

bool ModelData_Appearance::Material(ModelData_MaterialObject& material) const
{
    const auto* impl = Impl<ModelData_AppearanceImpl>();
    if (!impl || !impl->HasMaterial()) {
        return false;
    }
    material = impl->Material();
    return true;
}

// Works for both kinds: an appearance made from a material answers with its diffuse colour, so
// only a missing implementation fails.
bool ModelData_Appearance::ToColor(ModelData_Color& color) const
{
    const auto* impl = Impl<ModelData_AppearanceImpl>();
    if (!impl) {
        return false;
    }
    color = impl->Color();
    return true;
}

} // namespace quelt
