#ifndef QUELTCORE_MODELDATA_SCENEGRAPHELEMENT_HXX
#define QUELTCORE_MODELDATA_SCENEGRAPHELEMENT_HXX

#include <ModelData_Appearance.hxx>
#include <ModelData_BaseObject.hxx>

namespace quelt {

class ModelData_SceneGraphElementImpl;

// Base of assemblies, instances and parts: the elements of a model's product structure.
class ModelData_SceneGraphElement : public ModelData_BaseObject
{
public:
    ModelData_SceneGraphElement() noexcept = default;

    // The element's own appearance; null when none was set or the handle is null.
    ModelData_Appearance Appearance() const;
    void SetAppearance(const ModelData_Appearance& appearance);

    // The element behind any model handle, or a null element when the object is not one.
    static ModelData_SceneGraphElement Cast(const ModelData_BaseObject& object);

protected:
    explicit ModelData_SceneGraphElement(ModelData_SceneGraphElementImpl* impl) noexcept;
};

} // namespace quelt

#endif
