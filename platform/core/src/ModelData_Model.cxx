#include <ModelData_Model.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>

#include "ModelData_ModelImpl.hxx"
#include "ModelData_TypeIds.hxx"

namespace quelt {

namespace {

void AcceptElement(const ModelData_SceneGraphElement& element, ModelData_Model::ElementVisitor& visitor,
                   const ModelData_SceneGraphElementFilter& filter)
{
    if (element.IsNull() || !filter.Admits(element)) {
        return;
    }
    switch (element.TypeId()) {
    case ModelData_TypeId_Part:
        visitor.VisitPart(ModelData_Part::Cast(element));
        break;
    case ModelData_TypeId_Assembly: {
        const ModelData_Assembly assembly = ModelData_Assembly::Cast(element);
        if (visitor.VisitEnter(assembly)) {
            // By position and by value: a visitor may add instances while the walk runs.
            for (std::size_t i = 0; i < assembly.NumberOfInstances(); ++i) {
                const ModelData_Instance instance = assembly.Instances()[i];
                AcceptElement(instance, visitor, filter);
            }
        }
        visitor.VisitLeave(assembly);
        break;
    }
    case ModelData_TypeId_Instance: {
        const ModelData_Instance instance = ModelData_Instance::Cast(element);
        if (visitor.VisitEnter(instance)) {
            AcceptElement(instance.Reference(), visitor, filter);
        }
        visitor.VisitLeave(instance);
        break;
    }
    default:
        break;
    }
}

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
    for (std::size_t i = 0; i < NumberOfRoots(); ++i) {
        const ModelData_SceneGraphElement root = Roots()[i];
        AcceptElement(root, visitor, filter);
    }
}

} // namespace quelt
