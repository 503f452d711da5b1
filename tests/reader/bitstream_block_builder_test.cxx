// The test-side block builders write the layouts that real files have: a corpus file rebuilt
// from its decoded fields is the same file, byte for byte.

#include <U3DRM_Decompressor.hxx>
#include <TestBlockWalker.hxx>
#include <TestBlocks.hxx>
#include <TestFileBuilder.hxx>

#include <gtest/gtest.h>

#include <string>

using quelt::Base_ByteView;
using quelt::Base_String;
using quelt::internal::U3DRM_Decompressor;
using namespace quelt::testing;
namespace types = quelt::testing::TestBlockTypes;

namespace {

// Plain fields of one block's data.
class FieldReader
{
public:
    // The range holds dataSize bytes from the data offset, so padding and metadata stay out of
    // reach. The view's sizes are used as they stand, so the block must lie wholly inside the
    // bytes.
    FieldReader(const std::vector<std::uint8_t>& bytes, const TestBlockView& block)
    {
        m_decoder.SetData(Base_ByteView{bytes.data() + block.dataOffset, bytes.data() + block.dataOffset + block.dataSize});
    }

    // A string is a 16-bit length followed by that many characters with no terminator, so "G"
    // takes three bytes and an empty string takes two.
    std::string String()
    {
        std::uint16_t length = 0;
        m_decoder.Read(length);
        Base_String text;
        m_decoder.ReadString(text, length);
        return std::string(text.begin(), text.end());
    }

    std::uint32_t U32()
    {
        std::uint32_t v = 0;
        m_decoder.Read(v);
        return v;
    }

    float F32()
    {
        float v = 0;
        m_decoder.Read(v);
        return v;
    }

