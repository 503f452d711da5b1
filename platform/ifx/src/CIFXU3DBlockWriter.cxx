#include "CIFXU3DBlockWriter.hxx"

#include <IFXAuthorCLODMesh.hxx>
#include <IFXBitStreamEncoder.hxx>
#include <IFXWriteProgress.hxx>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using Bytes = CIFXU3DBlockWriter::Bytes;
using EncodedData = CIFXU3DBlockWriter::EncodedData;
using Name = CIFXU3DBlockWriter::Name;

constexpr std::uint32_t UTF8Encoding = 106;        // IANA MIBenum of UTF-8
constexpr std::uint32_t DefinedUnitsProfileBit = 0x8;
constexpr std::uint32_t ExcludeNormalsAttribute = 0x1;
constexpr std::uint32_t DiffuseColorsShading = 0x1;
constexpr std::uint32_t SpecularColorsShading = 0x2;
constexpr std::uint32_t TextureCoordDimension = 2;
constexpr float InverseQuantisation = 1.0f / 16384.0f;
constexpr std::uint32_t ShadingIdContext = 1;
constexpr std::size_t BlockHeaderSize = 12;

void AppendU32(Bytes& out, std::uint32_t value)
{
    const std::uint8_t bytes[4] = {std::uint8_t(value), std::uint8_t(value >> 8),
                                   std::uint8_t(value >> 16), std::uint8_t(value >> 24)};
    out.insert(out.end(), bytes, bytes + 4);
}

// Frames `data` (padded to a multiple of 4) as one block with data size `dataSize`.
template <typename Data>
void AppendFramed(Bytes& out, std::uint32_t type, const Data& data, std::size_t dataSize)
{
    AppendU32(out, type);
    AppendU32(out, static_cast<std::uint32_t>(dataSize));
    AppendU32(out, 0);
    out.insert(out.end(), data.begin(), data.end());
}

void AppendFramed(Bytes& out, std::uint32_t type, IFXBitStreamEncoder& encoder)
{
    std::size_t dataSize = 0;
    const EncodedData data = encoder.Finish(dataSize);
    AppendFramed(out, type, data, dataSize);
}

// Chain data: name, type, attributes 0 (no bounds), zero padding to a multiple of 4 counted from
// the start of the data, modifier count 1, then the one nested block, framed and padded.
void AppendChain(Bytes& out, std::string_view name, std::uint32_t chainType, const Bytes& nested)
{
    IFXBitStreamEncoder encoder;
    encoder.WriteString(name); // names were checked for length by the write manager
    encoder.WriteU32(chainType);
    encoder.WriteU32(0);
    while (encoder.BitCount() % 32 != 0) {
        encoder.WriteU8(0);
    }
    encoder.WriteU32(1);
    std::size_t headerSize = 0;
    const EncodedData header = encoder.Finish(headerSize);
    Bytes data(header.begin(), header.begin() + headerSize);
    data.insert(data.end(), nested.begin(), nested.end());
    AppendFramed(out, CIFXU3DBlockWriter::ModifierChainType, data, data.size());
}

