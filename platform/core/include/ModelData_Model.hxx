#ifndef QUELTCORE_MODELDATA_MODEL_HXX
#define QUELTCORE_MODELDATA_MODEL_HXX

#include <Base_Allocator.hxx>
#include <ModelData_BaseObject.hxx>
#include <ModelData_SceneGraphElement.hxx>

#include <cstddef>

namespace quelt {

class Base_ProgressStatus;
class ModelData_Assembly;
class ModelData_Instance;
class ModelData_ModelImpl;
class ModelData_Part;
class ModelData_SceneGraphElementFilter;

// A CAD model: a named list of root elements, each the top of a product structure of assemblies,
// instances and parts. A model is a handle: copies share one model.
class ModelData_Model : public ModelData_BaseObject
{
public:
    // Walks the product structure. Enter and leave come in nested pairs (a leave also follows an enter
    // that answered false); an enter that answers true visits the content.
    class ElementVisitor
    {
    public:
        virtual ~ElementVisitor() = default;
        virtual void VisitPart(const ModelData_Part& part);
        virtual bool VisitEnter(const ModelData_Instance& instance);
        virtual bool VisitEnter(const ModelData_Assembly& assembly);
        virtual void VisitLeave(const ModelData_Instance& instance);
        virtual void VisitLeave(const ModelData_Assembly& assembly);
    };

    // A new, empty model.
    explicit ModelData_Model(const Base_UTF16String& name = Base_UTF16String());

    static IdType GetTypeId() noexcept;

    // Adds a root; false (and nothing added) for a null element.
    bool AddRoot(const ModelData_SceneGraphElement& element);
    const Base_Vector<ModelData_SceneGraphElement>& Roots() const noexcept;
    std::size_t NumberOfRoots() const noexcept { return Roots().size(); }
    bool IsEmpty() const noexcept { return Roots().empty(); }

    // Appends the roots of other (the same elements, not copies) after this model's roots.
    void Merge(const ModelData_Model& other, const Base_ProgressStatus& status);

    // Depth first over the roots in order, every instance's content after its enter.
    void Accept(ElementVisitor& visitor) const;
    void Accept(ElementVisitor& visitor, const ModelData_SceneGraphElementFilter& filter) const;

    ModelData_ModelImpl& ModelImpl() const;
};

} // namespace quelt

#endif
