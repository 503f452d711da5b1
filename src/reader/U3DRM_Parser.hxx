#ifndef QUELTU3D_U3DRM_PARSER_HXX
#define QUELTU3D_U3DRM_PARSER_HXX

#include <U3D_Export.hxx>

#include <U3DBase_Model.hxx>
#include <U3DRM_BaseDriver.hxx>
#include <U3DRM_BlockCursor.hxx>
#include <U3DRM_Decompressor.hxx>

#include <Base_Allocator.hxx>
#include <Base_ByteView.hxx>
#include <Base_ProgressStatus.hxx>

#include <cstdint>
#include <memory>

namespace quelt {
namespace internal {

class U3DRM_DriverContext;

// Decodes the bytes of one U3D file into a decoded model: checks the file header, collects
// every further block with its driver, has the drivers decode the blocks in file order and
// resolves the names between entities. The bytes are read in place and must outlive Parse.
class QUELTU3D_EXPORT U3DRM_Parser
{
public:
    U3DRM_Parser(const Base_ByteView& bytes, std::shared_ptr<U3DBase_Model> theModel);
    ~U3DRM_Parser();

    U3DRM_Parser(const U3DRM_Parser&) = delete;
    U3DRM_Parser& operator=(const U3DRM_Parser&) = delete;

    // True when every block was decoded and the references resolved, and when the progress
    // status was cancelled on the way; false for a top-level block of a type without a driver.
    // Raises BaseError_UnexpectedFormat ("U3D") for a file that does not begin with a file
    // header or whose blocks do not fit in it, and BaseError_UnsupportedVersion for a block of
    // the third edition.
    bool Parse();

    Base_ProgressStatus progressStatus;
    U3DRM_BlockCursor blocks; // the file's bytes, up to the next block to collect
    std::shared_ptr<U3DBase_Model> model;

private:
    struct BlockEntry
    {
        std::unique_ptr<U3DRM_BaseDriver> driver;
        Base_ByteView data;
        std::shared_ptr<U3DRM_DriverContext> context;
    };
    using BlockList = Base_Vector<BlockEntry>;

    // Checks the file header block and steps past it; returns its profile identifier.
    std::uint32_t SkipFileHeader(U3DRM_Decompressor& headerReader);
    static std::uint32_t ReadProfile(const Base_ByteView& headerData, U3DRM_Decompressor& headerReader);
    bool CollectBlocks(U3DRM_Decompressor& headerReader, const std::shared_ptr<U3DRM_DriverContext>& context,
                       BlockList& entries);

    void ResolveRefs(U3DRM_DriverContext& context);
};

} // namespace internal
} // namespace quelt

#endif