void AppendU16(Bytes& out, std::uint16_t value)
{
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

// The Store operations put a value at `at` and answer the place after it.
std::uint8_t* StoreU32(std::uint8_t* at, std::uint32_t value)
{
    at[0] = std::uint8_t(value);
    at[1] = std::uint8_t(value >> 8);
    at[2] = std::uint8_t(value >> 16);
    at[3] = std::uint8_t(value >> 24);
    return at + 4;
}

std::uint8_t* StoreF32(std::uint8_t* at, float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return StoreU32(at, bits);
}

std::uint8_t* StoreVector(std::uint8_t* at, const IFXVector3& v)
{
    at = StoreF32(at, v.x);
    at = StoreF32(at, v.y);
    return StoreF32(at, v.z);
}

std::uint8_t* StoreVector(std::uint8_t* at, const IFXVector4& v)
{
    at = StoreF32(at, v.x);
    at = StoreF32(at, v.y);
    at = StoreF32(at, v.z);
    return StoreF32(at, v.w);
}

// A string as the file holds it: a 16-bit length, then the bytes (checked for length before).
std::uint8_t* StoreString(std::uint8_t* at, std::string_view bytes)
{
    at[0] = std::uint8_t(bytes.size());
    at[1] = std::uint8_t(bytes.size() >> 8);
    if (!bytes.empty()) {
        std::memcpy(at + 2, bytes.data(), bytes.size());
    }
    return at + 2 + bytes.size();
}

std::uint8_t* StoreZeros(std::uint8_t* at, std::size_t count)
{
    std::memset(at, 0, count);
    return at + count;
}

// Block header: type, data size, metadata size 0.
std::uint8_t* StoreFrame(std::uint8_t* at, std::uint32_t type, std::uint64_t dataSize)
{
    at = StoreU32(at, type);
    at = StoreU32(at, static_cast<std::uint32_t>(dataSize));
    return StoreU32(at, 0);
}

constexpr std::size_t PaddingTo4(std::uint64_t size)
{
    return static_cast<std::size_t>((4 - size % 4) % 4);
}

// The sizes of a node modifier chain: the chain's data holds its name, type and attributes,
// padding to a multiple of 4, the modifier count and the nested node block, framed and padded.
struct NodeChainLayout
{
    explicit NodeChainLayout(const CIFXU3DBlockWriter::NodeRecord& node)
    {
        nodeDataSize = 2 + node.name.size() + 4;
        for (const CIFXU3DBlockWriter::ParentEntry& parent : node.parents) {
            nodeDataSize += 2 + parent.name.size() + 16 * 4;
        }
        if (node.isModel) {
            nodeDataSize += 2 + node.resourceName.size() + 4;
        }
        const std::uint64_t chainHeader = 2 + node.name.size() + 4 + 4;
        chainHeaderPadding = PaddingTo4(chainHeader);
        chainDataSize = chainHeader + chainHeaderPadding + 4 + BlockHeaderSize + nodeDataSize +
                        PaddingTo4(nodeDataSize);
    }

    std::uint64_t nodeDataSize = 0;  // without its padding
    std::size_t chainHeaderPadding = 0;
    std::uint64_t chainDataSize = 0; // padded already: every part is a multiple of 4
};

// Appends `count` vectors as their floats, little-endian, in one resize.
template <typename Vector>
void AppendVectors(Bytes& out, const Vector* values, std::uint32_t count)
{
    if (count == 0) {
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + std::size_t(count) * sizeof(Vector));
    std::uint8_t* at = out.data() + start;
    for (std::uint32_t i = 0; i < count; ++i) {
        at = StoreVector(at, values[i]);
    }
}

// One array of corner indices of the faces: present while its count is above 0. A face array
// that the mesh never allocated reads as all zeros.
struct CornerStream
{
    const IFXAuthorFace* faces;
    std::uint32_t count;
    std::uint32_t context;
};

CornerStream MakeStream(const IFXAuthorFace* faces, std::uint32_t count)
{
    return CornerStream{faces, count, IFXBitStreamEncoder::StaticContextBase + count};
}

bool WriteIndex(IFXBitStreamEncoder& encoder, const CornerStream& stream, std::uint32_t index)
{
    // A count above 16382 puts the context past the static ones: the index goes out plainly,
    // so the range check cannot be left to the encoder.
    return index < stream.count && encoder.WriteCompressedU32(stream.context, index);
}

// Rough size of the coded face data, so the encoder's buffer is sized once: a static context
// of n symbols costs about log2(n) bits, a plain 32-bit index about 32 bits.
std::size_t EstimateFaceBytes(std::uint32_t faceCount, const CornerStream* streams, std::size_t streamCount)
{
    double bitsPerFace = 2.0;
    for (std::size_t s = 0; s < streamCount; ++s) {
        if (streams[s].count == 0) {
            continue;
        }
        const double bits = streams[s].count > 16382 ? 32.5
                          : std::max(0.0, std::log2(double(streams[s].count))) + 0.1;
        bitsPerFace += 3.0 * bits;
    }
    return std::size_t(bitsPerFace * faceCount / 8.0 * 1.01) + 4096;
}

} // namespace