    // Floats are read one by one in stored order, with no count in front: N must match the layout,
    // or every later field is read from the wrong offset.
    template <std::size_t N>
    std::array<float, N> F32s()
    {
        std::array<float, N> v{};
        for (float& f : v) {
            f = F32();
        }
        return v;
    }

private:
    U3DRM_Decompressor m_decoder;
};

// Copies a block without decoding its fields. Data and metadata are taken separately and the
// padding between them is dropped, so the builder has to write it again.
TestBlock RawCopy(const std::vector<std::uint8_t>& bytes, const TestBlockView& block)
{
    TestBlock copy;
    copy.type = block.type;
    copy.data.assign(bytes.begin() + block.dataOffset, bytes.begin() + block.dataOffset + block.dataSize);
    // Metadata begins after the padded data, not right after dataSize bytes; with the plain size,
    // padding bytes would be taken for metadata.
    const std::size_t metadataOffset = block.dataOffset + TestBlockWalker::Padded(block.dataSize);
    copy.metadata.assign(bytes.begin() + metadataOffset, bytes.begin() + metadataOffset + block.metadataSize);
    return copy;
}

// Reads the parent count, then a name and 16 floats for each parent. The reader is taken by
// reference so that the caller goes on at the field after the list; a count of zero gives an empty
// list.
std::vector<TestParent> ReadParents(FieldReader& reader)
{
    std::vector<TestParent> parents(reader.U32());
    for (TestParent& parent : parents) {
        parent.name = reader.String();
        parent.transform = reader.F32s<16>();
    }
    return parents;
}

// Rebuilds a block with the builders from its decoded fields; blocks without a builder are copied.
TestBlock Rebuild(const std::vector<std::uint8_t>& bytes, const TestBlockView& block)
{
    // The reader starts at the first data byte and has no way back, so each case must read its
    // fields in file order.
    FieldReader reader(bytes, block);
    switch (block.type) {
    case types::PriorityUpdate:
        return TestBlocks::PriorityUpdate(reader.U32());
    case types::ModifierChain: {
        // Fields go into locals first because C++ leaves the evaluation order of function
        // arguments open: two reads inside one call could swap their values. A single read in the
        // call, as for a model node's last field, has no such problem.
        const std::string name = reader.String();
        const std::uint32_t chainType = reader.U32();
        const std::uint32_t attributes = reader.U32();
        std::vector<TestBlock> modifiers;
        // The reader stops after the attributes; nested blocks are located by the walker from the
        // whole file's bytes. Each goes through this same function, so a chain inside a chain is
        // rebuilt too.
        for (const TestBlockView& nested : TestBlockWalker::WalkChain(bytes, block)) {
            modifiers.push_back(Rebuild(bytes, nested));
        }
        return TestBlocks::ModifierChain(name, chainType, modifiers, attributes);
    }
    case types::ModelNode: {
        const std::string name = reader.String();
        const std::vector<TestParent> parents = ReadParents(reader);
        const std::string resource = reader.String();
        return TestBlocks::ModelNode(name, parents, resource, reader.U32());
    }
    case types::ShadingModifier: {
        const std::string name = reader.String();
        const std::uint32_t chainIndex = reader.U32();
        const std::uint32_t attributes = reader.U32();
        // Two levels of counts: first the number of lists, then for each list its own length
        // followed by its names. An empty list still takes up its count.
        std::vector<std::vector<std::string>> lists(reader.U32());
        for (std::vector<std::string>& list : lists) {
            list.resize(reader.U32());
            for (std::string& shader : list) {
                shader = reader.String();
            }
        }
        return TestBlocks::ShadingModifier(name, lists, chainIndex, attributes);
    }
    case types::CLODMeshDeclaration: {
        TestMeshDeclaration d;
        d.name = reader.String();
        d.chainIndex = reader.U32();
        d.meshAttributes = reader.U32();
        d.faceCount = reader.U32();
        d.positionCount = reader.U32();
        d.normalCount = reader.U32();
        d.diffuseColorCount = reader.U32();
        d.specularColorCount = reader.U32();
        d.textureCoordCount = reader.U32();
        // Each shading varies in length, since its dimension count sits between its attributes and
        // its original id. The entries can only be read in sequence.
        d.shadings.resize(reader.U32());
        for (TestShadingDescription& shading : d.shadings) {
            shading.attributes = reader.U32();
            shading.textureCoordDimensions.resize(reader.U32());
            for (std::uint32_t& dimension : shading.textureCoordDimensions) {
                dimension = reader.U32();
            }
            shading.originalShadingId = reader.U32();
        }
        d.minimumResolution = reader.U32();
        d.finalMaximumResolution = reader.U32();
        // No count is stored for these factors; the size of the member decides how many words are
        // read.
        for (std::uint32_t& factor : d.qualityFactors) {
            factor = reader.U32();
        }
        d.inverseQuants = reader.F32s<5>();
        d.resourceParameters = reader.F32s<3>();
        d.boneCount = reader.U32();
        return TestBlocks::CLODMeshDeclaration(d);
    }
    case types::LitTextureShader: {
        const std::string name = reader.String();
        const std::uint32_t attributes = reader.U32();
        // The words must be consumed to reach the string behind them. Their values are dropped, so
        // a file that differs from the builder's defaults fails the byte comparison.
        for (int i = 0; i < 6; ++i) {
            reader.U32(); // alpha test, blend, render passes, channels: the builder's defaults
        }
        return TestBlocks::LitTextureShader(name, reader.String(), attributes);
    }
    case types::MaterialResource: {
        const std::string name = reader.String();
        TestMaterial m;
        m.attributes = reader.U32();
        m.ambient = reader.F32s<3>();
        m.diffuse = reader.F32s<3>();
        m.specular = reader.F32s<3>();
        m.emissive = reader.F32s<3>();
        m.reflectivity = reader.F32();
        m.opacity = reader.F32();
        return TestBlocks::MaterialResource(name, m);
    }
    default:
        // For a copied block the comparison checks only framing and padding, not the layout of its
        // fields.
        return RawCopy(bytes, block);
    }
}

TEST(TestBlockBuilder, RebuildsACorpusFileByteForByte)
{
    const std::vector<std::uint8_t> file = LoadCorpusFile("box_base.u3d");
    const std::vector<TestBlockView> blocks = TestBlockWalker::Walk(file);
    ASSERT_GT(blocks.size(), 10u);
    ASSERT_EQ(blocks[0].type, types::FileHeader);

    TestFileBuilder builder;
    // Starts at 1 because the file builder writes the header block itself; adding block 0 would
    // give the file two headers.
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        if (blocks[i].type != types::CLODBaseMeshContinuation) { // rebuilt by the corpus test
            builder.Add(Rebuild(file, blocks[i]));
        } else {
            builder.Add(RawCopy(file, blocks[i]));
        }
    }
    const std::vector<std::uint8_t> rebuilt = builder.Bytes();
    // Equal sizes are required first, so the loop can index both buffers with the same i.
    ASSERT_EQ(rebuilt.size(), file.size());
    for (std::size_t i = 0; i < file.size(); ++i) {
        ASSERT_EQ(rebuilt[i], file[i]) << "first difference at byte " << i;
    }
}

