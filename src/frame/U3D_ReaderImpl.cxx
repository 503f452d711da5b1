#include <U3D_ReaderImpl.hxx>

#include <U3DBase_FormatIdentifiers.hxx>
#include <U3DBase_Model.hxx>
#include <U3DModelG_ProductStructureConverter.hxx>
#include <U3DModelG_ProductStructureVisitorWithConverter.hxx>
#include <U3DModelG_StructuredModel.hxx>
#include <U3DModelG_StructuredModelBuilder.hxx>
#include <U3DRM_FramingCheck.hxx>
#include <U3DRM_Parser.hxx>
#include <U3DSchema_EntityPool.hxx>

#include <Base_AnalyticsCollector.hxx>
#include <Base_ByteView.hxx>
#include <Base_FileSystemHelper.hxx>
#include <Base_Helper.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelData_Model.hxx>
#include <ModelG_ReaderHelper.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

namespace {

// Ends the thread's run of pooled entities when a read ends, however it ends: the faces and corners of
// this file then lie in blocks that no later import carves further, so they go back with this file's
// model alone.
class PoolRunEnd
{
public:
    PoolRunEnd() = default;
    ~PoolRunEnd() { U3DSchema_EntityPool::EndThreadRun(); }
    PoolRunEnd(const PoolRunEnd&) = delete;
    PoolRunEnd& operator=(const PoolRunEnd&) = delete;
};

} // namespace

U3D_ReaderImpl::U3D_ReaderImpl() = default;

// Members go in reverse order: the decoded model, then the parameters, then the core base.
U3D_ReaderImpl::~U3D_ReaderImpl() = default;

// The decoded model replaces the kept one only when the parse succeeds; an empty file, a failed parse or an
// exception leaves the model of the last successful read. The parser copies what it decodes, so nothing
// points into the mapping, which ends with this call.
//
// The file's block framing is checked from its block headers before the file is read whole, so that a
// file that is not U3D, is cut short or holds a top-level block without a driver is answered at once,
// whatever its size, with the outcome that parsing it would give.
bool U3D_ReaderImpl::ReadFile(const Base_UTF16String& path)
{
    Base_AnalyticsCollector& analytics = Base_AnalyticsCollector::GlobalInstance();
    analytics.AddParam(EventToken(), Base_String("format"), Base_String("u3d"));
    analytics.AddReaderParameters(EventToken(), parameters);

    const Base_FileContent mapping = Base_FileSystemHelper::MapFileForRead(path, U3DRM_FramingCheck::Passes);
    if (mapping.size() == 0) {
        return false; // an empty file, or a block without a driver found by the framing check
    }
    const PoolRunEnd poolRunEnd;
    const std::shared_ptr<U3DBase_Model> decoded = std::make_shared<U3DBase_Model>();
    const auto* begin = reinterpret_cast<const std::uint8_t*>(mapping.data());
    U3DRM_Parser parser(Base_ByteView{begin, begin + mapping.size()}, decoded);
    parser.progressStatus = ProgressStatus();
    if (!parser.Parse()) {
        return false;
    }
    baseModel = decoded;
    return true;
}

// Converts the kept file anew on every call and merges the result into model.
bool U3D_ReaderImpl::Transfer(ModelData_Model& model)
{
    if (!baseModel) {
        return false;
    }
    const std::shared_ptr<U3DModelG_StructuredModel> structured = U3DModelG_StructuredModelBuilder::Build(*baseModel);
    const Base_ReaderParametersImpl& settings = *parameters.Impl();
    U3DModelG_ProductStructureConverter converter(settings.LengthScale());
    U3DModelG_ProductStructureVisitorWithConverter visitor(converter, structured);
    structured->Accept(visitor);

    // A status of its own: the merge reports to nobody and cannot be cancelled through the reader.
    model.Merge(converter.Model(), Base_ProgressStatus());
    // The file's own units factor is not read: the units recorded are fixed.
    Base_Helper::SetOriginalFileUnits(model, Base_LU_Millimeters, Base_AU_Radians);
    ModelG_ReaderHelper::FinalizeImport(model, settings, ProgressStatus());
    return true;
}

float U3D_ReaderImpl::GetPhaseScale()
{
    return U3DBase_FormatIdentifiers::theReadPhaseScale;
}

U3D_ReaderImpl::IdentifierList U3D_ReaderImpl::GetIdentifierList()
{
    return U3DBase_FormatIdentifiers::IdentifierList();
}

} // namespace internal
} // namespace quelt
