/*
 * Turns the bytes of a written file into a DecodedFile that tests can compare field by field.
 * DecodeFile first splits the whole buffer with ReadBlocks, then takes the file header from the
 * first block and sends each later block to a decoder chosen by its type. Modifier chains go
 * through DecodeChain, which runs ReadBlocks again on the nested blocks before it decodes the
 * first of them. Fields are pulled through a Reader strictly in file order, so leaving out or
 * swapping one read shifts everything after it. Findings collect in one problems list, and
 * decoding goes on where it can.
 */
#include "TestDecoder.hxx"

#include <TestPlainBytes.hxx>
#include <U3DRM_Decompressor.hxx>

#include <cstring>

namespace quelt {
namespace testing {

namespace {

using quelt::internal::U3DRM_Decompressor;

// The caller makes sure that four bytes exist from at onwards. Each byte is widened before its
// shift, so a top byte of 0x80 or more does not overflow a signed int, and the result does not
// depend on the host's byte order.
std::uint32_t LE32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

// Rounds up to a multiple of 4: 5 gives 8, while 0 and 8 stay as they are.
std::size_t Padded(std::size_t size)
{
    return (size + 3) & ~std::size_t(3);
}

// Reads blocks back to back from bytes[begin, end); checks the zero padding of each.
bool ReadBlocks(const std::vector<std::uint8_t>& bytes, std::size_t begin, std::size_t end,
                std::vector<DecodedBlock>& blocks, std::vector<std::string>& problems)
{
    std::size_t at = begin;
    while (at < end) {
        // A block header is three 32-bit words, so a rest of 1 to 11 bytes cannot hold one. An
        // empty range never gets here and succeeds with no blocks.
        if (end - at < 12) {
            problems.push_back("truncated block header at " + std::to_string(at));
            return false;
        }
        DecodedBlock block;
        block.offset = at;
        block.type = LE32(bytes, at);
        block.dataSize = LE32(bytes, at + 4);
        block.metadataSize = LE32(bytes, at + 8);
        // Both sizes are stored without padding, while the next block starts after the padded
        // ones. With at = 0, 10 data bytes and no metadata, the data starts at 12 and the next
        // block at 24.
        const std::size_t dataStart = at + 12;
        const std::size_t metaStart = dataStart + Padded(block.dataSize);
        const std::size_t next = metaStart + Padded(block.metadataSize);
        // This check must come before the padding loop and the copy, which index bytes up to
        // metaStart. Blocks read before the failing one stay in the result.
        if (next > end) {
            problems.push_back("block at " + std::to_string(at) + " runs past its container");
            return false;
        }
        for (std::size_t p = dataStart + block.dataSize; p < metaStart; ++p) {
            if (bytes[p] != 0) {
                problems.push_back("non-zero padding at " + std::to_string(p));
            }
        }
        // Metadata is reported but does not stop the walk, because next already steps over it.
        if (block.metadataSize != 0) {
            problems.push_back("metadata in block at " + std::to_string(at));
        }
        // Only dataSize bytes are kept, without the padding, so decoders can compare their end
        // position with the block's own size.
        block.data.assign(bytes.begin() + dataStart, bytes.begin() + dataStart + block.dataSize);
        blocks.push_back(std::move(block));
        at = next;
    }
    return true;
}

// Reads one block's data from its start. The view is built from the vector's raw pointers, so the
// vector has to stay alive and unchanged while the Reader is in use.
class Reader
{
public:
    explicit Reader(const std::vector<std::uint8_t>& data)
    {
        decompressor.SetData(quelt::Base_ByteView{data.data(), data.data() + data.size()});
    }
    std::uint32_t U32() { std::uint32_t v = 0; decompressor.Read(v); return v; }
    std::uint16_t U16() { std::uint16_t v = 0; decompressor.Read(v); return v; }
    std::uint64_t U64() { std::uint64_t v = 0; decompressor.Read(v); return v; }
    float F32() { float v = 0; decompressor.Read(v); return v; }
    std::string String()
    {
        // The 16-bit length comes before the characters and has to be read first. These two bytes
        // are the 2 in DecodeChain's offset sums.
        const std::uint16_t length = U16();
        quelt::Base_String s;
        decompressor.ReadString(s, length);
        return std::string(s.begin(), s.end());
    }
    std::uint32_t Compressed(std::uint32_t context)
    {
        std::uint32_t v = 0;
        decompressor.ReadCompressed(v, context);
        return v;
    }
    std::uint64_t BitPosition() const { return decompressor.BitPosition(); }

private:
    U3DRM_Decompressor decompressor;
};

// Group and model nodes share the name and parent list; only a model node carries a resource name
// and visibility after them.
DecodedNode DecodeNode(const DecodedBlock& block)
{
    Reader r(block.data);
    DecodedNode node;
    node.isModel = block.type == 0xFFFFFF22;
    node.name = r.String();
    const std::uint32_t parentCount = r.U32();
    // The cap limits the work that a damaged count can cause.
    for (std::uint32_t i = 0; i < parentCount && i < 100000; ++i) {
        DecodedParent parent;
        parent.name = r.String();
        for (float& value : parent.matrix) {
            value = r.F32();
        }
        node.parents.push_back(parent);
    }
    if (node.isModel) {
        node.resourceName = r.String();
        node.visibility = r.U32();
    }
    return node;
}

DecodedDeclaration DecodeDeclaration(const DecodedBlock& block, std::vector<std::string>& problems)
{
    Reader r(block.data);
    DecodedDeclaration d;
    d.name = r.String();
    d.chainIndex = r.U32();
    d.meshAttributes = r.U32();
    d.faceCount = r.U32();
    d.positionCount = r.U32();
    d.normalCount = r.U32();
    d.diffuseCount = r.U32();
    d.specularCount = r.U32();
    d.texCoordCount = r.U32();
    const std::uint32_t shadingCount = r.U32();
    for (std::uint32_t s = 0; s < shadingCount && s < 1000; ++s) {
        DecodedShadingDescription shading;
        shading.attributes = r.U32();
        const std::uint32_t layers = r.U32();
        for (std::uint32_t l = 0; l < layers && l < 8; ++l) {
            shading.textureCoordDimensions.push_back(r.U32());
        }
        shading.originalShadingId = r.U32();
        d.shadings.push_back(shading);
    }
    d.minimumResolution = r.U32();
    d.maximumResolution = r.U32();
    for (std::uint32_t& q : d.qualityFactors) {
        q = r.U32();
    }
    for (float& q : d.inverseQuantisation) {
        q = r.F32();
    }
    for (float& p : d.resourceParameters) {
        p = r.F32();
    }
    d.boneCount = r.U32();
    // The end position shows whether the reads above used exactly the block's bytes: a block of
    // 100 bytes must end at bit 800. A missing or extra field is caught here even if the values
    // look plausible. The 8ull keeps the product in 64 bits.
    if (r.BitPosition() != 8ull * block.dataSize) {
        problems.push_back("declaration " + d.name + " does not end at its data size");
    }
    return d;
}

// Reads the counts, then the arrays they size, then the faces. One Reader serves the whole block,
// because the compressed indices continue from the state the earlier reads left behind.
DecodedBaseMesh DecodeBaseMesh(const DecodedBlock& block)
{
    Reader r(block.data);
    DecodedBaseMesh m;
    m.name = r.String();
    m.chainIndex = r.U32();
    m.faceCount = r.U32();
    m.positionCount = r.U32();
    m.normalCount = r.U32();
    m.diffuseCount = r.U32();
    m.specularCount = r.U32();
    m.texCoordCount = r.U32();
    auto read3 = [&r](std::vector<std::array<float, 3>>& out, std::uint32_t count) {
        for (std::uint32_t i = 0; i < count; ++i) {
            // A braced list evaluates its elements from left to right, so the components arrive in
            // file order. Function call arguments would not guarantee that.
            out.push_back({r.F32(), r.F32(), r.F32()});
        }
    };
    auto read4 = [&r](std::vector<std::array<float, 4>>& out, std::uint32_t count) {
        for (std::uint32_t i = 0; i < count; ++i) {
            out.push_back({r.F32(), r.F32(), r.F32(), r.F32()});
        }
    };
    read3(m.positions, m.positionCount);
    read3(m.normals, m.normalCount);
    read4(m.diffuseColors, m.diffuseCount);
    read4(m.specularColors, m.specularCount);
    read4(m.texCoords, m.texCoordCount);
    const std::uint32_t base = U3DRM_Decompressor::StaticContextBase;
    m.faces.reserve(m.faceCount);
    for (std::uint32_t f = 0; f < m.faceCount; ++f) {
        DecodedFace face;
        face.shadingId = r.Compressed(U3DRM_Decompressor::ShadingIdContext);
        for (DecodedCorner& c : face.corners) {
            // The context depends on the size of the array being indexed, so 8 positions use base
            // + 8. The counts must therefore match the ones used for writing. An attribute with a
            // count of 0 has no index in the stream, and its field keeps 0.
            c.position = r.Compressed(base + m.positionCount);
            if (m.normalCount) c.normal = r.Compressed(base + m.normalCount);
            if (m.diffuseCount) c.diffuse = r.Compressed(base + m.diffuseCount);
            if (m.specularCount) c.specular = r.Compressed(base + m.specularCount);
            if (m.texCoordCount) c.texCoord = r.Compressed(base + m.texCoordCount);
        }
        m.faces.push_back(face);
    }
    return m;
}

// A modifier chain: header, padding to 4, modifier count, nested blocks filling the data
// exactly; its name equals the first nested block's.
void DecodeChain(const DecodedBlock& chain, DecodedFile& file)
{
    Reader r(chain.data);
    const std::string name = r.String();
    const std::uint32_t chainType = r.U32();
    const std::uint32_t attributes = r.U32();
    if (attributes != 0) {
        file.problems.push_back("chain " + name + " has attributes");
    }
    // The chain's name takes 2 length bytes plus its characters, and type and attributes take 8
    // more. A name of 3 characters ends at 13, so the count sits at 16 after three zero bytes.
    // This holds for attributes of 0, with no bounds in between.
    const std::size_t countAt = Padded(2 + name.size() + 8);
    for (std::size_t p = 2 + name.size() + 8; p < countAt; ++p) {
        if (chain.data[p] != 0) {
            file.problems.push_back("non-zero chain padding in " + name);
        }
    }
    const std::uint32_t modifierCount = LE32(chain.data, countAt);
    // ReadBlocks counts a block's padding as part of it. Chain data that stops at the unpadded end
    // of its last nested block would look cut off, so a copy is filled up with zeros first.
    std::vector<std::uint8_t> padded = chain.data;
    padded.resize(Padded(padded.size()));
    std::vector<DecodedBlock> nested;
    if (!ReadBlocks(padded, countAt + 4, padded.size(), nested, file.problems)) {
        return;
    }
    // The empty test also covers a count of 0 that matches, since front() below needs an element.
    if (nested.size() != modifierCount || nested.empty()) {
        file.problems.push_back("chain " + name + " modifier count does not match its blocks");
        return;
    }
    const DecodedBlock& first = nested.front();
    // The chain type and the first block's type have to agree. Later nested blocks are checked for
    // framing and count but not decoded.
    if (chainType == 0 && (first.type == 0xFFFFFF21 || first.type == 0xFFFFFF22)) {
        DecodedNode node = DecodeNode(first);
        node.chainName = name;
        if (node.name != name) {
            file.problems.push_back("chain " + name + " holds node " + node.name);
        }
        file.nodes.push_back(node);
    } else if (chainType == 1 && first.type == 0xFFFFFF31) {
        DecodedDeclaration d = DecodeDeclaration(first, file.problems);
        d.chainName = name;
        if (d.name != name) {
            file.problems.push_back("chain " + name + " holds declaration " + d.name);
        }
        file.declarations.push_back(d);
    } else {
        file.problems.push_back("unexpected chain " + name);
    }
}

} // namespace

// Returns what could be decoded even after a failure, so callers should look at problems before
// relying on the other fields.
DecodedFile DecodeFile(const std::vector<std::uint8_t>& bytes)
{
    DecodedFile file;
    // A framing error lands here too, so "no blocks" can follow a more exact message.
    if (!ReadBlocks(bytes, 0, bytes.size(), file.blocks, file.problems) || file.blocks.empty()) {
        file.problems.push_back("no blocks");
        return file;
    }
    const DecodedBlock& header = file.blocks.front();
    if (header.type != 0x00443355) {
        file.problems.push_back("first block is not a file header");
        return file;
    }
    Reader r(header.data);
    file.majorVersion = std::int16_t(r.U16());
    file.minorVersion = std::int16_t(r.U16());
    file.profile = r.U32();
    file.declarationSize = r.U32();
    file.fileSize = r.U64();
    file.characterEncoding = r.U32();
    // The units field exists only when this profile bit is set; reading it otherwise would run
    // into whatever follows.
    if (file.profile & 0x8) {
        const std::uint64_t bits = r.U64();
        // Copies the 64 bits unchanged into the double; a cast would convert the integer's value
        // instead.
        std::memcpy(&file.units, &bits, sizeof bits);
        file.hasUnits = true;
    }
    for (std::size_t i = 1; i < file.blocks.size(); ++i) {
        // The reference stays valid during the loop because DecodeChain appends to the other lists
        // of file, not to blocks.
        const DecodedBlock& block = file.blocks[i];
        if (block.type == 0xFFFFFF14) {
            DecodeChain(block, file);
        } else if (block.type == 0xFFFFFF3B) {
            // Blocks of type 0xFFFFFF15 are accepted without decoding and appear in file.blocks
            // alone.
            file.meshes.push_back(DecodeBaseMesh(block));
        } else if (block.type != 0xFFFFFF15) {
            file.problems.push_back("unexpected top-level block type " + std::to_string(block.type));
        }
    }
    return file;
}

} // namespace testing
} // namespace quelt
