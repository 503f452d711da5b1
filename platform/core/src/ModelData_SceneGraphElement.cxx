/*
 * Implements the handle to an element of the product structure, whose appearance is kept in the
 * impl. Reading through a null handle gives a default appearance, while writing goes through
 * CheckedImpl first.
 */
#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_SceneGraphElementImpl.hxx>

namespace quelt {

ModelData_SceneGraphElement::ModelData_SceneGraphElement(ModelData_SceneGraphElementImpl* impl) noexcept
    : ModelData_BaseObject(impl)
{
}

ModelData_Appearance ModelData_SceneGraphElement::Appearance() const
{
    const auto* impl = Impl<ModelData_SceneGraphElementImpl>();
    return impl ? impl->Appearance() : ModelData_Appearance();
}

void ModelData_SceneGraphElement::SetAppearance(const ModelData_Appearance& appearance)
{
    static_cast<ModelData_SceneGraphElementImpl&>(CheckedImpl("SetAppearance")).SetAppearance(appearance);
}

// No single type id is asked for, since parts, assemblies and instances are all elements.
ModelData_SceneGraphElement ModelData_SceneGraphElement::Cast(const ModelData_BaseObject& object)
{
    auto* impl = object.Impl<ModelData_SceneGraphElementImpl>();
    return impl ? ModelData_SceneGraphElement(impl) : ModelData_SceneGraphElement();
}

} // namespace quelt
