#ifndef QUELTCORE_MODELALGO_TRANSFORMATIONAPPLIERIMPL_HXX
#define QUELTCORE_MODELALGO_TRANSFORMATIONAPPLIERIMPL_HXX

#include <ModelData_Model.hxx>
#include <ModelData_Transformation.hxx>

#include <memory>

namespace quelt {

class ModelData_RepresentationSelector;

// Places whole models anew.
class ModelAlgo_TransformationApplierImpl
{
public:
    // A new model, of the same name, whose roots are those of the given model turned a quarter turn about
    // X, so that what pointed along +Z points along +Y: (x, y, z) becomes (x, z, -y). A root instance
    // becomes an instance of the same name and reference whose transformation is followed by that turn;
    // a root part or assembly becomes an unnamed instance of it carrying the turn. The given model and its
    // elements are not changed; the elements below the roots are shared. The selector is kept for the
    // representations a turn would have to touch; placements alone need none.
    static ModelData_Model ApplyOYAsAxisNormal(const ModelData_Model& model,
                                               const std::shared_ptr<ModelData_RepresentationSelector>& selector);

    // The quarter turn itself.
    static ModelData_Transformation OYAsAxisNormalTurn();

    ModelAlgo_TransformationApplierImpl() = delete;
};

} // namespace quelt

#endif
