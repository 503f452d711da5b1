/*
 * Brings a model into the state that the export reads and lists its part occurrences. PrepareModel
 * meshes, then loads, and last may put a turned model behind the caller's handle. PrepareParts
 * gathers the list only after that, so the occurrences belong to the model that is exported.
 */
#include <U3DModelWG_Helper.hxx>

#include <U3D_WriterParameters.hxx>

#include <Base_ProgressStatus.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelAlgo_TransformationApplierImpl.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_RepresentationTouchVisitor.hxx>
#include <ModelData_RepresentationVisitorApplier.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>

namespace quelt {
namespace internal {

namespace {

// Meshing for export: fine, keeping the link of every triangle set to its B-rep face.
const ModelAlgo_BRepMesherParameters& ExportMesherParameters()
{
    // Built on the first call and shared by later ones; the language runs this initialization once
    // even when several threads arrive together.
    static const ModelAlgo_BRepMesherParameters parameters(ModelAlgo_BRepMesherParameters::Fine, true);
    return parameters;
}

} // namespace

void U3DModelWG_Helper::PrepareModel(ModelData_Model& model, const U3D_WriterParameters& parameters,
                                     const ModelData_SceneGraphElementFilter& filter, const Base_ProgressStatus& status)
{
    const Base_WriterParametersImpl& settings = *parameters.Impl();
    // The same selector serves the loading and the turning, so both work on the same choice of
    // representations.
    const Base_WriterParametersImpl::SelectorType selector = settings.RepresentationSelector();

    // Runs before the touch pass, which thus meets the model with its new meshes in place.
    ModelAlgo_SceneGraphConverter::CreatePolyForBRep(model, filter, false, ExportMesherParameters(),
                                                     Base_UTF16String());
    // The visit itself is what counts: nothing is read back from the visitor afterwards.
    ModelData_RepresentationTouchVisitor touch;
    ModelData_RepresentationVisitorApplier::Apply(model, filter, touch, selector, settings.LoadAllRepresentations(),
                                                  status);

    // The assignment rebinds the caller's handle, as model is a reference to it. Anything taken
    // from the model before this point, such as a part list, would still describe the unturned
    // one.
    if (parameters.UseOYAsUpAxis()) {
        model = ModelAlgo_TransformationApplierImpl::ApplyOYAsAxisNormal(model, selector);
    }
}

U3DModelWG_Helper::PartList U3DModelWG_Helper::AccumulateParts(const ModelData_Model& model,
                                                               const ModelData_SceneGraphElementFilter& filter)
{
    PartList parts;
    ModelG_WriterHelper::AccumulateParts(model, filter, parts, true);
    return parts;
}

U3DModelWG_Helper::PartList U3DModelWG_Helper::PrepareParts(ModelData_Model& model,
                                                            const U3D_WriterParameters& parameters,
                                                            const ModelData_SceneGraphElementFilter& filter,
                                                            const Base_ProgressStatus& status)
{
    PrepareModel(model, parameters, filter, status);
    return AccumulateParts(model, filter);
}

} // namespace internal
} // namespace quelt