TEST(TestBlockBuilder, ChainsWithBoundsAndWrongSizes)
{
    TestBlock node = TestBlocks::GroupNode("G", {TestParent{"", Translation(1, 2, 3)}});
    // Five bytes is not a multiple of four, so finding the next block depends on the metadata
    // being padded as well.
    node.metadata = {1, 2, 3, 4, 5};
    TestBlock odd = TestBlockBuilder().U8(7).Build(types::ViewNode);
    // Only the size written in the block header changes; the block still carries its single data
    // byte.
    odd.declaredDataSize = 1000; // runs past the chain's end
    const TestBlock chain = TestBlocks::ModifierChain(
        "G", 0, {node, odd}, 3, {0, 0, 0, 1, -1, -1, -1, 1, 1, 1});

    // name (2 + 1), type, attributes, 10 floats = 51 bytes, padded to 52, then the count
    ASSERT_GE(chain.data.size(), 56u);
    // The sum is 3 + 4 + 4 + 40 = 51. The count occupies bytes 52 to 55, hence the minimum of 56
    // checked before it is read.
    EXPECT_EQ(TestBlockWalker::U32At(chain.data, 52), 2u);

    TestFileBuilder file;
    file.Add(chain);
    const std::vector<std::uint8_t> bytes = file.Bytes();
    // The header block's type and two size words fill the first 12 bytes, so offsets into its data
    // are written as 12 plus the field's position.
    EXPECT_EQ(TestBlockWalker::U32At(bytes, 12 + 8), 36u);             // declaration size
    EXPECT_EQ(TestBlockWalker::U32At(bytes, 12 + 12), bytes.size());   // file size
    const std::vector<TestBlockView> top = TestBlockWalker::Walk(bytes);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[1].dataSize, chain.data.size());
    const std::vector<TestBlockView> nested = TestBlockWalker::WalkChain(bytes, top[1]);
    ASSERT_EQ(nested.size(), 2u);
    EXPECT_EQ(nested[0].type, types::GroupNode);
    EXPECT_EQ(nested[0].metadataSize, 5u);
    // The walker reports the declared size even where the chain ends sooner, so a view's dataSize
    // need not match the bytes present.
    EXPECT_EQ(nested[1].dataSize, 1000u);
    EXPECT_EQ(nested[0].end, nested[1].offset);
}

TEST(TestBlockBuilder, RefusesLayoutsThatHaveNoCode)
{
    TestBaseMesh mesh;
    mesh.name = "M";
    mesh.positions = {{0, 0, 0}, {1, 0, 0}};
    TestBaseMesh::Face face;
    face.corners[1].position = 1;
    // With two positions the valid indices are 0 and 1, so 2 is the first one out of range.
    face.corners[2].position = 2; // position 2 of 2
    mesh.faces.push_back(face);
    EXPECT_THROW(TestBlocks::CLODBaseMeshContinuation(mesh), std::invalid_argument);
    // The length field has 16 bits and holds at most 65535, so 70000 characters cannot be
    // expressed.
    EXPECT_THROW(TestBlockBuilder().String(std::string(70000, 'n')), std::invalid_argument);

    // No positions: the position indices are not written (the reader's empty context gives 0).
    mesh.positions.clear();
    // The old indices 1 and 2 would point into the now empty list. The face itself stays, so there
    // are still corners to decode.
    mesh.faces[0].corners = {};
    const TestBlock block = TestBlocks::CLODBaseMeshContinuation(mesh);
    U3DRM_Decompressor decoder;
    decoder.SetData(Base_ByteView{block.data.data(), block.data.data() + block.data.size()});
    std::uint16_t nameLength = 0;
    decoder.Read(nameLength);
    Base_String name;
    decoder.ReadString(name, nameLength);
    EXPECT_EQ(name, "M");
    std::uint32_t value = 0;
    // Each read overwrites the last, so the check after the loop covers only the seventh word.
    for (int i = 0; i < 7; ++i) { // chain index and counts
        decoder.Read(value);
    }
    EXPECT_EQ(value, 0u);
    decoder.ReadCompressed(value, 1);
    EXPECT_EQ(value, 0u);
    // One read per corner, matching the builder's omission: each must give 0 although nothing was
    // written for it.
    for (int corner = 0; corner < 3; ++corner) {
        decoder.ReadCompressed(value, 1024);
        EXPECT_EQ(value, 0u);
    }
}

} // namespace
