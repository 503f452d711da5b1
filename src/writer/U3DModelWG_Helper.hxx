#ifndef QUELTU3D_U3DMODELWG_HELPER_HXX
#define QUELTU3D_U3DMODELWG_HELPER_HXX

#include <U3D_Export.hxx>

#include <ModelG_WriterHelper.hxx>

namespace quelt {

class Base_ProgressStatus;
class ModelData_Model;
class ModelData_SceneGraphElementFilter;
class U3D_WriterParameters;

namespace internal {

// Readies a model for export.
class QUELTU3D_EXPORT U3DModelWG_Helper
{
public:
    using PartList = ModelG_WriterHelper::PartList;

    // Meshes the B-rep parts that the filter admits and loads the representations that the parameters
    // select; both land in the model the handle refers to. When the parameters ask for Y as the up axis,
    // the handle is then made to refer to the model turned that way (the model it referred to is not
    // turned).
    static void PrepareModel(ModelData_Model& model, const U3D_WriterParameters& parameters,
                             const ModelData_SceneGraphElementFilter& filter, const Base_ProgressStatus& status);

    // The part occurrences of the model that the filter admits, one entry per occurrence.
    static PartList AccumulateParts(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter);

    // PrepareModel, then the part occurrences of the model the handle refers to in the end.
    static PartList PrepareParts(ModelData_Model& model, const U3D_WriterParameters& parameters,
                                 const ModelData_SceneGraphElementFilter& filter, const Base_ProgressStatus& status);

    U3DModelWG_Helper() = delete;
};

} // namespace internal
} // namespace quelt

#endif
