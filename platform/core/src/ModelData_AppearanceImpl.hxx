/*
 * Stores either a material or a colour, with a flag fixed at construction telling which of the two
 * counts.
 */
#ifndef QUELTCORE_MODELDATA_APPEARANCEIMPL_HXX
#define QUELTCORE_MODELDATA_APPEARANCEIMPL_HXX

#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_MaterialObject.hxx>

#include "ModelData_TypeIds.hxx"

namespace quelt {

class ModelData_AppearanceImpl : public ModelData_BaseObjectImpl
{
public:
    explicit ModelData_AppearanceImpl(const ModelData_MaterialObject& material)
        : myMaterial(material), myHasMaterial(true)
    {
    }
    explicit ModelData_AppearanceImpl(const ModelData_Color& color) : myColor(color) {}

    ModelData_BaseObject::IdType TypeId() const noexcept override { return ModelData_TypeId_Appearance; }

    bool HasMaterial() const noexcept { return myHasMaterial; }
    // Meaningful only when HasMaterial is true; otherwise this is the default-constructed
    // material, which is why ModelData_Appearance::Material tests the flag first.
    const ModelData_MaterialObject& Material() const noexcept { return myMaterial; }
    // Returns a reference into this object, valid only as long as the object lives.
    const ModelData_Color& Color() const noexcept { return myHasMaterial ? myMaterial.DiffuseColor() : myColor; }

private:
    ModelData_MaterialObject myMaterial;
    ModelData_Color myColor;
    bool myHasMaterial = false;
};

} // namespace quelt

#endif
