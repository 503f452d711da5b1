#ifndef QUELTU3D_U3DRM_PLAINREADER_HXX
#define QUELTU3D_U3DRM_PLAINREADER_HXX

#include <U3D_Export.hxx>

#include <U3DRM_Decompressor.hxx>

#include <Base_Allocator.hxx>
#include <Base_ByteView.hxx>

#include <algorithm>
#include <cstdint>

namespace quelt {
namespace internal {

// Plain (uncompressed) reads of one block's data that keep count of the bytes consumed, so
// that a driver can bound every count it reads by what the rest of the data can hold.
// Restarts the decompressor on the data when made.
class QUELTU3D_EXPORT U3DRM_PlainReader
{
public:
    U3DRM_PlainReader(U3DRM_Decompressor& decompressor, const Base_ByteView& data)
        : myDecompressor(decompressor), mySize(data.Size())
    {
        myDecompressor.SetData(data);
    }

    template <typename T>
    T Read()
    {
        T value{};
        myDecompressor.Read(value);
        myConsumed += sizeof(T);
        return value;
    }

    // A U3D string: a 16-bit length, then that many 8-bit characters.
    void ReadString(Base_String& text)
    {
        const std::uint16_t length = Read<std::uint16_t>();
        myDecompressor.ReadString(text, length);
        myConsumed += length;
    }

    // Bytes of the data not read yet; 0 once reads went past the end.
    std::uint64_t Remaining() const noexcept { return myConsumed < mySize ? mySize - myConsumed : 0; }

    // The largest number of items, up to count, that the rest of the data can hold when each
    // item takes at least minimumItemBytes.
    std::uint64_t CapCount(std::uint64_t count, std::uint64_t minimumItemBytes) const noexcept
    {
        return std::min(count, Remaining() / minimumItemBytes);
    }

private:
    U3DRM_Decompressor& myDecompressor;
    std::uint64_t mySize;
    std::uint64_t myConsumed = 0;
};

} // namespace internal
} // namespace quelt

#endif
