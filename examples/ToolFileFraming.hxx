#ifndef QUELTU3D_EXAMPLES_TOOLFILEFRAMING_HXX
#define QUELTU3D_EXAMPLES_TOOLFILEFRAMING_HXX

// Why a U3D file was not imported, told from its block framing alone. The reader answers only true or
// false (or raises "Unexpected format"); a user needs to know whether the file is empty, cut short, or
// holds a block type that the import does not decode. Only the file's size (from the system) and the
// headers of its blocks are read, so a huge file costs no more than a walk over its block headers.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quelt {
namespace examples {

class ToolFileFraming
{
public:
    // What to tell when ReadFile answered false for the file at the system's path.
    static std::string WhyNotRead(const char* path)
    {
        return ReadFailureReason(path).value_or("the file could not be imported");
    }

    // The text of the library's "Unexpected format" error, with what the framing tells when the file
    // was cut short.
    static std::string ExplainUnexpectedFormat(std::string error, const char* path)
    {
        const std::optional<std::string> reason = ReadFailureReason(path);
        if (reason && reason->rfind("truncated", 0) == 0) {
            error += " (" + *reason + ")";
        }
        return error;
    }

    // The reason, or nothing when the file cannot be read or its framing looks sound.
    static std::optional<std::string> ReadFailureReason(const char* path)
    {
        BlockHeaderReader file(path);
        if (!file.IsOpen()) {
            return std::nullopt;
        }
        if (file.Size() == 0) {
            return std::string("the file is empty");
        }
        std::uint32_t type = 0, dataSize = 0, metaSize = 0;
        if (!file.ReadBlockHeader(0, type, dataSize, metaSize) || type != FileHeaderType) {
            return std::nullopt; // not a U3D file: the library's own error says so
        }
        unsigned char declaredBytes[8];
        if (file.Read(FileSizeOffset, declaredBytes, sizeof declaredBytes)) {
            const std::uint64_t declared = U64(declaredBytes);
            if (declared > file.Size()) {
                return "truncated: the file header declares " + std::to_string(declared) + " bytes, the file has "
                       + std::to_string(file.Size());
            }
        }
        return WalkBlocks(file);
    }

private:
    static constexpr std::uint64_t BlockHeaderBytes = 12;
    static constexpr std::uint64_t FileSizeOffset = BlockHeaderBytes + 12; // after versions, profile, declaration size
    static constexpr std::uint32_t FileHeaderType = 0x00443355u;

    // Reads pieces of a file through a window of its bytes, so that a walk over many small blocks
    // costs one system call per window rather than one per block; past a large block only the bytes
    // asked for are read, so the data of large blocks is never read at all.
    class BlockHeaderReader
    {
    public:
        explicit BlockHeaderReader(const char* path) : myDescriptor(::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC))
        {
            struct stat info {};
            if (myDescriptor >= 0 && (::fstat(myDescriptor, &info) != 0 || !S_ISREG(info.st_mode))) {
                ::close(myDescriptor);
                myDescriptor = -1;
            }
            mySize = myDescriptor >= 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
        }
        ~BlockHeaderReader()
        {
            if (myDescriptor >= 0) {
                ::close(myDescriptor);
            }
        }
        BlockHeaderReader(const BlockHeaderReader&) = delete;
        BlockHeaderReader& operator=(const BlockHeaderReader&) = delete;

        bool IsOpen() const { return myDescriptor >= 0; }
        std::uint64_t Size() const { return mySize; }

        // False when the bytes are not all there.
        bool Read(std::uint64_t at, unsigned char* out, std::uint64_t count)
        {
            if (at > mySize || count > mySize - at) {
                return false;
            }
            if (at < myWindowAt || at + count > myWindowAt + myWindowSize) {
                const bool nearby = at >= myWindowAt && at - myWindowAt < 2 * sizeof myWindow;
                const std::uint64_t wanted = nearby ? sizeof myWindow : count;
                const ::ssize_t got = ::pread(myDescriptor, myWindow, wanted, static_cast<off_t>(at));
                myWindowAt = at;
                myWindowSize = got > 0 ? static_cast<std::uint64_t>(got) : 0;
                if (myWindowSize < count) {
                    return false;
                }
            }
            for (std::uint64_t i = 0; i < count; ++i) {
                out[i] = myWindow[at - myWindowAt + i];
            }
            return true;
        }

        bool ReadBlockHeader(std::uint64_t at, std::uint32_t& type, std::uint32_t& dataSize, std::uint32_t& metaSize)
        {
            unsigned char bytes[BlockHeaderBytes];
            if (!Read(at, bytes, sizeof bytes)) {
                return false;
            }
            type = U32(bytes);
            dataSize = U32(bytes + 4);
            metaSize = U32(bytes + 8);
            return true;
        }

    private:
        int myDescriptor;
        std::uint64_t mySize = 0;
        unsigned char myWindow[1 << 16];
        std::uint64_t myWindowAt = 0;
        std::uint64_t myWindowSize = 0;
    };

    // The first block that is cut short or that the import has no decoder for.
    static std::optional<std::string> WalkBlocks(BlockHeaderReader& file)
    {
        std::uint64_t offset = 0;
        bool first = true;
        while (offset < file.Size()) {
            std::uint32_t type = 0, dataSize = 0, metaSize = 0;
            if (!file.ReadBlockHeader(offset, type, dataSize, metaSize)) {
                return "truncated: the block at offset " + std::to_string(offset) + " has no complete header";
            }
            const std::uint64_t size = BlockHeaderBytes + Padded(dataSize) + Padded(metaSize);
            if (size > file.Size() - offset) {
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

    static std::uint32_t U32(const unsigned char* bytes)
    {
        return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16
               | std::uint32_t(bytes[3]) << 24;
    }

    static std::uint64_t U64(const unsigned char* bytes) { return U32(bytes) | std::uint64_t(U32(bytes + 4)) << 32; }
};

} // namespace examples
} // namespace quelt

#endif