std::uint64_t CIFXU3DBlockWriter::FileHeaderSize(std::uint32_t profile)
{
    return BlockHeaderSize + ((profile & DefinedUnitsProfileBit) ? 32 : 24);
}

void CIFXU3DBlockWriter::AppendFileHeader(Bytes& out, std::uint32_t profile, double units,
                                          std::uint64_t fileSize)
{
    IFXBitStreamEncoder encoder;
    encoder.WriteU16(0); // major version
    encoder.WriteU16(0); // minor version
    encoder.WriteU32(profile);
    // The declaration size field holds the size of this header block, as every known writer
    // fills it; readers do not rely on it.
    encoder.WriteU32(static_cast<std::uint32_t>(FileHeaderSize(profile)));
    encoder.WriteU64(fileSize);
    encoder.WriteU32(UTF8Encoding);
    if (profile & DefinedUnitsProfileBit) {
        std::uint64_t bits = 0;
        static_assert(sizeof(bits) == sizeof(units), "a double is 64 bits");
        std::memcpy(&bits, &units, sizeof(bits));
        encoder.WriteU64(bits);
    }
    AppendFramed(out, FileHeaderType, encoder);
}

void CIFXU3DBlockWriter::AppendPriorityUpdate(Bytes& out, std::uint32_t priority)
{
    IFXBitStreamEncoder encoder;
    encoder.WriteU32(priority);
    AppendFramed(out, PriorityUpdateType, encoder);
}

std::uint64_t CIFXU3DBlockWriter::NodeChainSize(const NodeRecord& node)
{
    const NodeChainLayout layout(node);
    return BlockHeaderSize + layout.chainDataSize;
}

void CIFXU3DBlockWriter::AppendNodeChain(Bytes& out, const NodeRecord& node)
{
    const NodeChainLayout layout(node);
    const std::size_t start = out.size();
    out.resize(start + BlockHeaderSize + layout.chainDataSize);
    std::uint8_t* at = out.data() + start;
    // The chain: its frame, name, type and attributes, zero padding, one modifier.
    at = StoreFrame(at, ModifierChainType, layout.chainDataSize);
    at = StoreString(at, node.name);
    at = StoreU32(at, NodeChain);
    at = StoreU32(at, 0);
    at = StoreZeros(at, layout.chainHeaderPadding);
    at = StoreU32(at, 1);
    // The nested group or model node block.
    at = StoreFrame(at, node.isModel ? ModelNodeType : GroupNodeType, layout.nodeDataSize);
    at = StoreString(at, node.name);
    at = StoreU32(at, static_cast<std::uint32_t>(node.parents.size()));
    for (const ParentEntry& parent : node.parents) {
        at = StoreString(at, parent.name);
        for (std::size_t i = 0; i < 16; ++i) {
            at = StoreF32(at, parent.matrix[i]);
        }
    }
    if (node.isModel) {
        at = StoreString(at, node.resourceName);
        at = StoreU32(at, node.visibility);
    }
    StoreZeros(at, PaddingTo4(layout.nodeDataSize));
}

namespace {

// The shading descriptions of a mesh's declaration. Every one states the same arrays, so that a
// reader that decides the corner indices by the shading and one that decides them by the counts
// agree.
struct DeclaredShading
{
    explicit DeclaredShading(const IFXAuthorMeshDesc& desc)
        : count(std::max<std::uint32_t>(desc.materialCount, 1)),
          attributes((desc.diffuseColorCount ? DiffuseColorsShading : 0) |
                     (desc.specularColorCount ? SpecularColorsShading : 0)),
          textureLayers(desc.textureCoordCount ? 1 : 0)
    {
    }

    // The declaration's data without its padding: the name, nine counts, the shading descriptions,
    // two resolutions, three qualities, five inverse quantisations, three normal parameters and the
    // bone count.
    std::uint64_t DeclarationDataSize(std::string_view name) const
    {
        return 2 + name.size() + 9 * 4 + std::uint64_t(count) * (3 + textureLayers) * 4 + (2 + 3 + 5 + 3 + 1) * 4;
    }

    std::uint32_t count;
    std::uint32_t attributes;
    std::uint32_t textureLayers;
};

} // namespace

