#ifndef QUELTCORE_MODELDATA_REPRESENTATIONVISITORAPPLIER_HXX
#define QUELTCORE_MODELDATA_REPRESENTATIONVISITORAPPLIER_HXX

#include <memory>

namespace quelt {

class Base_ProgressStatus;
class ModelData_Model;
class ModelData_RepresentationSelector;
class ModelData_RepresentationVisitor;
class ModelData_SceneGraphElementFilter;

// Hands representations of a model's parts to a visitor.
class ModelData_RepresentationVisitorApplier
{
public:
    // Every part that the filter admits is visited once, however often it occurs: with allRepresentations,
    // each of its representations in order, otherwise the one the selector chooses (the default choice
    // without a selector). Stops early when the status is cancelled.
    static void Apply(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter,
                      ModelData_RepresentationVisitor& visitor,
                      const std::shared_ptr<ModelData_RepresentationSelector>& selector, bool allRepresentations,
                      const Base_ProgressStatus& status);

    ModelData_RepresentationVisitorApplier() = delete;
};

} // namespace quelt

#endif
