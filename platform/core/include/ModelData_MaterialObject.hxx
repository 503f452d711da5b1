#ifndef QUELTCORE_MODELDATA_MATERIALOBJECT_HXX
#define QUELTCORE_MODELDATA_MATERIALOBJECT_HXX

#include <ModelData_Color.hxx>

namespace quelt {

// A lighting material: four colours and a shininess. A value type; copies are independent.
class ModelData_MaterialObject
{
public:
    ModelData_MaterialObject() noexcept = default;

    void SetAmbientColor(const ModelData_Color& color) noexcept { myAmbient = color; }
    void SetDiffuseColor(const ModelData_Color& color) noexcept { myDiffuse = color; }
    void SetSpecularColor(const ModelData_Color& color) noexcept { mySpecular = color; }
    void SetEmissionColor(const ModelData_Color& color) noexcept { myEmission = color; }
    void SetShininess(float shininess) noexcept { myShininess = shininess; }

    const ModelData_Color& AmbientColor() const noexcept { return myAmbient; }
    const ModelData_Color& DiffuseColor() const noexcept { return myDiffuse; }
    const ModelData_Color& SpecularColor() const noexcept { return mySpecular; }
    const ModelData_Color& EmissionColor() const noexcept { return myEmission; }
    float Shininess() const noexcept { return myShininess; }

    friend bool operator==(const ModelData_MaterialObject& a, const ModelData_MaterialObject& b) noexcept
    {
        return a.myAmbient == b.myAmbient && a.myDiffuse == b.myDiffuse && a.mySpecular == b.mySpecular
               && a.myEmission == b.myEmission && a.myShininess == b.myShininess;
    }

private:
    ModelData_Color myAmbient;
    ModelData_Color myDiffuse;
    ModelData_Color mySpecular;
    ModelData_Color myEmission;
    float myShininess = 0.0f;
};

} // namespace quelt

#endif