std::uint64_t CIFXU3DBlockWriter::ResourceChainSize(std::string_view name, const IFXAuthorCLODMesh& mesh)
{
    const std::uint64_t declarationSize = DeclaredShading(mesh.GetMeshDesc()).DeclarationDataSize(name);
    const std::uint64_t chainHeader = 2 + name.size() + 4 + 4;
    return BlockHeaderSize + chainHeader + PaddingTo4(chainHeader) + 4 + BlockHeaderSize + declarationSize +
           PaddingTo4(declarationSize);
}

void CIFXU3DBlockWriter::AppendResourceChain(Bytes& out, std::string_view name,
                                             const IFXAuthorCLODMesh& mesh,
                                             const IFXCLODResourceParams& params)
{
    const IFXAuthorMeshDesc desc = mesh.GetMeshDesc();
    const DeclaredShading shading(desc);

    IFXBitStreamEncoder encoder;
    encoder.WriteString(name);
    encoder.WriteU32(0); // chain index
    encoder.WriteU32(desc.normalCount ? 0 : ExcludeNormalsAttribute);
    encoder.WriteU32(desc.faceCount);
    encoder.WriteU32(desc.positionCount);
    encoder.WriteU32(desc.normalCount);
    encoder.WriteU32(desc.diffuseColorCount);
    encoder.WriteU32(desc.specularColorCount);
    encoder.WriteU32(desc.textureCoordCount);
    encoder.WriteU32(shading.count);
    for (std::uint32_t s = 0; s < shading.count; ++s) {
        encoder.WriteU32(shading.attributes);
        encoder.WriteU32(shading.textureLayers);
        if (shading.textureLayers) {
            encoder.WriteU32(TextureCoordDimension);
        }
        encoder.WriteU32(s); // original shading id
    }
    // The base mesh is the whole mesh: minimum and final maximum resolution are its positions.
    encoder.WriteU32(desc.positionCount);
    encoder.WriteU32(desc.positionCount);
    encoder.WriteU32(params.positionQuality);
    encoder.WriteU32(params.normalQuality);
    encoder.WriteU32(params.texCoordQuality);
    for (int i = 0; i < 5; ++i) {
        encoder.WriteF32(InverseQuantisation);
    }
    encoder.WriteF32(params.normalCrease);
    encoder.WriteF32(params.normalUpdate);
    encoder.WriteF32(params.normalTolerance);
    encoder.WriteU32(0); // no bones
    Bytes nested;
    AppendFramed(nested, CLODMeshDeclarationType, encoder);
    AppendChain(out, name, ModelResourceChain, nested);
}

