#include <U3D_WriterImpl.hxx>

#include <U3DBase_FileReplacement.hxx>
#include <U3DBase_FormatIdentifiers.hxx>
#include <U3DBase_IFXRef.hxx>
#include <U3DBase_WModel.hxx>
#include <U3DBase_WriteProgress.hxx>
#include <U3DModelWG_Conversion.hxx>
#include <U3DModelWG_Helper.hxx>
#include <U3DModelWG_OccurrenceCounter.hxx>
#include <U3DModelWG_SceneGraphConverter.hxx>
#include <U3DModelWG_SceneGraphVisitorWithConverter.hxx>

#include <Base_AnalyticsCollector.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>

#include <IFXComponentRegistry.hxx>
#include <IFXIdentifiers.hxx>
#include <IFXSceneGraph.hxx>
#include <IFXStdio.hxx>
#include <IFXWriteBuffer.hxx>
#include <IFXWriteManager.hxx>

namespace quelt {
namespace internal {

U3D_WriterImpl::U3D_WriterImpl() = default;

// Members go in reverse order: the scene, then the parameters, then the core base.
U3D_WriterImpl::~U3D_WriterImpl() = default;

bool U3D_WriterImpl::Transfer(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter)
{
    Base_AnalyticsCollector& analytics = Base_AnalyticsCollector::GlobalInstance();
    analytics.AddParam(EventToken(), Base_String("format"), Base_String("u3d"));
    analytics.AddWriterParameters(EventToken(), parameters);
    return DoTransfer(model, filter, U3DBase_OF_U3D);
}

bool U3D_WriterImpl::DoTransfer(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter,
                                U3DBase_OutputFormat /*format*/)
{
    refusal.clear();
    if (model.IsEmpty()) {
        return false;
    }
    // Shares the caller's model: meshes and loaded representations stay there. Preparation may point it
    // at the model turned Y-up instead.
    ModelData_Model exported = model;
    U3DModelWG_Helper::PrepareModel(exported, parameters, filter, ProgressStatus());
    // A model whose walk would write more nodes than fit is refused before anything is converted;
    // the scene of an earlier Transfer goes too, so that no WriteFile writes a model other than the
    // one refused.
    const U3DModelWG_OccurrenceCounter::Verdict verdict = U3DModelWG_OccurrenceCounter::Judge(exported, filter);
    refusal = verdict.refusal;
    if (!refusal.empty()) {
        outputModel.reset();
        return false;
    }
    // The progress range is the number of part occurrences, which the walk of the list of them
    // (U3DModelWG_Helper::AccumulateParts) would give as well, at the cost of a path string per
    // occurrence: a deep chain above many parts would make that quadratic.
    const std::uint64_t partCount = verdict.partOccurrences;

    Base_ProgressScope scope(ProgressStatus(), -1.0f);
    scope.SetRange(0.0f, static_cast<float>(partCount));

    U3DModelWG_SceneGraphConverter converter(parameters, scope);
    converter.Status() = ProgressStatus();
    if (ProgressStatus().WasCanceled()) {
        return false;
    }
    U3DModelWG_SceneGraphVisitorWithConverter visitor(converter);
    // The filter that chose the parts above also chooses what the walk maps.
    exported.Accept(visitor, filter);
    outputModel = converter.OutputModel();
    return outputModel != nullptr;
}

bool U3D_WriterImpl::WriteFile(const Base_UTF16String& path)
{
    if (!outputModel) {
        return false;
    }
    // The file is written beside the target, unnamed where the file system allows, and takes the
    // target's name only once complete: a failure leaves neither a partial file nor a damaged earlier
    // one, and an export killed while it writes leaves nothing.
    U3DBase_FileReplacement replacement;
    if (!replacement.Begin(path)) {
        return false;
    }
    // The write manager reports its blocks and mesh faces as it encodes and writes them.
    Base_ProgressScope scope(ProgressStatus(), -1.0f);
    U3DBase_WriteProgress progress(scope);
    U3DBase_IFXRef<IFXWriteManager> writeManager;
    U3DBase_IFXRef<IFXWriteBuffer> writeBuffer;
    U3DBase_IFXRef<IFXStdio> file;

    IFXResult result = IFXComponentRegistry::CreateComponent(CID_CIFXWriteManager, IID_IFXWriteManager,
                                                             writeManager.Out());
    if (IFXSucceeded(result)) {
        result = writeManager->Initialize(outputModel->CoreServices());
    }
    if (IFXSucceeded(result)) {
        writeManager->SetProgress(&progress);
    }
    if (IFXSucceeded(result)) {
        result = IFXComponentRegistry::CreateComponent(CID_CIFXStdioWriteBufferX, IID_IFXWriteBuffer,
                                                       writeBuffer.Out());
    }
    if (IFXSucceeded(result)) {
        result = writeBuffer->QueryInterface(IID_IFXStdio, file.Out());
    }
    if (IFXSucceeded(result)) {
        const IFXString filePath = ToIFXString(replacement.WritePath());
        result = file->Open(filePath.Raw());
    }
    if (IFXSucceeded(result)) {
        result = outputModel->SceneGraph()->MarkAll();
    }
    if (IFXSucceeded(result)) {
        result = writeManager->Write(writeBuffer.Get(), IFX_WRITE_ALL);
    }
    if (IFXSucceeded(result)) {
        result = file->Close();
    }
    if (IFXSucceeded(result) && !replacement.Commit()) {
        result = IFX_E_FILE_CLOSE;
    }
    // The holders give back the file interface, the write buffer (which closes a file left open) and
    // the write manager, in that order; then an uncommitted temporary file goes.
    file.Reset();
    writeBuffer.Reset();
    writeManager.Reset();
    return IFXSucceeded(result);
}

float U3D_WriterImpl::GetTransferPhaseScale() const
{
    return U3DBase_FormatIdentifiers::theTransferPhaseScale;
}

U3D_WriterImpl::IdentifierList U3D_WriterImpl::GetIdentifierList()
{
    return U3DBase_FormatIdentifiers::IdentifierList();
}

} // namespace internal
} // namespace quelt
