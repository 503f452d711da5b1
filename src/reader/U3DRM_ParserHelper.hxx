#ifndef QUELTU3D_U3DRM_PARSERHELPER_HXX
#define QUELTU3D_U3DRM_PARSERHELPER_HXX

#include <U3D_Export.hxx>

#include <U3DRM_BaseDriver.hxx>
#include <U3DRM_Decompressor.hxx>
#include <U3DSchema_BaseEntity.hxx>

#include <Base_Allocator.hxx>
#include <Base_ByteView.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>

namespace quelt {
namespace internal {

class U3DRM_DriverContext;

// Block framing, block types and group names.
class QUELTU3D_EXPORT U3DRM_ParserHelper
{
public:
    // n rounded up to a multiple of 4, in 32 bits (0xFFFFFFFD and above give 0).
    static std::uint32_t AlignBytesNumber(std::uint32_t n) noexcept;
    // Padding bytes after n bytes: 0 to 3.
    static std::uint32_t GetPadding(std::uint32_t n) noexcept;

    // Type, data size and metadata size of the 12-byte block header in view.
    static void ReadBlockInfo(const Base_ByteView& view, U3DRM_Decompressor& reader, std::uint32_t& type,
                              std::uint32_t& dataSize, std::uint32_t& metaDataSize);

    // True for a file header block; size then receives its padded data and metadata sizes.
    static bool CheckU3DType(const Base_ByteView& header, U3DRM_Decompressor& reader, std::uint32_t& size);

    static bool IsThirdEdition(std::uint32_t type) noexcept;
    static bool IsShadingModifier(std::uint32_t type) noexcept;

    // True for the group names that the reader drops: "<...>", names containing "camera" or
    // "Camera" (neither of these two holding a line break), and "Ground".
    static bool IsNotSupportedGroup(const Base_String& name) noexcept;

    // Decodes one block of known type and data. False, with entity untouched, for a type
    // without a driver; a third-edition type raises BaseError_UnsupportedVersion.
    static bool ParseEntity(std::uint32_t type, Base_ByteView& data, U3DRM_DriverContext& context,
                            boost::intrusive_ptr<U3DSchema_BaseEntity>& entity);

    // The driver of a block type, or none for a type that has no driver. A type of the third
    // edition of the format raises BaseError_UnsupportedVersion instead.
    static std::unique_ptr<U3DRM_BaseDriver> DriverFor(std::uint32_t type);

    // Bytes in the header of every block: type, data size and metadata size.
    static constexpr std::uint64_t BlockHeaderSize = 12;

    // n rounded up to a multiple of 4 in 64 bits, so that no block size wraps around.
    static constexpr std::uint64_t PaddedSize(std::uint32_t n) noexcept
    {
        return (static_cast<std::uint64_t>(n) + 3u) & ~std::uint64_t(3u);
    }
};

} // namespace internal
} // namespace quelt

#endif
