#ifndef QUELTCORE_MODELDATA_INSTANCE_HXX
#define QUELTCORE_MODELDATA_INSTANCE_HXX

#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_Transformation.hxx>

namespace quelt {

// A placement of an assembly or a part inside an assembly, with an optional transformation.
class ModelData_Instance : public ModelData_SceneGraphElement
{
public:
    ModelData_Instance() noexcept = default;
    explicit ModelData_Instance(const ModelData_SceneGraphElement& reference,
                                const Base_UTF16String& name = Base_UTF16String());
    ModelData_Instance(const ModelData_SceneGraphElement& reference,
                       const ModelData_Transformation& transformation,
                       const Base_UTF16String& name = Base_UTF16String());

    static IdType GetTypeId() noexcept;
    static ModelData_Instance Cast(const ModelData_BaseObject& object);

    // The placed element; null for a null instance.
    ModelData_SceneGraphElement Reference() const;
    void SetReference(const ModelData_SceneGraphElement& reference);

    bool HasTransformation() const noexcept;
    // The identity when the instance has none.
    ModelData_Transformation Transformation() const;
    void SetTransformation(const ModelData_Transformation& transformation);
};

} // namespace quelt

#endif
