/*
 * Implements the part handle, the storage of its representations and the default choice among
 * them. The handle's AddRepresentation forwards to the impl, which refuses null representations.
 * Representations returns the whole list, while the impl's Representation lets a selector pick
 * one.
 */
#include <ModelData_Part.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_RepresentationSelector.hxx>

#include <Base_Exception.hxx>

#include "ModelData_TypeIds.hxx"

namespace quelt {

ModelData_Part::ModelData_Part(const Base_UTF16String& name)
    : ModelData_SceneGraphElement(new ModelData_PartImpl(name))
{
}

ModelData_BaseObject::IdType ModelData_Part::GetTypeId() noexcept
{
    return ModelData_TypeId_Part;
}

// The type id must match exactly. On a match the result refers to the same impl as the object;
// otherwise the part stays as default constructed.
ModelData_Part ModelData_Part::Cast(const ModelData_BaseObject& object)
{
    ModelData_Part part;
    if (object.TypeId() == GetTypeId()) {
        part.myObject = object.Impl();
    }
    return part;
}

ModelData_PartImpl* ModelData_Part::PartImpl() const noexcept
{
    return Impl<ModelData_PartImpl>();
}

void ModelData_Part::AddRepresentation(const ModelData_PolyRepresentation& representation)
{
    static_cast<ModelData_PartImpl&>(CheckedImpl("AddRepresentation")).AddRepresentation(representation);
}

const Base_Vector<ModelData_PolyRepresentation>& ModelData_Part::Representations() const noexcept
{
    static const Base_Vector<ModelData_PolyRepresentation> none;
    const auto* impl = PartImpl();
    return impl ? impl->Representations() : none;
}

ModelData_BaseObject::IdType ModelData_PartImpl::TypeId() const noexcept
{
    return ModelData_TypeId_Part;
}

void ModelData_PartImpl::AddRepresentation(const ModelData_PolyRepresentation& representation)
{
    if (representation.IsNull()) {
        throw Base_Exception(Base_UTF16String("AddRepresentation: the representation is null"));
    }
    myRepresentations.push_back(representation);
}

ModelData_PolyRepresentation ModelData_PartImpl::Representation(
    const ModelData_RepresentationSelector* selector) const
{
    // A null selector stands for the base class one, which picks the first representation added.
    static const ModelData_RepresentationSelector defaultSelector;
    return (selector ? *selector : defaultSelector).Select(myRepresentations);
}

ModelData_PolyRepresentation ModelData_RepresentationSelector::Select(
    const Base_Vector<ModelData_PolyRepresentation>& representations) const
{
    // The null result comes from Cast, because default constructing a ModelData_PolyRepresentation
    // would create a new, empty but non-null one.
    if (representations.empty()) {
        return ModelData_PolyRepresentation::Cast(ModelData_BaseObject());
    }
    return representations.front();
}

} // namespace quelt
