#include <U3DRM_FramingCheck.hxx>

#include <U3DRM_BlockType.hxx>
#include <U3DRM_Decompressor.hxx>
#include <U3DRM_ParserHelper.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <Base_Allocator.hxx>
#include <Base_ByteView.hxx>

#include <algorithm>
#include <cstdint>

namespace quelt {
namespace internal {

namespace {

constexpr std::uint64_t BlockHeaderBytes = U3DRM_ParserHelper::BlockHeaderSize;

// Where the headers are read from: one read fetches a window of the file, so that a file of many small
// blocks costs a read per window rather than per block, and a block header far behind a large block
// costs one small read.
class HeaderWindow
{
public:
    static constexpr std::uint64_t WindowBytes = std::uint64_t(64) * 1024;

    explicit HeaderWindow(const Base_FileProbe& file)
        : myFile(file), myBytes(static_cast<std::size_t>(std::min(file.Size(), WindowBytes)))
    {
    }

    // The block header at position; only valid when the file holds it.
    Base_ByteView HeaderAt(std::uint64_t position)
    {
        if (position < myStart || position + BlockHeaderBytes > myStart + myLength) {
            myStart = position;
            myLength = std::min<std::uint64_t>(myBytes.size(), myFile.Size() - position);
            myFile.ReadAt(myStart, myBytes.data(), static_cast<std::size_t>(myLength));
        }
        const std::uint8_t* header = myBytes.data() + (position - myStart);
        return Base_ByteView{header, header + BlockHeaderBytes};
    }

private:
    const Base_FileProbe& myFile;
    Base_Vector<std::uint8_t> myBytes;
    std::uint64_t myStart = 0;
    std::uint64_t myLength = 0;
};

[[noreturn]] void RaiseNotU3D()
{
    throw BaseError_UnexpectedFormat("U3D");
}

} // namespace

bool U3DRM_FramingCheck::Passes(const Base_FileProbe& file)
{
    HeaderWindow window(file);
    U3DRM_Decompressor reader;
    const std::uint64_t size = file.Size();
    std::uint64_t position = 0;
    bool isFileHeader = true;
    while (position < size) {
        if (size - position < BlockHeaderBytes) {
            RaiseNotU3D();
        }
        std::uint32_t type = 0;
        std::uint32_t dataSize = 0;
        std::uint32_t metaDataSize = 0;
        U3DRM_ParserHelper::ReadBlockInfo(window.HeaderAt(position), reader, type, dataSize, metaDataSize);
        if (isFileHeader && type != U3DRM_BlockType::FileHeader) {
            RaiseNotU3D();
        }
        const std::uint64_t blockBytes =
            BlockHeaderBytes + U3DRM_ParserHelper::PaddedSize(dataSize) + U3DRM_ParserHelper::PaddedSize(metaDataSize);
        if (blockBytes > size - position) {
            RaiseNotU3D();
        }
        if (!isFileHeader && !U3DRM_ParserHelper::DriverFor(type)) {
            return false;
        }
        isFileHeader = false;
        position += blockBytes;
    }
    return true;
}

} // namespace internal
} // namespace quelt
