#include <ModelData_RepresentationVisitorApplier.hxx>

#include <Base_ProgressStatus.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_RepresentationSelector.hxx>
#include <ModelData_RepresentationTouchVisitor.hxx>

#include <unordered_set>

namespace quelt {

namespace {

class PartRepresentationVisitor : public ModelData_Model::ElementVisitor
{
public:
    PartRepresentationVisitor(ModelData_RepresentationVisitor& visitor, const ModelData_RepresentationSelector* selector,
                              bool allRepresentations, const Base_ProgressStatus& status)
        : myVisitor(visitor), mySelector(selector), myAllRepresentations(allRepresentations), myStatus(status)
    {
    }

    void VisitPart(const ModelData_Part& part) override
    {
        if (myStatus.WasCanceled() || !myVisited.insert(part.Impl()).second) {
            return;
        }
        if (myAllRepresentations) {
            for (const ModelData_PolyRepresentation& representation : part.Representations()) {
                myVisitor(representation);
            }
            return;
        }
        const ModelData_PolyRepresentation chosen = part.PartImpl()->Representation(mySelector);
        if (!chosen.IsNull()) {
            myVisitor(chosen);
        }
    }

    // An element met again leads to no part that its first visit did not reach (what it leads to does
    // not depend on where it is met), so each is entered once: a structure shared at every level costs
    // its size, not its number of paths, and instances that place each other end the walk too.
    bool VisitEnter(const ModelData_Instance& instance) override { return FirstEnter(instance); }
    bool VisitEnter(const ModelData_Assembly& assembly) override { return FirstEnter(assembly); }

private:
    bool FirstEnter(const ModelData_BaseObject& element)
    {
        return !myStatus.WasCanceled() && myEntered.insert(element.Impl()).second;
    }

    ModelData_RepresentationVisitor& myVisitor;
    const ModelData_RepresentationSelector* mySelector;
    bool myAllRepresentations;
    const Base_ProgressStatus& myStatus;
    std::unordered_set<const void*> myVisited;
    std::unordered_set<const void*> myEntered;
};

} // namespace

void ModelData_RepresentationTouchVisitor::operator()(const ModelData_PolyRepresentation& representation)
{
    representation.Get();
}

void ModelData_RepresentationVisitorApplier::Apply(const ModelData_Model& model,
                                                   const ModelData_SceneGraphElementFilter& filter,
                                                   ModelData_RepresentationVisitor& visitor,
                                                   const std::shared_ptr<ModelData_RepresentationSelector>& selector,
                                                   bool allRepresentations, const Base_ProgressStatus& status)
{
    PartRepresentationVisitor walker(visitor, selector.get(), allRepresentations, status);
    model.Accept(walker, filter);
}

} // namespace quelt
