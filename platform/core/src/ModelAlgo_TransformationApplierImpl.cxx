/*
 * Builds a copy of a model's root list in which every root is placed through a quarter turn about
 * the X axis. The referenced elements are reused, not rebuilt; only the root instances are new.
 */
#include <ModelAlgo_TransformationApplierImpl.hxx>

#include <ModelData_Instance.hxx>

namespace quelt {

// Maps (x, y, z) to (x, z, -y): the Z axis lands on Y, and (1, 2, 3) becomes (1, 3, -2).
ModelData_Transformation ModelAlgo_TransformationApplierImpl::OYAsAxisNormalTurn()
{
    // Written out rather than computed from an angle, so that the zeros are exact.
    gp_Trsf turn;
    turn.SetValues(1.0, 0.0, 0.0, 0.0,
                   0.0, 0.0, 1.0, 0.0,
                   0.0, -1.0, 0.0, 0.0);
    return ModelData_Transformation(turn);
}

ModelData_Model ModelAlgo_TransformationApplierImpl::ApplyOYAsAxisNormal(
    const ModelData_Model& model, const std::shared_ptr<ModelData_RepresentationSelector>& /*selector*/)
{
    const ModelData_Transformation turn = OYAsAxisNormalTurn();
    ModelData_Model turned(model.Name());
    for (const ModelData_SceneGraphElement& root : model.Roots()) {
        if (root.TypeId() == ModelData_Instance::GetTypeId()) {
            const ModelData_Instance instance = ModelData_Instance::Cast(root);
            // The turn is the left factor, so the instance's own placement acts first and the turn
            // afterwards.
            const gp_Trsf placed = turn.Trsf().Multiplied(instance.Transformation().Trsf());
            turned.AddRoot(ModelData_Instance(instance.Reference(), ModelData_Transformation(placed), instance.Name()));
        } else {
            turned.AddRoot(ModelData_Instance(root, turn));
        }
    }
    return turned;
}

} // namespace quelt
