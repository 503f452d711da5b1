#ifndef QUELTCORE_MODELG_READERHELPER_HXX
#define QUELTCORE_MODELG_READERHELPER_HXX

namespace quelt {

class Base_ProgressStatus;
class Base_ReaderParametersImpl;
class ModelData_Model;

class ModelG_ReaderHelper
{
public:
    // Completes an import into model. Meshes stay deferred while the parameters ask for delayed conversion
    // (the default); otherwise every polygonal representation of the model is built now.
    static void FinalizeImport(ModelData_Model& model, const Base_ReaderParametersImpl& parameters,
                               Base_ProgressStatus& status);
};

} // namespace quelt

#endif
