#include <ModelG_ReaderHelper.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_ReaderParametersImpl.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>

namespace quelt {

namespace {

class RepresentationLoader : public ModelData_Model::ElementVisitor
{
public:
    explicit RepresentationLoader(Base_ProgressStatus& status) : myStatus(status) {}

    void VisitPart(const ModelData_Part& part) override
    {
        for (const ModelData_PolyRepresentation& representation : part.Representations()) {
            representation.Get();
        }
    }
    bool VisitEnter(const ModelData_Instance&) override { return !myStatus.WasCanceled(); }
    bool VisitEnter(const ModelData_Assembly&) override { return !myStatus.WasCanceled(); }

private:
    Base_ProgressStatus& myStatus;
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
