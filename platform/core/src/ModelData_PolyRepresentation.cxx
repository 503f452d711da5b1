/*
 * Implements a list of shapes that can be filled on demand. Shapes are added directly or promised
 * by providers, which wait in a queue until the first Get feeds them in order and then returns the
 * stored shapes. Later calls to Get return the same list without further work until another
 * provider is added.
 */
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>

#include <Base_Exception.hxx>
#include <Base_ProgressStatus.hxx>

#include "ModelData_TypeIds.hxx"

namespace quelt {

// Default construction creates a real, empty representation. A null handle is made through the
// pointer constructor instead, as Cast does.
ModelData_PolyRepresentation::ModelData_PolyRepresentation()
    : ModelData_BaseObject(new ModelData_PolyRepresentationImpl())
{
}

ModelData_PolyRepresentation::ModelData_PolyRepresentation(ModelData_PolyRepresentationImpl* impl) noexcept
    : ModelData_BaseObject(impl)
{
}

ModelData_BaseObject::IdType ModelData_PolyRepresentation::GetTypeId() noexcept
{
    return ModelData_TypeId_PolyRepresentation;
}

// An object of another type gives a null handle, not an empty representation, so callers have to
// test IsNull.
ModelData_PolyRepresentation ModelData_PolyRepresentation::Cast(const ModelData_BaseObject& object)
{
    return ModelData_PolyRepresentation(object.TypeId() == GetTypeId()
                                            ? static_cast<ModelData_PolyRepresentationImpl*>(object.Impl())
                                            : nullptr);
}

ModelData_PolyRepresentationImpl* ModelData_PolyRepresentation::RepresentationImpl() const noexcept
{
    return static_cast<ModelData_PolyRepresentationImpl*>(Impl());
}

void ModelData_PolyRepresentation::AddProvider(const std::shared_ptr<Provider>& provider)
{
    CheckedImpl("AddProvider");
    RepresentationImpl()->AddProvider(provider);
}

void ModelData_PolyRepresentation::Add(const ModelData_PolyShape& shape)
{
    CheckedImpl("Add");
    if (shape.IsNull()) {
        throw Base_Exception(Base_UTF16String("ModelData_PolyRepresentation::Add: the shape is null"));
    }
    RepresentationImpl()->Add(shape);
}

const ModelData_PolyShapeList& ModelData_PolyRepresentation::Get() const
{
    static const ModelData_PolyShapeList none;
    ModelData_PolyRepresentationImpl* impl = RepresentationImpl();
    if (!impl) {
        return none;
    }
    if (impl->NumberOfPendingProviders() != 0) {
        // Get is const, but providers need a handle they can write to. The copy refers to the same
        // impl, so what Feed adds to it appears in the list returned below.
        ModelData_PolyRepresentation self(*this);
        impl->FeedPending(self);
    }
    return impl->Shapes();
}

// Counting does not feed the providers, so a caller can learn that work is outstanding without
// triggering it. A null handle counts 0.
std::size_t ModelData_PolyRepresentation::NumberOfPendingProviders() const noexcept
{
    const ModelData_PolyRepresentationImpl* impl = RepresentationImpl();
    return impl ? impl->NumberOfPendingProviders() : 0;
}

ModelData_BaseObject::IdType ModelData_PolyRepresentationImpl::TypeId() const noexcept
{
    return ModelData_TypeId_PolyRepresentation;
}

void ModelData_PolyRepresentationImpl::AddProvider(
    const std::shared_ptr<ModelData_PolyRepresentation::Provider>& provider)
{
    if (!provider) {
        throw Base_Exception(Base_UTF16String("AddProvider: the provider is null"));
    }
    myPending.push_back(provider);
}

void ModelData_PolyRepresentationImpl::FeedPending(ModelData_PolyRepresentation& self)
{
    // Each provider leaves the list only after its Feed returned, so one that raises is asked again on the
    // next access. Taking the handle first keeps the provider alive even if Feed adds providers.
    while (!myPending.empty()) {
        const std::shared_ptr<ModelData_PolyRepresentation::Provider> provider = myPending.front();
        provider->Feed(self);
        // AddProvider appends, so providers queued during Feed wait behind the current one and the
        // loop reaches them within the same access.
        myPending.erase(myPending.begin());
    }
}

// Feeding on access has no caller's progress status at hand, so this overload passes a local one
// to the two-argument Feed, which does the work.
void ModelData_PolyRepresentationImpl::Provider::Feed(ModelData_PolyRepresentation& representation) const
{
    Base_ProgressStatus unobserved;
    Feed(representation, unobserved);
}

} // namespace quelt
