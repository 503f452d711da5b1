#ifndef QUELTU3D_EXAMPLES_TOOLFILEFRAMING_HXX
#define QUELTU3D_EXAMPLES_TOOLFILEFRAMING_HXX

// Why a U3D file was not imported, told from its block framing alone. The reader answers only true or
// false (or raises "Unexpected format"); a user needs to know whether the file is empty, cut short, or
// holds a block type that the import does not decode.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace quelt {
namespace examples {

class ToolFileFraming
{
public:
    // Reads the file at the system's path bytes; an unreadable file gives no reason.
    static std::optional<std::string> ReadFailureReason(const char* path)
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            return std::nullopt;
        }
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) {
            return std::nullopt;
        }
        return ReadFailureReason(bytes);
    }

    static std::optional<std::string> ReadFailureReason(const std::vector<unsigned char>& bytes)
    {
        if (bytes.empty()) {
            return std::string("the file is empty");
        }
        if (bytes.size() < BlockHeaderBytes || U32(bytes, 0) != FileHeaderType) {
            return std::nullopt; // not a U3D file: the library's own error says so
        }
        if (bytes.size() >= FileSizeOffset + 8) {
            const std::uint64_t declared = U64(bytes, FileSizeOffset);
            if (declared > bytes.size()) {
                return "truncated: the file header declares " + std::to_string(declared) + " bytes, the file has "
                       + std::to_string(bytes.size());
            }
        }
        std::uint64_t offset = 0;
        bool first = true;
        while (offset < bytes.size()) {
            if (bytes.size() - offset < BlockHeaderBytes) {
                return "truncated: the block at offset " + std::to_string(offset) + " has no complete header";
            }
            const std::uint32_t type = U32(bytes, offset);
            const std::uint64_t size = BlockHeaderBytes + Padded(U32(bytes, offset + 4)) + Padded(U32(bytes, offset + 8));
            if (size > bytes.size() - offset) {
                return "truncated: the block at offset " + std::to_string(offset) + " runs past the end of the file";
            }
            if (!first && !IsDecodedAtTopLevel(type)) {
                return "top-level block " + Hex(type) + Named(type) + " is not supported";
            }
            first = false;
            offset += size;
        }
        return std::nullopt;
    }

private:
    static constexpr std::uint64_t BlockHeaderBytes = 12;
    static constexpr std::uint64_t FileSizeOffset = BlockHeaderBytes + 12; // after versions, profile, declaration size
    static constexpr std::uint32_t FileHeaderType = 0x00443355u;

    // The block types the import has a decoder for (some of which it drops).
    static bool IsDecodedAtTopLevel(std::uint32_t type)
    {
        static const std::uint32_t decoded[] = {
            0xFFFFFF14u, 0xFFFFFF15u, 0xFFFFFF21u, 0xFFFFFF22u, 0xFFFFFF23u, 0xFFFFFF24u, 0xFFFFFF31u,
            0xFFFFFF36u, 0xFFFFFF37u, 0xFFFFFF3Bu, 0xFFFFFF3Eu, 0xFFFFFF3Fu, 0xFFFFFF45u, 0xFFFFFF46u,
            0xFFFFFF51u, 0xFFFFFF52u, 0xFFFFFF53u, 0xFFFFFF54u, 0xFFFFFF55u, 0xFFFFFF5Cu};
        for (const std::uint32_t known : decoded) {
            if (type == known) {
                return true;
            }
        }
        return false;
    }

    static std::string Named(std::uint32_t type)
    {
        switch (type) {
        case 0x00443355u: return " (file header)";
        case 0xFFFFFF16u: return " (new object type)";
        case 0xFFFFFF3Cu: return " (CLOD progressive mesh continuation)";
        case 0xFFFFFF56u: return " (motion resource)";
        default: return "";
        }
    }

    static std::string Hex(std::uint32_t value)
    {
        char text[16];
        std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
        return text;
    }

    static std::uint64_t Padded(std::uint32_t size) { return (static_cast<std::uint64_t>(size) + 3) & ~std::uint64_t(3); }

    static std::uint32_t U32(const std::vector<unsigned char>& bytes, std::uint64_t at)
    {
        return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16
               | std::uint32_t(bytes[at + 3]) << 24;
    }

    static std::uint64_t U64(const std::vector<unsigned char>& bytes, std::uint64_t at)
    {
        return U32(bytes, at) | std::uint64_t(U32(bytes, at + 4)) << 32;
    }
};

} // namespace examples
} // namespace quelt

#endif
