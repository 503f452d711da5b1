#ifndef QUELTIFX_CIFXU3DBLOCKWRITER_HXX
#define QUELTIFX_CIFXU3DBLOCKWRITER_HXX

#include <IFXAllocator.hxx>
#include <IFXAuthorCLODResource.hxx>
#include <IFXMatrix4x4.hxx>
#include <IFXResult.hxx>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class IFXAuthorCLODMesh;
class IFXWriteProgress;

// Builds the framed blocks of a U3D file: type, data size, metadata size (always 0), the data
// and its zero padding to a multiple of 4. Every Append operation adds one whole block to `out`.
class CIFXU3DBlockWriter
{
public:
    // Blocks built here live on the layer's heap; the encoder hands out the data it coded in a
    // vector of its own, which large blocks keep to be written without a copy.
    using Bytes = IFXArray<std::uint8_t>;
    using EncodedData = std::vector<std::uint8_t>;
    // A name as the file stores it: UTF-8 bytes.
    using Name = std::basic_string<char, std::char_traits<char>, IFXAllocator<char>>;

    static constexpr std::uint32_t FileHeaderType = 0x00443355;
    static constexpr std::uint32_t ModifierChainType = 0xFFFFFF14;
    static constexpr std::uint32_t PriorityUpdateType = 0xFFFFFF15;
    static constexpr std::uint32_t GroupNodeType = 0xFFFFFF21;
    static constexpr std::uint32_t ModelNodeType = 0xFFFFFF22;
    static constexpr std::uint32_t CLODMeshDeclarationType = 0xFFFFFF31;
    static constexpr std::uint32_t CLODBaseMeshContinuationType = 0xFFFFFF3B;

    static constexpr std::uint32_t NodeChain = 0;
    static constexpr std::uint32_t ModelResourceChain = 1;

    // One parent entry of a node block: the parent's name (empty for the world) and the local
    // matrix for it. Names are views of UTF-8 bytes that the caller keeps.
    struct ParentEntry
    {
        std::string_view name;
        IFXMatrix4x4 matrix;
    };

    // What a node block holds. A model node also has its resource name and visibility.
    struct NodeRecord
    {
        std::string_view name;
        IFXArray<ParentEntry> parents;
        bool isModel = false;
        std::string_view resourceName;
        std::uint32_t visibility = 1;
    };

    // Size of the framed file header block for a profile.
    static std::uint64_t FileHeaderSize(std::uint32_t profile);
    static void AppendFileHeader(Bytes& out, std::uint32_t profile, double units, std::uint64_t fileSize);
    static void AppendPriorityUpdate(Bytes& out, std::uint32_t priority);
    // Size of the node modifier chain that AppendNodeChain adds for the node.
    static std::uint64_t NodeChainSize(const NodeRecord& node);
    // A node modifier chain holding the node's group or model node block. Its values are all
    // plain, so the bytes are laid out directly, as an encoder would put them.
    static void AppendNodeChain(Bytes& out, const NodeRecord& node);
    // Size of the model resource modifier chain that AppendResourceChain adds for the mesh.
    static std::uint64_t ResourceChainSize(std::string_view name, const IFXAuthorCLODMesh& mesh);
    // A model resource modifier chain holding the mesh's CLOD mesh declaration.
    static void AppendResourceChain(Bytes& out, std::string_view name, const IFXAuthorCLODMesh& mesh,
                                    const IFXCLODResourceParams& params);
    // A CLOD base mesh continuation in three pieces written one after the other: the 12-byte
    // block header, the plain fields (name, counts and arrays) and the coded faces with the
    // block's padding. Kept apart so that the large parts are never copied into one.
    struct ContinuationBlock
    {
        Bytes frame;
        Bytes plain;
        EncodedData coded;
    };

    // The continuation of the whole mesh. IFX_E_INVALID_RANGE for an index outside its array
    // (or faces without positions), IFX_E_BLOCK_TOO_LARGE for data over 4 GiB. The progress, when
    // given, is told of the faces coded a run of FacesPerProgressReport at a time.
    static constexpr std::uint32_t FacesPerProgressReport = 1u << 14;
    static IFXResult BuildBaseMesh(std::string_view name, const IFXAuthorCLODMesh& mesh,
                                   ContinuationBlock& block, IFXWriteProgress* progress = nullptr);

    CIFXU3DBlockWriter() = delete;
};

#endif
