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
    : blocks(bytes), model(std::move(theModel))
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

std::uint32_t U3DRM_Parser::SkipFileHeader(U3DRM_Decompressor& headerReader)
{
    std::uint32_t size32 = 0;
    if (!blocks.Holds(BlockHeaderBytes) ||
        !U3DRM_ParserHelper::CheckU3DType(blocks.Peek(BlockHeaderBytes), headerReader, size32)) {
        RaiseNotU3D();
    }
    // Of the header's own content only the profile matters: it tells whether the values of the
    // other blocks are arithmetic-coded. Its sizes tell where the next block begins.
    U3DRM_Block header;
    if (!blocks.TakeBlock(headerReader, header)) {
        RaiseNotU3D();
    }
    return ReadProfile(header.data, headerReader);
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
    while (!blocks.AtEnd()) {
        U3DRM_Block block;
        if (!blocks.TakeBlock(headerReader, block)) {
            RaiseNotU3D();
        }
        std::unique_ptr<U3DRM_BaseDriver> driver = U3DRM_ParserHelper::DriverFor(block.type);
        if (!driver) {
            return false;
        }
        entries.push_back(BlockEntry{std::move(driver), block.data, context});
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
