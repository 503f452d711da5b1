#include <U3DRM_Parser.hxx>

#include <EntityVisitor.hxx>
#include <U3DRM_DriverContext.hxx>
#include <U3DRM_ParserHelper.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <Base_ProgressScope.hxx>

#include <utility>

namespace quelt {
namespace internal {

namespace {

constexpr std::uint64_t BlockHeaderBytes = U3DRM_ParserHelper::BlockHeaderSize;
// Profile bit of files whose values are all stored plainly, none arithmetic-coded.
constexpr std::uint32_t NoCompressionProfile = 0x4;

[[noreturn]] void RaiseNotU3D()
{
    throw BaseError_UnexpectedFormat("U3D");
}

} // namespace

U3DRM_Parser::U3DRM_Parser(const Base_ByteView& bytes, std::shared_ptr<U3DBase_Model> theModel)
    : cursor(bytes.begin), end(bytes.end), model(std::move(theModel))
{
}

U3DRM_Parser::~U3DRM_Parser() = default;

bool U3DRM_Parser::Parse()
{
    U3DRM_Decompressor headerReader;
    auto context = std::make_shared<U3DRM_DriverContext>(model, U3DRM_Decompressor());
    BlockList entries;

    Base_ProgressScope topScope(progressStatus, -1.0f);
    {
        Base_ProgressScope collectionScope(topScope, 5.0f);
        const std::uint32_t profile = SkipFileHeader(headerReader);
        context->noCompression = (profile & NoCompressionProfile) != 0;
        if (!CollectBlocks(headerReader, context, entries)) {
            return false;
        }
    }
    {
        Base_ProgressScope decodingScope(topScope, 90.0f);
        decodingScope.SetRange(0.0f, static_cast<float>(entries.size()));
        context->SetProgressStatus(progressStatus);
        for (BlockEntry& entry : entries) {
            Base_ProgressScope blockScope(decodingScope, 1.0f);
            // A cancelled parse keeps what it decoded and leaves its references unresolved.
            if (progressStatus.WasCanceled()) {
                return true;
            }
            boost::intrusive_ptr<U3DSchema_BaseEntity> entity = entry.driver->CreateEntity();
            entry.driver->Paste(entry.data, entity, *entry.context);
        }
    }
    {
        Base_ProgressScope resolutionScope(topScope, 5.0f);
        ResolveRefs(*context);
    }
    return true;
}

std::uint64_t U3DRM_Parser::RemainingBytes() const noexcept
{
    return static_cast<std::uint64_t>(end - cursor);
}

Base_ByteView U3DRM_Parser::TakeBytes(std::uint64_t count) noexcept
{
    Base_ByteView piece{cursor, cursor + count};
    cursor += count;
    return piece;
}

std::uint32_t U3DRM_Parser::SkipFileHeader(U3DRM_Decompressor& headerReader)
{
    if (RemainingBytes() < BlockHeaderBytes) {
        RaiseNotU3D();
    }
    const Base_ByteView header = TakeBytes(BlockHeaderBytes);
    std::uint32_t size32 = 0;
    if (!U3DRM_ParserHelper::CheckU3DType(header, headerReader, size32)) {
        RaiseNotU3D();
    }
    // Of the header's own content only the profile matters: it tells whether the values of the
    // other blocks are arithmetic-coded. Its sizes tell where the next block begins.
    std::uint32_t type = 0;
    std::uint32_t dataSize = 0;
    std::uint32_t metaDataSize = 0;
    U3DRM_ParserHelper::ReadBlockInfo(header, headerReader, type, dataSize, metaDataSize);
    const std::uint64_t paddedData = U3DRM_ParserHelper::PaddedSize(dataSize);
    const std::uint64_t size = paddedData + U3DRM_ParserHelper::PaddedSize(metaDataSize);
    if (size > RemainingBytes()) {
        RaiseNotU3D();
    }
    const std::uint32_t profile = ReadProfile(Base_ByteView{cursor, cursor + paddedData}, headerReader);
    cursor += size;
    return profile;
}

std::uint32_t U3DRM_Parser::ReadProfile(const Base_ByteView& headerData, U3DRM_Decompressor& headerReader)
{
    // Major and minor version (16 bits each), then the profile identifier. A header too short to hold
    // it has the base profile.
    headerReader.SetData(headerData);
    std::uint16_t version = 0;
    headerReader.Read(version);
    headerReader.Read(version);
    std::uint32_t profile = 0;
    headerReader.Read(profile);
    return profile;
}

bool U3DRM_Parser::CollectBlocks(U3DRM_Decompressor& headerReader,
                                 const std::shared_ptr<U3DRM_DriverContext>& context, BlockList& entries)
{
    while (cursor != end) {
        if (RemainingBytes() < BlockHeaderBytes) {
            RaiseNotU3D();
        }
        std::uint32_t type = 0;
        std::uint32_t dataSize = 0;
        std::uint32_t metaDataSize = 0;
        U3DRM_ParserHelper::ReadBlockInfo(TakeBytes(BlockHeaderBytes), headerReader, type, dataSize, metaDataSize);
        const std::uint64_t paddedData = U3DRM_ParserHelper::PaddedSize(dataSize);
        const std::uint64_t paddedMetaData = U3DRM_ParserHelper::PaddedSize(metaDataSize);
        if (paddedData + paddedMetaData > RemainingBytes()) {
            RaiseNotU3D();
        }
        const Base_ByteView data = TakeBytes(paddedData);

        std::unique_ptr<U3DRM_BaseDriver> driver = U3DRM_ParserHelper::DriverFor(type);
        if (!driver) {
            return false;
        }
        entries.push_back(BlockEntry{std::move(driver), data, context});
        cursor += paddedMetaData;
    }
    return true;
}

void U3DRM_Parser::ResolveRefs(U3DRM_DriverContext& context)
{
    EntityVisitor visitor(context);
    for (const auto& entry : context.litTextureShaders) {
        entry.second->Accept(visitor);
    }
    for (const auto& entry : context.shadingModifiers) {
        entry.second->Accept(visitor);
    }
    for (const auto& entry : context.modelNodes) {
        entry.second->Accept(visitor);
    }
    for (const auto& entry : context.groupNodes) {
        entry.second->Accept(visitor);
    }
}

} // namespace internal
} // namespace quelt
