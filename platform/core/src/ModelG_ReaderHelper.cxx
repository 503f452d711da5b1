#include <ModelG_ReaderHelper.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_ReaderParametersImpl.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_RepresentationTouchVisitor.hxx>
#include <ModelData_RepresentationVisitorApplier.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>

namespace quelt {

// The representation walk meets each part and enters each assembly once, however many paths lead to
// them, so a structure whose assemblies share each other level after level costs its size.
void ModelG_ReaderHelper::FinalizeImport(ModelData_Model& model, const Base_ReaderParametersImpl& parameters,
                                         Base_ProgressStatus& status)
{
    if (parameters.DelayedConversion()) {
        return;
    }
    ModelData_RepresentationTouchVisitor touch;
    ModelData_RepresentationVisitorApplier::Apply(model, ModelData_SceneGraphElementFilter(), touch, nullptr, true,
                                                  status);
}

} // namespace quelt
