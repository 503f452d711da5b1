#ifndef QUELTCORE_MODELDATA_PART_HXX
#define QUELTCORE_MODELDATA_PART_HXX

#include <Base_Allocator.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_SceneGraphElement.hxx>

#include <cstddef>

namespace quelt {

class ModelData_PartImpl;

// A leaf of the product structure: its geometry is held by representations.
class ModelData_Part : public ModelData_SceneGraphElement
{
public:
    // A null part.
    ModelData_Part() noexcept = default;
    explicit ModelData_Part(const Base_UTF16String& name);

    static IdType GetTypeId() noexcept;
    static ModelData_Part Cast(const ModelData_BaseObject& object);

    // Adds the representation itself (not a copy); a null representation raises Base_Exception.
    void AddRepresentation(const ModelData_PolyRepresentation& representation);

    // Empty for a null part.
    const Base_Vector<ModelData_PolyRepresentation>& Representations() const noexcept;
    std::size_t NumberOfRepresentations() const noexcept { return Representations().size(); }

    ModelData_PartImpl* PartImpl() const noexcept;
};

} // namespace quelt

#endif
