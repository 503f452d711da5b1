#ifndef QUELTU3D_U3DRM_BLOCKCURSOR_HXX
#define QUELTU3D_U3DRM_BLOCKCURSOR_HXX

#include <U3D_Export.hxx>

#include <U3DRM_Decompressor.hxx>
#include <U3DRM_ParserHelper.hxx>

#include <Base_ByteView.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// One block as its header frames it: the type, the data with its padding and the metadata with its
// padding, both lying in the range the block was taken from.
struct U3DRM_Block
{
    std::uint32_t type = 0;
    Base_ByteView data;
    Base_ByteView metaData;
};

// Walks a byte range by position: the blocks of a file, or the header and nested blocks of a
// modifier chain. Every piece is checked to lie in the range before it is read, so that nothing
// outside the range is ever touched; the position may run past the end, and then holds nothing.
class QUELTU3D_EXPORT U3DRM_BlockCursor
{
public:
    explicit U3DRM_BlockCursor(const Base_ByteView& range) noexcept : myRange(range), mySize(range.Size()) {}

    std::uint64_t Position() const noexcept { return myPosition; }
    bool AtEnd() const noexcept { return myPosition >= mySize; }
    std::uint64_t Remaining() const noexcept { return myPosition < mySize ? mySize - myPosition : 0; }
    bool Holds(std::uint64_t bytes) const noexcept { return myPosition <= mySize && bytes <= mySize - myPosition; }

    void Advance(std::uint64_t bytes) noexcept { myPosition += bytes; }
    void AlignTo4() noexcept { myPosition = (myPosition + 3u) & ~std::uint64_t(3u); }

    // The next bytes of the range, without stepping past them; only valid after Holds(bytes).
    Base_ByteView Peek(std::uint64_t bytes) const noexcept
    {
        return Base_ByteView{myRange.begin + myPosition, myRange.begin + myPosition + bytes};
    }

    // The next bytes of the range; only valid after Holds(bytes).
    Base_ByteView Take(std::uint64_t bytes) noexcept
    {
        const Base_ByteView piece = Peek(bytes);
        myPosition += bytes;
        return piece;
    }

    // Reads the next block's header (with reader) and steps past the block's padded data and
    // metadata. False when the header or the padded data and metadata do not fit in the range; the
    // cursor has then moved by an unspecified amount.
    bool TakeBlock(U3DRM_Decompressor& reader, U3DRM_Block& block)
    {
        if (!Holds(U3DRM_ParserHelper::BlockHeaderSize)) {
            return false;
        }
        std::uint32_t dataSize = 0;
        std::uint32_t metaDataSize = 0;
        U3DRM_ParserHelper::ReadBlockInfo(Take(U3DRM_ParserHelper::BlockHeaderSize), reader, block.type, dataSize,
                                          metaDataSize);
        const std::uint64_t paddedData = U3DRM_ParserHelper::PaddedSize(dataSize);
        const std::uint64_t paddedMetaData = U3DRM_ParserHelper::PaddedSize(metaDataSize);
        if (!Holds(paddedData)) {
            return false;
        }
        block.data = Take(paddedData);
        if (!Holds(paddedMetaData)) {
            return false;
        }
        block.metaData = Take(paddedMetaData);
        return true;
    }

private:
    Base_ByteView myRange;
    std::uint64_t mySize;
    std::uint64_t myPosition = 0;
};

} // namespace internal
} // namespace quelt

#endif
