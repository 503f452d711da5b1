/*
 * Implements a model's list of root elements and the depth-first walk that presents the structure
 * below them to a visitor. Accept builds one walk and runs it over the roots in order; the walk
 * dispatches on type ids, reports parts with VisitPart and brackets instances and assemblies
 * between VisitEnter and VisitLeave. The filter is asked before the visitor, so a rejected element
 * hides whatever lies below it on that path. An element reached along several paths is reported
 * once per path, unless the visitor prunes the walk by returning false from VisitEnter.
 */
#include <ModelData_Model.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>

#include "ModelData_ModelImpl.hxx"
#include "ModelData_TypeIds.hxx"

#include <unordered_set>

namespace quelt {

namespace {

// The walk keeps its own stack, so a deep product structure cannot exhaust the call stack. An assembly
// that is already on the current path (a structure made into a cycle) is not entered again.
class ElementWalk
{
public:
    ElementWalk(ModelData_Model::ElementVisitor& visitor, const ModelData_SceneGraphElementFilter& filter)
        : myVisitor(visitor), myFilter(filter)
    {
    }

    void Run(const ModelData_SceneGraphElement& root)
    {
        Start(root);
        while (!myFrames.empty()) {
            Frame& top = myFrames.back();
            // A null assembly marks an instance's frame, which has a single child, its reference.
            // The flag is set before Start, because Start may push a frame and reallocate
            // myFrames, after which top must not be used.
            if (top.entered && top.assembly.IsNull() && !top.referenceDone) {
                top.referenceDone = true;
                const ModelData_SceneGraphElement reference = top.instance.Reference();
                Start(reference);
            } else if (top.entered && !top.assembly.IsNull() && top.next < top.assembly.NumberOfInstances()) {
                // The instance is copied out and next is advanced before Start for the same
                // reason: top may dangle once a frame has been pushed.
                const ModelData_Instance instance = top.assembly.Instances()[top.next++];
                Start(instance);
            } else {
                // Reached when the children are used up, but also at once when VisitEnter returned
                // false, so a refused element still gets its VisitLeave. Visitors may rely on the
                // two calls being paired.
                Finish();
            }
        }
    }

private:
    struct Frame
    {
        ModelData_Assembly assembly; // null for an instance's frame
        ModelData_Instance instance;
        bool entered = false;
        bool referenceDone = false;
        std::size_t next = 0;
    };

    void Start(const ModelData_SceneGraphElement& element)
    {
        // A null element, such as the reference of an instance that places nothing, is skipped
        // without a visitor call.
        if (element.IsNull() || !myFilter.Admits(element)) {
            return;
        }
        switch (element.TypeId()) {
        case ModelData_TypeId_Part:
            myVisitor.VisitPart(ModelData_Part::Cast(element));
            break;
        case ModelData_TypeId_Assembly: {
            Frame frame;
            frame.assembly = ModelData_Assembly::Cast(element);
            // If A holds an instance i that refers back to A, the second insert of A fails and A
            // gets neither VisitEnter nor VisitLeave this time, while i still gets both.
            if (!myOnPath.insert(frame.assembly.Object()).second) {
                return;
            }
            frame.entered = myVisitor.VisitEnter(frame.assembly);
            myFrames.push_back(std::move(frame));
            break;
        }
        case ModelData_TypeId_Instance: {
            Frame frame;
            frame.instance = ModelData_Instance::Cast(element);
            frame.entered = myVisitor.VisitEnter(frame.instance);
            myFrames.push_back(std::move(frame));
            break;
        }
        default:
            break;
        }
    }

    void Finish()
    {
        // The frame is moved out before the pop, since the visitor still needs its handle after
        // the stack entry is gone.
        const Frame frame = std::move(myFrames.back());
        myFrames.pop_back();
        if (frame.assembly.IsNull()) {
            myVisitor.VisitLeave(frame.instance);
        } else {
            // Only the current path counts: once left, the same assembly can be entered again
            // through a sibling instance.
            myOnPath.erase(frame.assembly.Object());
            myVisitor.VisitLeave(frame.assembly);
        }
    }

    ModelData_Model::ElementVisitor& myVisitor;
    const ModelData_SceneGraphElementFilter& myFilter;
    Base_Vector<Frame> myFrames;
    std::unordered_set<const void*, std::hash<const void*>, std::equal_to<const void*>, Base_Allocator<const void*>>
        myOnPath;
};

} // namespace

void ModelData_Model::ElementVisitor::VisitPart(const ModelData_Part&) {}
bool ModelData_Model::ElementVisitor::VisitEnter(const ModelData_Instance&) { return true; }
bool ModelData_Model::ElementVisitor::VisitEnter(const ModelData_Assembly&) { return true; }
void ModelData_Model::ElementVisitor::VisitLeave(const ModelData_Instance&) {}
void ModelData_Model::ElementVisitor::VisitLeave(const ModelData_Assembly&) {}

bool ModelData_SceneGraphElementFilter::Admits(const ModelData_SceneGraphElement&) const
{
    return true;
}

ModelData_BaseObject::IdType ModelData_ModelImpl::TypeId() const noexcept
{
    return ModelData_TypeId_Model;
}

ModelData_Model::ModelData_Model(const Base_UTF16String& name) : ModelData_BaseObject(new ModelData_ModelImpl(name))
{
}

ModelData_BaseObject::IdType ModelData_Model::GetTypeId() noexcept
{
    return ModelData_TypeId_Model;
}

ModelData_ModelImpl& ModelData_Model::ModelImpl() const
{
    return static_cast<ModelData_ModelImpl&>(CheckedImpl("ModelData_Model"));
}

// Returns false for a null element. Duplicates are not looked for, so an element added twice is
// walked twice.
bool ModelData_Model::AddRoot(const ModelData_SceneGraphElement& element)
{
    ModelData_ModelImpl& impl = ModelImpl();
    if (element.IsNull()) {
        return false;
    }
    impl.roots.push_back(element);
    return true;
}

const Base_Vector<ModelData_SceneGraphElement>& ModelData_Model::Roots() const noexcept
{
    // The shared empty list gives a null model something to return by reference that outlives the
    // call.
    static const Base_Vector<ModelData_SceneGraphElement> none;
    return IsNull() ? none : static_cast<ModelData_ModelImpl*>(Impl())->roots;
}

void ModelData_Model::Merge(const ModelData_Model& other, const Base_ProgressStatus&)
{
    ModelData_ModelImpl& impl = ModelImpl();
    // A copy of the list, so that merging a model into itself doubles its roots once.
    const Base_Vector<ModelData_SceneGraphElement> added = other.Roots();
    impl.roots.insert(impl.roots.end(), added.begin(), added.end());
}

void ModelData_Model::Accept(ElementVisitor& visitor) const
{
    Accept(visitor, ModelData_SceneGraphElementFilter());
}

void ModelData_Model::Accept(ElementVisitor& visitor, const ModelData_SceneGraphElementFilter& filter) const
{
    ElementWalk walk(visitor, filter);
    // The count and the list are read afresh for each root and the handle is copied, so the loop
    // stays valid if a visitor adds roots. One walk serves them all, because each completed Run
    // leaves its stack and path set empty.
    for (std::size_t i = 0; i < NumberOfRoots(); ++i) {
        const ModelData_SceneGraphElement root = Roots()[i];
        walk.Run(root);
    }
}

} // namespace quelt
