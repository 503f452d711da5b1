#ifndef QUELTCORE_MODELDATA_PARTIMPL_HXX
#define QUELTCORE_MODELDATA_PARTIMPL_HXX

#include <Base_Allocator.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_SceneGraphElementImpl.hxx>

namespace quelt {

class ModelData_RepresentationSelector;

class ModelData_PartImpl : public ModelData_SceneGraphElementImpl
{
public:
    explicit ModelData_PartImpl(const Base_UTF16String& name) : ModelData_SceneGraphElementImpl(name) {}

    ModelData_BaseObject::IdType TypeId() const noexcept override;

    void AddRepresentation(const ModelData_PolyRepresentation& representation);
    const Base_Vector<ModelData_PolyRepresentation>& Representations() const noexcept { return myRepresentations; }

    // The representation the selector chooses; without a selector, the default choice (the first one).
    ModelData_PolyRepresentation Representation(const ModelData_RepresentationSelector* selector = nullptr) const;

private:
    Base_Vector<ModelData_PolyRepresentation> myRepresentations;
};

} // namespace quelt

#endif
