#include <U3DRM_ParserHelper.hxx>

#include <U3DRM_BlockType.hxx>
#include <U3DRM_DriverContext.hxx>
#include <U3DRM_DriverFactory.hxx>

#include <BaseError_UnsupportedVersion.hxx>

#include <cstring>

namespace quelt {
namespace internal {

namespace {

bool IsLineTerminator(char c) noexcept
{
    return c == '\n' || c == '\r';
}

bool HasLineTerminator(const char* first, const char* last) noexcept
{
    for (const char* c = first; c != last; ++c) {
        if (IsLineTerminator(*c)) {
            return true;
        }
    }
    return false;
}

// The whole name matches "^<.*>": '<' first, '>' last, no line break between.
bool IsBracketed(const Base_String& name) noexcept
{
    const std::size_t n = name.size();
    return n >= 2 && name[0] == '<' && name[n - 1] == '>' && !HasLineTerminator(name.data() + 1, name.data() + n - 1);
}

// The whole name matches ".*[cC]amera.*": the word anywhere and no line break anywhere.
bool MentionsCamera(const Base_String& name) noexcept
{
    if (HasLineTerminator(name.data(), name.data() + name.size())) {
        return false;
    }
    static const char tail[] = "amera";
    const std::size_t tailLength = sizeof(tail) - 1;
    for (std::size_t i = 0; i + tailLength < name.size(); ++i) {
        if ((name[i] == 'c' || name[i] == 'C') && std::memcmp(name.data() + i + 1, tail, tailLength) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

std::uint32_t U3DRM_ParserHelper::AlignBytesNumber(std::uint32_t n) noexcept
{
    return (n & 3u) ? (n & ~3u) + 4u : n;
}

std::uint32_t U3DRM_ParserHelper::GetPadding(std::uint32_t n) noexcept
{
    return AlignBytesNumber(n) - n;
}

void U3DRM_ParserHelper::ReadBlockInfo(const Base_ByteView& view, U3DRM_Decompressor& reader, std::uint32_t& type,
                                       std::uint32_t& dataSize, std::uint32_t& metaDataSize)
{
    reader.SetData(view);
    reader.Read(type);
    reader.Read(dataSize);
    reader.Read(metaDataSize);
}

bool U3DRM_ParserHelper::CheckU3DType(const Base_ByteView& header, U3DRM_Decompressor& reader, std::uint32_t& size)
{
    std::uint32_t type = 0;
    std::uint32_t dataSize = 0;
    std::uint32_t metaDataSize = 0;
    ReadBlockInfo(header, reader, type, dataSize, metaDataSize);
    if (type != U3DRM_BlockType::FileHeader) {
        return false;
    }
    size = AlignBytesNumber(metaDataSize) + AlignBytesNumber(dataSize);
    return true;
}

bool U3DRM_ParserHelper::IsThirdEdition(std::uint32_t type) noexcept
{
    return (type >= 0x00000100u && type <= 0x00FFFFFFu) || type == U3DRM_BlockType::NewObjectType;
}

bool U3DRM_ParserHelper::IsShadingModifier(std::uint32_t type) noexcept
{
    return type == U3DRM_BlockType::ShadingModifier;
}

bool U3DRM_ParserHelper::IsNotSupportedGroup(const Base_String& name) noexcept
{
    return IsBracketed(name) || MentionsCamera(name) || name == "Ground";
}

bool U3DRM_ParserHelper::ParseEntity(std::uint32_t type, Base_ByteView& data, U3DRM_DriverContext& context,
                                     boost::intrusive_ptr<U3DSchema_BaseEntity>& entity)
{
    const std::unique_ptr<U3DRM_BaseDriver> driver = DriverFor(type);
    if (!driver) {
        return false;
    }
    boost::intrusive_ptr<U3DSchema_BaseEntity> created = driver->CreateEntity();
    driver->Paste(data, created, context);
    entity = created;
    return true;
}

std::unique_ptr<U3DRM_BaseDriver> U3DRM_ParserHelper::DriverFor(std::uint32_t type)
{
    std::unique_ptr<U3DRM_BaseDriver> driver = CreateDriver(type);
    if (!driver && IsThirdEdition(type)) {
        throw BaseError_UnsupportedVersion("U3D 3rd edition", "U3D 1st edition");
    }
    return driver;
}

} // namespace internal
} // namespace quelt