IFXResult CIFXU3DBlockWriter::BuildBaseMesh(std::string_view name, const IFXAuthorCLODMesh& mesh,
                                            ContinuationBlock& block, IFXWriteProgress* progress)
{
    const IFXAuthorMeshDesc desc = mesh.GetMeshDesc();
    const std::uint32_t shadingCount = std::max<std::uint32_t>(desc.materialCount, 1);
    const IFXAuthorFace* positionFaces = mesh.GetPositionFaceArray();
    const std::uint32_t* materials = mesh.GetFaceMaterialArray();
    if (desc.faceCount > 0 && (desc.positionCount == 0 || !positionFaces)) {
        return IFX_E_INVALID_RANGE;
    }
    const IFXVector3* positions = mesh.GetPositionArray();
    const IFXVector3* normals = mesh.GetNormalArray();
    if ((desc.positionCount && !positions) || (desc.normalCount && !normals) ||
        (desc.diffuseColorCount && !mesh.GetDiffuseColorArray()) ||
        (desc.specularColorCount && !mesh.GetSpecularColorArray()) ||
        (desc.textureCoordCount && !mesh.GetTexCoordArray())) {
        return IFX_E_INVALID_RANGE;
    }

    // The plain fields come first, while the coder is in its initial state, so they are their
    // bytes as they stand: they are laid out directly, and the encoder, started fresh, codes
    // only the faces. Since the plain part is whole bytes, the two parts side by side are the
    // block a single encoder would make, its data size included.
    Bytes& plain = block.plain;
    plain.clear();
    plain.reserve(2 + name.size() + 7 * 4 + (std::size_t(desc.positionCount) + desc.normalCount) * 12 +
                  (std::size_t(desc.diffuseColorCount) + desc.specularColorCount + desc.textureCoordCount) * 16);
    AppendU16(plain, static_cast<std::uint16_t>(name.size()));
    plain.insert(plain.end(), name.begin(), name.end());
    for (std::uint32_t value : {0u, desc.faceCount, desc.positionCount, desc.normalCount,
                                desc.diffuseColorCount, desc.specularColorCount, desc.textureCoordCount}) {
        AppendU32(plain, value); // the chain index, then the six counts
    }
    static_assert(sizeof(IFXVector3) == 12 && sizeof(IFXVector4) == 16, "vectors are packed floats");
    AppendVectors(plain, positions, desc.positionCount);
    AppendVectors(plain, normals, desc.normalCount);
    AppendVectors(plain, mesh.GetDiffuseColorArray(), desc.diffuseColorCount);
    AppendVectors(plain, mesh.GetSpecularColorArray(), desc.specularColorCount);
    AppendVectors(plain, mesh.GetTexCoordArray(), desc.textureCoordCount);

    // The corner indices in file order: position, normal, diffuse, specular, texture coordinate.
    const CornerStream streams[] = {
        MakeStream(positionFaces, desc.positionCount),
        MakeStream(mesh.GetNormalFaceArray(), desc.normalCount),
        MakeStream(mesh.GetDiffuseFaceArray(), desc.diffuseColorCount),
        MakeStream(mesh.GetSpecularFaceArray(), desc.specularColorCount),
        MakeStream(mesh.GetTexFaceArray(), desc.textureCoordCount),
    };
    CornerStream present[5];
    std::size_t presentCount = 0;
    for (const CornerStream& stream : streams) {
        if (stream.count > 0) {
            present[presentCount++] = stream;
        }
    }

    std::size_t codedSize = 0;
    {
        IFXBitStreamEncoder encoder;
        encoder.Reserve(EstimateFaceBytes(desc.faceCount, present, presentCount));
        static const IFXAuthorFace zeroFace;
        const std::uint32_t IFXAuthorFace::*cornerIndex[3] = {&IFXAuthorFace::a, &IFXAuthorFace::b,
                                                               &IFXAuthorFace::c};
        // The faces go in runs, and the progress hears of a run once it is coded.
        for (std::uint32_t runStart = 0; runStart < desc.faceCount;) {
            const std::uint32_t runEnd = runStart + std::min(FacesPerProgressReport, desc.faceCount - runStart);
            for (std::uint32_t f = runStart; f < runEnd; ++f) {
                const std::uint32_t shadingId = materials ? materials[f] : 0;
                if (shadingId >= shadingCount) {
                    return IFX_E_INVALID_RANGE;
                }
                encoder.WriteCompressedU32(ShadingIdContext, shadingId);
                const IFXAuthorFace* corners[5];
                for (std::size_t s = 0; s < presentCount; ++s) {
                    corners[s] = present[s].faces ? &present[s].faces[f] : &zeroFace;
                }
                for (const auto corner : cornerIndex) {
                    for (std::size_t s = 0; s < presentCount; ++s) {
                        if (!WriteIndex(encoder, present[s], corners[s]->*corner)) {
                            return IFX_E_INVALID_RANGE;
                        }
                    }
                }
            }
            if (progress) {
                progress->UnitsDone(runEnd - runStart);
            }
            runStart = runEnd;
        }
        block.coded = encoder.Finish(codedSize);
    }

    const std::size_t dataSize = plain.size() + codedSize;
    if (dataSize > std::numeric_limits<std::uint32_t>::max()) {
        block = ContinuationBlock();
        return IFX_E_BLOCK_TOO_LARGE;
    }
    // The zero padding now follows the whole data rather than the coded part alone.
    block.coded.resize(codedSize + (4 - dataSize % 4) % 4);
    block.frame.clear();
    AppendU32(block.frame, CLODBaseMeshContinuationType);
    AppendU32(block.frame, static_cast<std::uint32_t>(dataSize));
    AppendU32(block.frame, 0);
    return IFX_OK;
}
