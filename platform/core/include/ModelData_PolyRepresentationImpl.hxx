#ifndef QUELTCORE_MODELDATA_POLYREPRESENTATIONIMPL_HXX
#define QUELTCORE_MODELDATA_POLYREPRESENTATIONIMPL_HXX

#include <Base_Allocator.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>

#include <memory>

namespace quelt {

class Base_ProgressStatus;

class ModelData_PolyRepresentationImpl : public ModelData_BaseObjectImpl
{
public:
    // A provider that reports its progress: the plain Feed runs it with a status nobody observes.
    class Provider : public ModelData_PolyRepresentation::Provider
    {
    public:
        void Feed(ModelData_PolyRepresentation& representation) const override;
        virtual void Feed(ModelData_PolyRepresentation& representation, Base_ProgressStatus& status) const = 0;
    };

    ModelData_BaseObject::IdType TypeId() const noexcept override;

    void AddProvider(const std::shared_ptr<ModelData_PolyRepresentation::Provider>& provider);
    void Add(const ModelData_PolyShape& shape) { myShapes.Append(shape); }

    // Feeds the pending providers into self, the handle of this object.
    void FeedPending(ModelData_PolyRepresentation& self);

    const ModelData_PolyShapeList& Shapes() const noexcept { return myShapes; }
    std::size_t NumberOfPendingProviders() const noexcept { return myPending.size(); }

private:
    ModelData_PolyShapeList myShapes;
    Base_Vector<std::shared_ptr<ModelData_PolyRepresentation::Provider>> myPending;
};

} // namespace quelt

#endif
