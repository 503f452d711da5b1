#include <ModelG_ReaderHelper.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_ReaderParametersImpl.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <functional>
#include <unordered_set>

namespace quelt {

namespace {

// Builds the representations of every part once. An assembly or a part that several instances share
// is met once per path to it; only the first meeting counts, so that a structure whose assemblies share
// each other level after level costs one visit per element, not one per path.
class RepresentationLoader : public ModelData_Model::ElementVisitor
{
public:
    explicit RepresentationLoader(Base_ProgressStatus& status) : myStatus(status) {}

    void VisitPart(const ModelData_Part& part) override
    {
        if (!FirstMeeting(part)) {
            return;
        }
        for (const ModelData_PolyRepresentation& representation : part.Representations()) {
            representation.Get();
        }
    }
    bool VisitEnter(const ModelData_Instance&) override { return !myStatus.WasCanceled(); }
    bool VisitEnter(const ModelData_Assembly& assembly) override
    {
        return !myStatus.WasCanceled() && FirstMeeting(assembly);
    }

private:
    bool FirstMeeting(const ModelData_BaseObject& element) { return myMet.insert(element.Object()).second; }

    Base_ProgressStatus& myStatus;
    std::unordered_set<const void*, std::hash<const void*>, std::equal_to<const void*>, Base_Allocator<const void*>>
        myMet;
};

} // namespace

void ModelG_ReaderHelper::FinalizeImport(ModelData_Model& model, const Base_ReaderParametersImpl& parameters,
                                         Base_ProgressStatus& status)
{
    if (parameters.DelayedConversion()) {
        return;
    }
    RepresentationLoader loader(status);
    model.Accept(loader);
}

} // namespace quelt
