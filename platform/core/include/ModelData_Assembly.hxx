#ifndef QUELTCORE_MODELDATA_ASSEMBLY_HXX
#define QUELTCORE_MODELDATA_ASSEMBLY_HXX

#include <Base_Allocator.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_SceneGraphElement.hxx>

#include <cstddef>

namespace quelt {

// A node of the product structure holding instances, in the order they were added.
class ModelData_Assembly : public ModelData_SceneGraphElement
{
public:
    // A null assembly.
    ModelData_Assembly() noexcept = default;
    explicit ModelData_Assembly(const Base_UTF16String& name);

    static IdType GetTypeId() noexcept;
    static ModelData_Assembly Cast(const ModelData_BaseObject& object);

    // Adds the instance itself (not a copy); a null instance raises Base_Exception.
    void AddInstance(const ModelData_Instance& instance);

    // Empty for a null assembly.
    const Base_Vector<ModelData_Instance>& Instances() const noexcept;
    std::size_t NumberOfInstances() const noexcept { return Instances().size(); }
};

} // namespace quelt

#endif
