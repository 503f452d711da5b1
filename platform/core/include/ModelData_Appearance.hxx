#ifndef QUELTCORE_MODELDATA_APPEARANCE_HXX
#define QUELTCORE_MODELDATA_APPEARANCE_HXX

#include <ModelData_BaseObject.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_MaterialObject.hxx>

namespace quelt {

// How an element looks: a material or a plain colour. A default appearance is null.
class ModelData_Appearance : public ModelData_BaseObject
{
public:
    ModelData_Appearance() noexcept = default;
    explicit ModelData_Appearance(const ModelData_MaterialObject& material);
    explicit ModelData_Appearance(const ModelData_Color& color);

    static IdType GetTypeId() noexcept;

    // False for a null appearance and for one made from a colour.
    bool Material(ModelData_MaterialObject& material) const;

    // The plain colour, or the diffuse colour of the material; false for a null appearance.
    bool ToColor(ModelData_Color& color) const;
};

} // namespace quelt

#endif
