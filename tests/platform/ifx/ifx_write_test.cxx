/*
 * Writes scenes to files and checks the result in two ways: by decoding the file and comparing
 * nodes, declarations and meshes with the source, and by comparing bytes with a layout put
 * together in the test. WriteAndDecode is the usual path, from TestScene::WriteTo through the file
 * on disk to a DecodedFile, and ExpectSameMesh compares a decoded mesh with its MeshData. For the
 * byte comparisons, Expected builds the plain blocks and an IFXBitStreamEncoder, fed field by
 * field, builds the coded ones. Other tests cover refused scenes, which must leave no output,
 * progress reports and the palette mask.
 */
#include <IFXBitStreamEncoder.hxx>
#include <IFXMemory.hxx>

#include "TestScene.hxx"
#include "TestDecoder.hxx"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <numeric>
#include <vector>

using quelt::testing::MeshData;
using quelt::testing::OutputPath;
using quelt::testing::Ref;
using quelt::testing::TestScene;

namespace {

// Maps (1, 0, 0) to (tx, 1 + ty, tz): Placement(1, 2, 3) moves it to (1, 3, 3). The rotation makes
// the matrix unsymmetric, so a transposed one would not compare equal.
IFXMatrix4x4 Placement(float tx, float ty, float tz)
{
    // A rotation of 90 degrees about z, then a translation.
    IFXMatrix4x4 m;
    // Just the elements that differ from the default matrix are set here; the others keep what the
    // constructor gave them.
    m[0] = 0; m[1] = 1; m[4] = -1; m[5] = 0;
    m[12] = tx; m[13] = ty; m[14] = tz;
    return m;
}

// The decoder returns matrices as arrays of 16 floats, so the source matrix is brought into the
// same form and compared element by element, without tolerance.
std::array<float, 16> Elements(const IFXMatrix4x4& m)
{
    std::array<float, 16> e{};
    for (std::size_t i = 0; i < 16; ++i) {
        e[i] = m[i];
    }
    return e;
}

MeshData Tetrahedron()
{
    MeshData data;
    // 0.1f has no short binary form, so it comes back equal only if all its bits are kept.
    data.positions = {{0, 0, 0}, {1.5f, -2.25f, 0.1f}, {0, 1, 0}, {0, 0, 1}};
    data.faces = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
    // The last normal is slightly shorter than one (its squares add up to about 0.9988), so
    // writing must pass normals through and not rescale them.
    data.normals = {{0, 0, -1}, {0, -1, 0}, {-1, 0, 0}, {0.577f, 0.577f, 0.577f}};
    data.normalFaces = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
    return data;
}

// Uses EXPECT, not ASSERT, because ASSERT cannot be used in a function that returns a value. After
// a failure the caller still gets whatever was decoded and needs its own ASSERTs before indexing
// into it.
quelt::testing::DecodedFile WriteAndDecode(TestScene& scene, const std::string& fileName)
{
    const std::string path = OutputPath(fileName);
    EXPECT_EQ(scene.WriteTo(path), IFX_OK);
    const std::vector<std::uint8_t> bytes = quelt::testing::LoadFileBytes(path);
    quelt::testing::DecodedFile file = quelt::testing::DecodeFile(bytes);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(file.problems.empty()) << file.problems.front();
    // The size stated inside the file must equal the number of bytes on disk.
    EXPECT_EQ(file.fileSize, bytes.size());
    return file;
}

// Returns the first node of that name, or null. The pointer leads into file.nodes, so the
// DecodedFile must outlive it.
const quelt::testing::DecodedNode* FindNode(const quelt::testing::DecodedFile& file, const std::string& name)
{
    for (const quelt::testing::DecodedNode& node : file.nodes) {
        if (node.name == name) {
            return &node;
        }
    }
    return nullptr;
}

// Every face, position, normal and colour of the decoded mesh is the source's.
void ExpectSameMesh(const quelt::testing::DecodedBaseMesh& m, const MeshData& data)
{
    // The counts are settled first with ASSERT, because the loops below run over the source sizes
    // and index the decoded arrays with them.
    ASSERT_EQ(m.positionCount, data.positions.size());
    ASSERT_EQ(m.faceCount, data.faces.size());
    ASSERT_EQ(m.normalCount, data.normals.size());
    for (std::size_t i = 0; i < data.positions.size(); ++i) {
        const std::array<float, 3> expected{data.positions[i].x, data.positions[i].y, data.positions[i].z};
        // ASSERT inside the loops stops at the first difference, so that a shifted array does not
        // print one failure per element.
        ASSERT_EQ(m.positions[i], expected) << i;
    }
    for (std::size_t i = 0; i < data.normals.size(); ++i) {
        const std::array<float, 3> expected{data.normals[i].x, data.normals[i].y, data.normals[i].z};
        ASSERT_EQ(m.normals[i], expected) << i;
    }
    // MeshData carries one colour for the whole mesh, so a coloured mesh has one diffuse entry and
    // the corners refer to index 0.
    ASSERT_EQ(m.diffuseCount, data.hasColor ? 1u : 0u);
    if (data.hasColor) {
        const std::array<float, 4> expected{data.color.x, data.color.y, data.color.z, data.color.w};
        EXPECT_EQ(m.diffuseColors[0], expected);
    }
    for (std::size_t f = 0; f < data.faces.size(); ++f) {
        const quelt::testing::DecodedFace& face = m.faces[f];
        ASSERT_EQ(face.shadingId, 0u);
        const std::uint32_t positions[3] = {data.faces[f].a, data.faces[f].b, data.faces[f].c};
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(face.corners[k].position, positions[k]) << f;
            ASSERT_EQ(face.corners[k].diffuse, 0u);
        }
        // Without normals the source has no normal faces to index, so the corner normals are
        // compared only when there are some.
        if (!data.normals.empty()) {
            const std::uint32_t normals[3] = {data.normalFaces[f].a, data.normalFaces[f].b, data.normalFaces[f].c};
            for (int k = 0; k < 3; ++k) {
                ASSERT_EQ(face.corners[k].normal, normals[k]) << f;
            }
        }
    }
}

} // namespace

TEST(IFXWriteManager, WritesAGroupAndAColouredModelThatReadBack)
{
    const std::size_t blocksBefore = IFXLiveBlockCount();
    MeshData data = Tetrahedron();
    data.hasColor = true;
    data.color = IFXVector4(0.25f, 0.5f, 0.75f, 1.0f);
    {
        TestScene scene;
        // The name ends in a character of two UTF-8 bytes, to show that names go into the file and
        // come back with the same bytes.
        IFXNode* group = scene.AddGroup("Assembly \xC3\xA9", nullptr, Placement(1, 2, 3));
        Ref<IFXAuthorCLODMesh> mesh;
        quelt::testing::NewMesh(data, mesh);
        scene.AddModel("TriangleSet_Box", group, mesh.Get());
        const quelt::testing::DecodedFile file = WriteAndDecode(scene, "ifx_group_and_model.u3d");

        EXPECT_EQ(file.majorVersion, 0);
        EXPECT_EQ(file.minorVersion, 0);
        EXPECT_EQ(file.profile, 0u);
        EXPECT_EQ(file.declarationSize, 36u);
        EXPECT_EQ(file.characterEncoding, 106u);
        EXPECT_FALSE(file.hasUnits);

        // The order of the blocks is part of the test: the header, a priority block, one chain
        // each for the group, the model and the mesh declaration, a second priority block, then
        // the mesh data.
        const std::uint32_t expectedTypes[] = {0x00443355, 0xFFFFFF15, 0xFFFFFF14, 0xFFFFFF14,
                                               0xFFFFFF14, 0xFFFFFF15, 0xFFFFFF3B};
        ASSERT_EQ(file.blocks.size(), 7u);
        for (std::size_t i = 0; i < 7; ++i) {
            EXPECT_EQ(file.blocks[i].type, expectedTypes[i]) << i;
        }
        EXPECT_EQ(file.blocks[1].data, (std::vector<std::uint8_t>{0, 0, 0, 0}));
        // Little-endian 256. The first priority block held 0, so the mesh data comes at a higher
        // priority number than the nodes and the declaration.
        EXPECT_EQ(file.blocks[5].data, (std::vector<std::uint8_t>{0, 1, 0, 0}));

        ASSERT_EQ(file.nodes.size(), 2u);
        const quelt::testing::DecodedNode& groupNode = file.nodes[0];
        EXPECT_FALSE(groupNode.isModel);
        EXPECT_EQ(groupNode.name, "Assembly \xC3\xA9");
        ASSERT_EQ(groupNode.parents.size(), 1u);
        EXPECT_EQ(groupNode.parents[0].name, ""); // the world
        EXPECT_EQ(groupNode.parents[0].matrix, Elements(Placement(1, 2, 3)));
        const quelt::testing::DecodedNode& model = file.nodes[1];
        EXPECT_TRUE(model.isModel);
        EXPECT_EQ(model.name, "TriangleSet_Box");
        ASSERT_EQ(model.parents.size(), 1u);
        EXPECT_EQ(model.parents[0].name, "Assembly \xC3\xA9");
        // The model was added without a matrix, so the default one is written.
        EXPECT_EQ(model.parents[0].matrix, Elements(IFXMatrix4x4()));
        // The node refers to its mesh by name; the declaration and the mesh data checked below
        // must carry the same name for a reader to join them.
        EXPECT_EQ(model.resourceName, "TriangleSet_Box");
        EXPECT_EQ(model.visibility, 1u);

        ASSERT_EQ(file.declarations.size(), 1u);
        const quelt::testing::DecodedDeclaration& d = file.declarations[0];
        EXPECT_EQ(d.name, "TriangleSet_Box");
        EXPECT_EQ(d.chainIndex, 0u);
        EXPECT_EQ(d.meshAttributes, 0u);
        EXPECT_EQ(d.faceCount, 4u);
        EXPECT_EQ(d.positionCount, 4u);
        EXPECT_EQ(d.normalCount, 4u);
        EXPECT_EQ(d.diffuseCount, 1u);
        EXPECT_EQ(d.specularCount, 0u);
        EXPECT_EQ(d.texCoordCount, 0u);
        ASSERT_EQ(d.shadings.size(), 1u);
        EXPECT_EQ(d.shadings[0].attributes, 1u); // per-vertex diffuse colours
        EXPECT_TRUE(d.shadings[0].textureCoordDimensions.empty());
        // Both resolutions equal the number of positions, so the mesh is stored at a single level
        // of detail.
        EXPECT_EQ(d.minimumResolution, 4u);
        EXPECT_EQ(d.maximumResolution, 4u);
        // These values and the three resource parameters below match the defaults of
        // IFXAuthorGeomCompileParams.
        EXPECT_EQ(d.qualityFactors, (std::array<std::uint32_t, 3>{1000, 1000, 1000}));
        EXPECT_EQ(d.resourceParameters, (std::array<float, 3>{0.9f, 0.5f, 0.985f}));
        EXPECT_EQ(d.boneCount, 0u);

        ASSERT_EQ(file.meshes.size(), 1u);
        EXPECT_EQ(file.meshes[0].name, "TriangleSet_Box");
        ExpectSameMesh(file.meshes[0], data);
    }
    EXPECT_EQ(IFXLiveBlockCount(), blocksBefore);
}

// The palette order here is Child, Top, Left, Right, so writing the entries as they stand would
// put the child before its parents. The writer has to sort by the links instead.
TEST(IFXWriteManager, WritesEveryParentBeforeItsChildren)
{
    TestScene scene;
    // The child is entered first and attached to parents made after it; one parent has two.
    Ref<IFXNode> child;
    ASSERT_EQ(IFXComponentRegistry::CreateComponent(CID_CIFXGroup, IID_IFXNode, child.Out()), IFX_OK);
    std::uint32_t id = 0;
    // Entered by hand, since AddGroup with a null parent would hang the node under the world as
    // well.
    ASSERT_EQ(scene.nodes->Add(quelt::testing::Wide("Child"), &id), IFX_OK);
    ASSERT_EQ(scene.nodes->SetEntryObject(id, child.Get()), IFX_OK);
    IFXNode* top = scene.AddGroup("Top", nullptr, Placement(0, 0, 5));
    IFXNode* left = scene.AddGroup("Left", top, Placement(-1, 0, 0));
    IFXNode* right = scene.AddGroup("Right", top);
    // One matrix is set before its parent is attached and the other afterwards; both must end up
    // with the right parent in the file.
    ASSERT_EQ(child->SetMatrix(0, Placement(7, 0, 0)), IFX_OK);
    ASSERT_EQ(child->AddParent(right), IFX_OK);
    ASSERT_EQ(child->AddParent(left), IFX_OK);
    ASSERT_EQ(child->SetMatrix(1, Placement(0, 7, 0)), IFX_OK);

    const quelt::testing::DecodedFile file = WriteAndDecode(scene, "ifx_parents_first.u3d");
    ASSERT_EQ(file.nodes.size(), 4u);
    std::vector<std::string> written;
    for (const quelt::testing::DecodedNode& node : file.nodes) {
        for (const quelt::testing::DecodedParent& parent : node.parents) {
            // The world has the empty name and is not written as a node of its own, so it cannot
            // be found among the written names.
            if (!parent.name.empty()) {
                EXPECT_NE(std::find(written.begin(), written.end(), parent.name), written.end())
                    << node.name << " before its parent " << parent.name;
            }
        }
        // Added after the node's own parents were checked, so a node that named itself as parent
        // would fail too.
        written.push_back(node.name);
    }
    const quelt::testing::DecodedNode* c = FindNode(file, "Child");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->parents.size(), 2u);
    // Right comes before Left although Left is older in the palette: the file keeps the order in
    // which the parents were attached.
    EXPECT_EQ(c->parents[0].name, "Right");
    EXPECT_EQ(c->parents[0].matrix, Elements(Placement(7, 0, 0)));
    EXPECT_EQ(c->parents[1].name, "Left");
    EXPECT_EQ(c->parents[1].matrix, Elements(Placement(0, 7, 0)));
    EXPECT_EQ(FindNode(file, "Left")->parents[0].matrix, Elements(Placement(-1, 0, 0)));
}

TEST(IFXWriteManager, WritesAMeshWithoutNormalsWithTheExcludeNormalsBit)
{
    TestScene scene;
    MeshData data = Tetrahedron();
    data.normals.clear();
    data.normalFaces.clear();
    // Clearing the arrays is not enough, because NewMesh would then generate one normal per face.
    data.generateNormals = false;
    Ref<IFXAuthorCLODMesh> mesh;
    quelt::testing::NewMesh(data, mesh);
    scene.AddModel("Bare", nullptr, mesh.Get());
    const quelt::testing::DecodedFile file = WriteAndDecode(scene, "ifx_no_normals.u3d");
    ASSERT_EQ(file.declarations.size(), 1u);
    // Bit 1 tells a reader that the corners carry no normal index. The shading attributes stay 0
    // as the mesh has no colours either.
    EXPECT_EQ(file.declarations[0].meshAttributes, 1u);
    EXPECT_EQ(file.declarations[0].normalCount, 0u);
    EXPECT_EQ(file.declarations[0].shadings[0].attributes, 0u);
    ASSERT_EQ(file.meshes.size(), 1u);
    ExpectSameMesh(file.meshes[0], data);
}

TEST(IFXWriteManager, WritesLargeMeshesWithStaticAndPlainIndices)
{
    // 8,000 triangles index 4,141 positions through static contexts; 100,000 triangles index
    // 50,451 positions, past the static contexts, as plain 32-bit values.
    const std::uint32_t sizes[][2] = {{69, 58}, {250, 200}};
    TestScene scene;
    // The sources are kept until the file is decoded, so that each mesh can be compared with its
    // own data at the end.
    std::vector<MeshData> meshes;
    for (const auto& size : sizes) {
        // A grid of w by h cells has (w + 1) * (h + 1) positions and 2 * w * h triangles: 250 by
        // 200 gives 251 * 201 = 50,451 positions and 100,000 triangles.
        meshes.push_back(quelt::testing::Grid(size[0], size[1]));
        Ref<IFXAuthorCLODMesh> mesh;
        quelt::testing::NewMesh(meshes.back(), mesh);
        // Both models ask for the name "Grid", so the second is renamed Grid_1; the checks below
        // see that its node, its resource reference and its mesh agree on the new name.
        scene.AddModel("Grid", nullptr, mesh.Get());
    }
    const quelt::testing::DecodedFile file = WriteAndDecode(scene, "ifx_large_meshes.u3d");
    ASSERT_EQ(file.meshes.size(), 2u);
    EXPECT_EQ(file.meshes[0].name, "Grid");
    EXPECT_EQ(file.meshes[1].name, "Grid_1");
    EXPECT_EQ(file.meshes[1].faceCount, 100000u);
    EXPECT_EQ(FindNode(file, "Grid_1")->resourceName, "Grid_1");
    for (std::size_t i = 0; i < 2; ++i) {
        ExpectSameMesh(file.meshes[i], meshes[i]);
    }
}

// Records what a write tells its progress.
class RecordedProgress final : public IFXWriteProgress
{
public:
    // Each call is kept, so a write that announced its units twice would leave two entries and
    // fail the comparison.
    void WriteStarted(std::uint64_t unitCount) override { starts.push_back(unitCount); }
    void UnitsDone(std::uint64_t unitCount) override
    {
        // Enforces the order of the calls: the total has to be known before any part of it is
        // reported as done.
        EXPECT_FALSE(starts.empty()) << "units done before the write announced them";
        reports.push_back(unitCount);
    }

    std::vector<std::uint64_t> starts;
    std::vector<std::uint64_t> reports;
};

TEST(IFXWriteManager, TellsItsProgressOfBlocksAndRunsOfFacesAndWritesTheSameFile)
{
    TestScene scene;
    IFXNode* group = scene.AddGroup("G", nullptr);
    Ref<IFXAuthorCLODMesh> large;
    Ref<IFXAuthorCLODMesh> small;
    quelt::testing::NewMesh(quelt::testing::Grid(150, 100), large);
    quelt::testing::NewMesh(Tetrahedron(), small);
    scene.AddModel("Large", group, large.Get());
    scene.AddModel("Small", group, small.Get());

    const std::string quietPath = OutputPath("ifx_progress_quiet.u3d");
    const std::string toldPath = OutputPath("ifx_progress_told.u3d");
    // The same scene is written with and without a listener; reporting progress must not change a
    // single byte, nor may the first write disturb the second.
    ASSERT_EQ(scene.WriteTo(quietPath), IFX_OK);
    RecordedProgress progress;
    ASSERT_EQ(scene.WriteTo(toldPath, &progress), IFX_OK);
    EXPECT_EQ(quelt::testing::LoadFileBytes(toldPath), quelt::testing::LoadFileBytes(quietPath));

    // Three node blocks; per mesh its declaration, its continuation and its faces.
    const std::uint64_t units = 3 + 2 * 2 + 30000 + 4;
    // Three node blocks, two further blocks for each of the two meshes, 30,000 faces in the large
    // mesh and 4 in the small one make 30,011 units, announced in one call.
    EXPECT_EQ(progress.starts, std::vector<std::uint64_t>{units});
    // The start value is a 64-bit zero because accumulate adds in the type of its start value. The
    // reports are increments, not running totals, and must add up to the announced number exactly.
    EXPECT_EQ(std::accumulate(progress.reports.begin(), progress.reports.end(), std::uint64_t(0)), units);
    // The large mesh's faces are told in several runs, never one by one: at most a few dozen calls.
    EXPECT_GE(progress.reports.size(), 8u);
    EXPECT_LT(progress.reports.size(), 40u);
    // No single report may cover all faces of the large mesh, otherwise a listener would see no
    // movement while it is being encoded.
    EXPECT_LT(*std::max_element(progress.reports.begin(), progress.reports.end()), 30000u);
    // The last continuation block is done only once it went to the file.
    EXPECT_EQ(progress.reports.back(), 1u);

    // A write that is refused tells nothing: the scene is checked before the units are announced.
    TestScene refused;
    // A name's length is stored in 16 bits, so 70,000 bytes cannot be written.
    refused.AddGroup(std::string(70000, 'n'), nullptr);
    RecordedProgress none;
    EXPECT_EQ(refused.WriteTo(OutputPath("ifx_progress_refused.u3d"), &none), IFX_E_NAME_TOO_LONG);
    EXPECT_TRUE(none.starts.empty());
    EXPECT_TRUE(none.reports.empty());
}

TEST(IFXWriteManager, WritesTheUnitsFactorOnlyWithItsProfileBit)
{
    // The scene gets the same units factor both times; profile bit 8 alone decides whether it
    // reaches the file.
    for (const std::uint32_t profile : {0u, 8u}) {
        TestScene scene(profile, 0.0254);
        scene.AddGroup("G", nullptr);
        const quelt::testing::DecodedFile file = WriteAndDecode(scene, "ifx_units_" + std::to_string(profile) + ".u3d");
        EXPECT_EQ(file.profile, profile);
        EXPECT_EQ(file.hasUnits, profile == 8u);
        // The factor is a double of 8 bytes, so the data grows from 24 to 32 bytes. The
        // declaration size includes the 12-byte block head, which gives 36 and 44.
        EXPECT_EQ(file.blocks[0].dataSize, profile == 8u ? 32u : 24u);
        EXPECT_EQ(file.declarationSize, profile == 8u ? 44u : 36u);
        if (file.hasUnits) {
            EXPECT_EQ(file.units, 0.0254);
        }
    }
}

namespace {

// Builds the expected bytes without using the writer, so an error in the writer cannot repeat
// itself here. Numbers are taken apart by shifts and come out little-endian on any machine.
struct Expected
{
    std::vector<std::uint8_t> bytes;
    void U32(std::uint32_t v) { for (int i = 0; i < 4; ++i) bytes.push_back(std::uint8_t(v >> (8 * i))); }
    void U16(std::uint16_t v) { bytes.push_back(std::uint8_t(v)); bytes.push_back(std::uint8_t(v >> 8)); }
    void F32(float f) { std::uint32_t v; std::memcpy(&v, &f, 4); U32(v); }
    // Strings are a 16-bit count of bytes followed by the bytes, with no terminator: "G" takes 3
    // bytes and the empty name 2.
    void Text(const std::string& s) { U16(std::uint16_t(s.size())); bytes.insert(bytes.end(), s.begin(), s.end()); }
    // Pads to a multiple of four counted from the start of this buffer. That also holds in the
    // finished file, because each buffer is placed at an offset that is itself a multiple of four.
    void Pad() { while (bytes.size() % 4) bytes.push_back(0); }
    // The size is passed separately because it can be smaller than the data: the encoder returns
    // padded bytes along with the size to state. Padding added here is not counted either.
    void Block(std::uint32_t type, const Expected& data, std::size_t dataSize)
    {
        U32(type); U32(std::uint32_t(dataSize)); U32(0);
        bytes.insert(bytes.end(), data.bytes.begin(), data.bytes.end());
        Pad();
    }
    // For data built by hand the stated size is the buffer before padding. In a chain, the padding
    // of the nested block is already inside the buffer and so counts as chain data.
    void Block(std::uint32_t type, const Expected& data) { Block(type, data, data.bytes.size()); }
};

// A chain of one nested block, laid out by hand.
Expected Chain(const std::string& name, std::uint32_t chainType, std::uint32_t nestedType, const Expected& nested)
{
    Expected chain;
    chain.Text(name);
    chain.U32(chainType);
    chain.U32(0);
    // The head's length depends on the name, so it is padded before the count follows: "G" gives 3
    // + 4 + 4 = 11 bytes, padded to 12, and "Mesh" gives 14, padded to 16.
    chain.Pad();
    chain.U32(1);
    chain.Block(nestedType, nested);
    return chain;
}

} // namespace

TEST(IFXWriteManager, LaysOutASmallFileByteForByte)
{
    TestScene scene;
    // The scene is kept as small as it can be, with one group, one model and one triangle, so that
    // each byte can be accounted for by hand.
    IFXNode* group = scene.AddGroup("G", nullptr, Placement(1, 2, 3));
    MeshData data;
    data.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    data.faces = {{0, 1, 2}};
    data.normals = {{0, 0, 1}};
    data.normalFaces = {{0, 0, 0}};
    data.hasColor = true;
    data.color = IFXVector4(1, 0.5f, 0, 1);
    Ref<IFXAuthorCLODMesh> mesh;
    quelt::testing::NewMesh(data, mesh);
    scene.AddModel("Mesh", group, mesh.Get());
    const std::string path = OutputPath("ifx_byte_layout.u3d");
    ASSERT_EQ(scene.WriteTo(path), IFX_OK);
    const std::vector<std::uint8_t> actual = quelt::testing::LoadFileBytes(path);

    Expected groupNode;
    groupNode.Text("G");
    groupNode.U32(1);
    // The parent is the world, written as an empty name. The group's data comes to 3 + 4 + 2 + 64
    // = 73 bytes, an odd length that exercises the padding.
    groupNode.Text("");
    for (float v : Elements(Placement(1, 2, 3))) groupNode.F32(v);
    Expected modelNode;
    modelNode.Text("Mesh");
    modelNode.U32(1);
    modelNode.Text("G");
    for (float v : Elements(IFXMatrix4x4())) modelNode.F32(v);
    modelNode.Text("Mesh");
    modelNode.U32(1);
    Expected declaration;
    declaration.Text("Mesh");
    // After the chain index and the mesh attributes come the counts in order: 1 face, 3 positions,
    // 1 normal, 1 diffuse colour, no specular colours, no texture coordinates, 1 shading.
    for (std::uint32_t v : {0u, 0u, 1u, 3u, 1u, 1u, 0u, 0u, 1u}) declaration.U32(v);
    for (std::uint32_t v : {1u, 0u, 0u}) declaration.U32(v); // diffuse colours, no layers, id 0
    // With one face and three positions, the two leading values show that the resolutions follow
    // the positions and not the faces.
    for (std::uint32_t v : {3u, 3u, 1000u, 1000u, 1000u}) declaration.U32(v);
    // 1/16384 is a power of two and therefore exact as a float, so the expected bytes do not
    // depend on rounding.
    for (int i = 0; i < 5; ++i) declaration.F32(1.0f / 16384.0f);
    for (float v : {0.9f, 0.5f, 0.985f}) declaration.F32(v);
    declaration.U32(0);

    // The continuation's data as the encoder codes it, field by field.
    IFXBitStreamEncoder encoder;
    // The calls must follow the order of the file format. The encoder carries its state from one
    // value to the next, so a swapped pair would change the bytes after it as well.
    encoder.WriteString("Mesh");
    for (std::uint32_t v : {0u, 1u, 3u, 1u, 1u, 0u, 0u}) encoder.WriteU32(v);
    for (const IFXVector3& p : data.positions) { encoder.WriteF32(p.x); encoder.WriteF32(p.y); encoder.WriteF32(p.z); }
    for (float v : {0.0f, 0.0f, 1.0f}) encoder.WriteF32(v);
    for (float v : {1.0f, 0.5f, 0.0f, 1.0f}) encoder.WriteF32(v);
    // The shading id of the face comes first and has no 1024 added to its context. There is one
    // shading, so the id is 0.
    encoder.WriteCompressedU32(1, 0);
    for (std::uint32_t corner : {0u, 1u, 2u}) {
        // An index into an array of n entries is coded with context 1024 + n: three positions give
        // 1027, while the single normal and the single colour give 1025 with index 0.
        encoder.WriteCompressedU32(1024 + 3, corner);
        encoder.WriteCompressedU32(1024 + 1, 0);
        encoder.WriteCompressedU32(1024 + 1, 0);
    }
    std::size_t meshSize = 0;
    // Finish yields two things: the padded bytes and, through meshSize, the size to state in the
    // block head.
    const std::vector<std::uint8_t> meshData = encoder.Finish(meshSize);

    Expected body;
    Expected priority0, priority256;
    priority0.U32(0);
    priority256.U32(256);
    body.Block(0xFFFFFF15, priority0);
    body.Block(0xFFFFFF14, Chain("G", 0, 0xFFFFFF21, groupNode));
    body.Block(0xFFFFFF14, Chain("Mesh", 0, 0xFFFFFF22, modelNode));
    body.Block(0xFFFFFF14, Chain("Mesh", 1, 0xFFFFFF31, declaration));
    body.Block(0xFFFFFF15, priority256);
    Expected continuation;
    continuation.bytes = meshData;
    body.Block(0xFFFFFF3B, continuation, meshSize);

    Expected header;
    header.U16(0);
    header.U16(0);
    header.U32(0);
    header.U32(36);
    // The header states the size of the whole file, its own block included: 12 bytes of head and
    // 24 of data, then the body.
    const std::uint64_t fileSize = 36 + body.bytes.size();
    header.U32(std::uint32_t(fileSize));
    // The size is a 64-bit number written as two halves, the lower one first; the upper half is
    // zero for a file this small.
    header.U32(std::uint32_t(fileSize >> 32));
    header.U32(106);
    Expected file;
    file.Block(0x00443355, header);
    file.bytes.insert(file.bytes.end(), body.bytes.begin(), body.bytes.end());

    // Lengths first, so that the loop cannot run past the expected bytes. It then names the offset
    // of the first difference, which a comparison of whole vectors would not.
    ASSERT_EQ(actual.size(), file.bytes.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        ASSERT_EQ(actual[i], file.bytes[i]) << "at byte " << i;
    }
    // The coded part ends with the writers' customary zero tail after the flushed bits.
    EXPECT_GT(meshSize, 2 + 4 + 24 + 36 + 12 + 16 + 6);
}

TEST(IFXWriteManager, AnswersFailureForFilesItCannotWrite)
{
    // The failed writes are inside the counted block, so an error path that kept a buffer or a
    // manager alive would be noticed.
    const std::size_t blocksBefore = IFXLiveBlockCount();
    {
        TestScene scene;
        scene.AddGroup("G", nullptr);
        EXPECT_EQ(scene.WriteTo(OutputPath("no-such-directory/ifx.u3d")), IFX_E_FILE_OPEN);
        // A full disk shows when the written blocks are flushed.
        std::ifstream full("/dev/full");
        // The device does not exist on every platform; without it this case is skipped and the
        // rest of the test still runs.
        if (full.good()) {
            EXPECT_EQ(scene.WriteTo("/dev/full"), IFX_E_FILE_WRITE);
        }
        // Writing twice to one path truncates: the same bytes again.
        const std::string path = OutputPath("ifx_twice.u3d");
        // The second write goes over a file that already has content, so leftovers or appended
        // bytes would make the comparison fail.
        ASSERT_EQ(scene.WriteTo(path), IFX_OK);
        const std::vector<std::uint8_t> first = quelt::testing::LoadFileBytes(path);
        ASSERT_EQ(scene.WriteTo(path), IFX_OK);
        EXPECT_EQ(quelt::testing::LoadFileBytes(path), first);
    }
    EXPECT_EQ(IFXLiveBlockCount(), blocksBefore);
}

TEST(IFXStdio, ReleasingTheBufferClosesItsFile)
{
    ASSERT_EQ(IFXComponentRegistry::Start(), IFX_OK);
    const std::string path = OutputPath("ifx_buffer.bin");
    {
        Ref<IFXWriteBuffer> buffer;
        // A second interface of the same buffer object. The object lives until both references are
        // released, and the order in which that happens must not matter for closing the file.
        Ref<IFXStdio> stdio;
        ASSERT_EQ(IFXComponentRegistry::CreateComponent(CID_CIFXStdioWriteBufferX, IID_IFXWriteBuffer, buffer.Out()), IFX_OK);
        ASSERT_EQ(buffer->QueryInterface(IID_IFXStdio, stdio.Out()), IFX_OK);
        // Widens byte by byte, which gives the right characters for ASCII paths.
        const std::wstring widePath(path.begin(), path.end());
        ASSERT_EQ(stdio->Open(widePath.c_str()), IFX_OK);
        // Opening again must be refused, not silently replace the file that is already in use.
        EXPECT_EQ(stdio->Open(widePath.c_str()), IFX_E_FILE_ALREADY_OPEN);
        // There is no Close call: the three bytes must reach the disk through the release at the
        // end of the block, before the file is read back.
        EXPECT_EQ(buffer->Write("U3D", 3), IFX_OK);
    }
    EXPECT_EQ(quelt::testing::LoadFileBytes(path), (std::vector<std::uint8_t>{'U', '3', 'D'}));
    ASSERT_EQ(IFXComponentRegistry::Stop(), IFX_OK);
}

TEST(IFXWriteManager, RefusesScenesItCannotEncodeAndWritesNothing)
{
    struct Case { const char* what; std::string name; IFXResult expected; };
    std::string twoByteName;
    // Shows that the limit applies to encoded bytes and not to characters: 32,768 characters would
    // fit into a 16-bit count, their 65,536 bytes do not.
    for (int i = 0; i < 32768; ++i) twoByteName += "\xC3\xA9"; // 65536 bytes in 32768 characters
    const Case cases[] = {
        {"65535 bytes", std::string(65535, 'n'), IFX_OK},
        {"65536 bytes", std::string(65536, 'n'), IFX_E_NAME_TOO_LONG},
        {"two-byte characters", twoByteName, IFX_E_NAME_TOO_LONG},
    };
    // All cases write to one path. The refused ones come after a successful one, so an empty
    // result also means that nothing of the earlier file is left behind.
    for (const Case& c : cases) {
        TestScene scene;
        scene.AddGroup(c.name, nullptr);
        const std::string path = OutputPath("ifx_long_name.u3d");
        const IFXResult result = scene.WriteTo(path);
        EXPECT_EQ(result, c.expected) << c.what;
        const std::vector<std::uint8_t> bytes = quelt::testing::LoadFileBytes(path);
        if (c.expected == IFX_OK) {
            const quelt::testing::DecodedFile file = quelt::testing::DecodeFile(bytes);
            ASSERT_EQ(file.nodes.size(), 1u);
            // The longest allowed name, 65,535 bytes, must come back complete.
            EXPECT_EQ(file.nodes[0].name, c.name);
        } else {
            EXPECT_TRUE(bytes.empty()) << c.what; // never a truncated name, nor half a file
        }
    }

    // A resource whose mesh names a position that does not exist cannot be encoded.
    TestScene scene;
    MeshData data = Tetrahedron();
    // Four positions have the indices 0 to 3, so 4 is the first that does not exist.
    data.faces[2].b = 4;
    Ref<IFXAuthorCLODMesh> bad;
    quelt::testing::NewMesh(data, bad);
    Ref<IFXAuthorCLODResource> resource;
    ASSERT_EQ(IFXComponentRegistry::CreateComponent(CID_CIFXAuthorCLODResource, IID_IFXAuthorCLODResource,
                                                    resource.Out()), IFX_OK);
    // The mesh is put into the resource directly. Going through the compiler would not test the
    // writer, as clean-up would drop the bad face before it got there.
    ASSERT_EQ(resource->SetAuthorMesh(bad.Get()), IFX_OK);
    std::uint32_t id = 0;
    ASSERT_EQ(scene.resources->Add(quelt::testing::Wide("Bad"), &id), IFX_OK);
    ASSERT_EQ(scene.resources->SetEntryObject(id, resource.Get()), IFX_OK);
    const std::string path = OutputPath("ifx_bad_index.u3d");
    // There is no node in this scene, so the refusal comes from the resource alone.
    EXPECT_EQ(scene.WriteTo(path), IFX_E_INVALID_RANGE);
    EXPECT_TRUE(quelt::testing::LoadFileBytes(path).empty());
}

TEST(IFXWriteManager, WritesAModelWhoseMeshDidNotCompileWithoutItsResource)
{
    TestScene scene;
    Ref<IFXAuthorCLODMesh> empty;
    ASSERT_EQ(IFXComponentRegistry::CreateComponent(CID_CIFXAuthorMesh, IID_IFXAuthorCLODMesh, empty.Out()), IFX_OK);
    // Starts as IFX_OK so that the check below fails if AddModel does not hand out the compile
    // result.
    IFXResult compiled = IFX_OK;
    scene.AddModel("Empty", nullptr, empty.Get(), &compiled);
    EXPECT_EQ(compiled, IFX_E_EMPTY_MESH);
    const quelt::testing::DecodedFile file = WriteAndDecode(scene, "ifx_empty_mesh.u3d");
    ASSERT_EQ(file.nodes.size(), 1u);
    // The node still names its resource although the file declares none; the write succeeds, and a
    // reader has to cope with a model without a mesh.
    EXPECT_EQ(file.nodes[0].resourceName, "Empty");
    EXPECT_TRUE(file.declarations.empty());
    EXPECT_TRUE(file.meshes.empty());
}

TEST(IFXWriteManager, RefusesAParentOutsideTheNodePalette)
{
    TestScene scene;
    Ref<IFXNode> stray;
    ASSERT_EQ(IFXComponentRegistry::CreateComponent(CID_CIFXGroup, IID_IFXNode, stray.Out()), IFX_OK);
    IFXNode* child = scene.AddGroup("Child", nullptr);
    // The child now has two parents, the world and a node that is in no palette. Parents are
    // written by name and the stray one has none, so the whole write is refused and no file
    // content remains.
    ASSERT_EQ(child->AddParent(stray.Get()), IFX_OK);
    const std::string path = OutputPath("ifx_stray_parent.u3d");
    EXPECT_EQ(scene.WriteTo(path), IFX_E_UNRESOLVED_REFERENCE);
    EXPECT_TRUE(quelt::testing::LoadFileBytes(path).empty());
}

TEST(IFXWriteManager, OptionsMaskSelectsThePalettesWritten)
{
    TestScene scene;
    MeshData data = Tetrahedron();
    Ref<IFXAuthorCLODMesh> mesh;
    quelt::testing::NewMesh(data, mesh);
    scene.AddModel("M", nullptr, mesh.Get());
    // The steps of a write are done by hand in this test so that a mask can be passed to Write:
    // mark the objects, initialise a manager with the services, open the buffer, write, close.
    ASSERT_EQ(scene.sceneGraph->MarkAll(), IFX_OK);
    struct Case { std::uint32_t mask; std::size_t nodes; std::size_t meshes; };
    // Each palette has the bit at its own index. A mask of 0 still gives a file that decodes
    // without problems, just without nodes and meshes.
    for (const Case& c : {Case{0, 0, 0}, Case{1u << IFX_PALETTE_NODE, 1, 0},
                          Case{1u << IFX_PALETTE_MODEL_RESOURCE, 0, 1}, Case{IFX_WRITE_ALL, 1, 1}}) {
        const std::string path = OutputPath("ifx_mask.u3d");
        Ref<IFXWriteManager> manager;
        ASSERT_EQ(IFXComponentRegistry::CreateComponent(CID_CIFXWriteManager, IID_IFXWriteManager, manager.Out()), IFX_OK);
        ASSERT_EQ(manager->Initialize(scene.services.Get()), IFX_OK);
        Ref<IFXWriteBuffer> buffer;
        ASSERT_EQ(IFXComponentRegistry::CreateComponent(CID_CIFXStdioWriteBufferX, IID_IFXWriteBuffer, buffer.Out()), IFX_OK);
        Ref<IFXStdio> stdio;
        ASSERT_EQ(buffer->QueryInterface(IID_IFXStdio, stdio.Out()), IFX_OK);
        const std::wstring widePath(path.begin(), path.end());
        ASSERT_EQ(stdio->Open(widePath.c_str()), IFX_OK);
        ASSERT_EQ(manager->Write(buffer.Get(), c.mask), IFX_OK);
        // Closed before reading, since the buffer still holds the file at this point and is not
        // released until the end of the loop step.
        ASSERT_EQ(stdio->Close(), IFX_OK);
        const quelt::testing::DecodedFile file = quelt::testing::DecodeFile(quelt::testing::LoadFileBytes(path));
        EXPECT_TRUE(file.problems.empty());
        EXPECT_EQ(file.nodes.size(), c.nodes) << c.mask;
        EXPECT_EQ(file.meshes.size(), c.meshes) << c.mask;
        // Declarations are compared with the mesh count because both come from the resource
        // palette; a declaration without its data would leave a reader waiting for it.
        EXPECT_EQ(file.declarations.size(), c.meshes) << c.mask;
    }
}

TEST(IFXWriteManager, WritesColoursTextureCoordinatesAndSeveralShadings)
{
    TestScene scene;
    // Built through the mesh interface, as MeshData has room for neither specular colours nor
    // several materials. Nothing asks for normals, so none are there.
    Ref<IFXAuthorCLODMesh> mesh;
    ASSERT_EQ(IFXComponentRegistry::CreateComponent(CID_CIFXAuthorMesh, IID_IFXAuthorCLODMesh, mesh.Out()), IFX_OK);
    IFXAuthorMeshDesc desc;
    desc.faceCount = 2;
    desc.positionCount = 4;
    desc.diffuseColorCount = 2;
    desc.specularColorCount = 1;
    desc.textureCoordCount = 3;
    desc.materialCount = 2;
    ASSERT_EQ(mesh->Allocate(desc), IFX_OK);
    ASSERT_EQ(mesh->SetMeshDesc(desc), IFX_OK);
    for (std::uint32_t i = 0; i < 4; ++i) {
        mesh->SetPosition(i, IFXVector3(float(i), float(i * i), 1.0f));
    }
    mesh->SetDiffuseColor(0, IFXVector4(1, 0, 0, 1));
    mesh->SetDiffuseColor(1, IFXVector4(0, 1, 0, 0.5f));
    mesh->SetSpecularColor(0, IFXVector4(0.1f, 0.1f, 0.1f, 1));
    for (std::uint32_t i = 0; i < 3; ++i) {
        // Gives (0, 1), (0.5, 0.5) and (1, 0), three distinct pairs, so a wrong entry can be told
        // apart.
        mesh->SetTexCoord(i, IFXVector4(0.5f * float(i), 1.0f - 0.5f * float(i), 0, 0));
    }
    // The three index tables differ from one another, so that an index written for the wrong kind
    // of data shows up.
    const IFXAuthorFace positionFaces[] = {{0, 1, 2}, {2, 1, 3}};
    const IFXAuthorFace diffuseFaces[] = {{0, 1, 0}, {1, 1, 0}};
    const IFXAuthorFace texFaces[] = {{2, 1, 0}, {0, 2, 1}};
    for (std::uint32_t f = 0; f < 2; ++f) {
        ASSERT_EQ(mesh->SetPositionFace(f, positionFaces[f]), IFX_OK);
        ASSERT_EQ(mesh->SetDiffuseFace(f, diffuseFaces[f]), IFX_OK);
        ASSERT_EQ(mesh->SetTexFace(f, texFaces[f]), IFX_OK);
        // Face 0 gets material 1 and face 1 gets material 0, so a writer that used the face number
        // or a constant as shading id would fail.
        ASSERT_EQ(mesh->SetFaceMaterial(f, 1 - f), IFX_OK);
    }
    scene.AddModel("Shaded", nullptr, mesh.Get());
    const quelt::testing::DecodedFile file = WriteAndDecode(scene, "ifx_shadings.u3d");

    ASSERT_EQ(file.declarations.size(), 1u);
    const quelt::testing::DecodedDeclaration& d = file.declarations[0];
    EXPECT_EQ(d.meshAttributes, 1u); // no normals
    ASSERT_EQ(d.shadings.size(), 2u);
    for (std::uint32_t s = 0; s < 2; ++s) {
        // Every shading description states both colour kinds and one layer of 2D coordinates,
        // matching the counts that decide the corner indices.
        EXPECT_EQ(d.shadings[s].attributes, 3u);
        EXPECT_EQ(d.shadings[s].textureCoordDimensions, std::vector<std::uint32_t>{2});
        EXPECT_EQ(d.shadings[s].originalShadingId, s);
    }
    ASSERT_EQ(file.meshes.size(), 1u);
    const quelt::testing::DecodedBaseMesh& m = file.meshes[0];
    EXPECT_EQ(m.diffuseColors[1], (std::array<float, 4>{0, 1, 0, 0.5f}));
    EXPECT_EQ(m.specularColors[0], (std::array<float, 4>{0.1f, 0.1f, 0.1f, 1}));
    EXPECT_EQ(m.texCoords[2], (std::array<float, 4>{1.0f, 0.0f, 0, 0}));
    ASSERT_EQ(m.faces.size(), 2u);
    for (std::uint32_t f = 0; f < 2; ++f) {
        EXPECT_EQ(m.faces[f].shadingId, 1 - f);
        const std::uint32_t p[3] = {positionFaces[f].a, positionFaces[f].b, positionFaces[f].c};
        const std::uint32_t c[3] = {diffuseFaces[f].a, diffuseFaces[f].b, diffuseFaces[f].c};
        const std::uint32_t t[3] = {texFaces[f].a, texFaces[f].b, texFaces[f].c};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(m.faces[f].corners[k].position, p[k]);
            EXPECT_EQ(m.faces[f].corners[k].diffuse, c[k]);
            // No specular faces were set, so the corners keep the zero that the arrays start with,
            // which is also the one valid index.
            EXPECT_EQ(m.faces[f].corners[k].specular, 0u);
            EXPECT_EQ(m.faces[f].corners[k].texCoord, t[k]);
        }
    }
}

namespace {

// The continuation block of a mesh as one encoder run writes it, field after field.
std::vector<std::uint8_t> SingleRunContinuation(const std::string& name, const MeshData& data, std::size_t& dataSize)
{
    // One encoder for the whole block, from the name to the last corner, because its coding state
    // must run through without a break.
    IFXBitStreamEncoder encoder;
    encoder.WriteString(name);
    const std::uint32_t faces = std::uint32_t(data.faces.size());
    const std::uint32_t positions = std::uint32_t(data.positions.size());
    const std::uint32_t normals = std::uint32_t(data.normals.size());
    const std::uint32_t colors = data.hasColor ? 1 : 0;
    for (std::uint32_t v : {0u, faces, positions, normals, colors, 0u, 0u}) encoder.WriteU32(v);
    for (const IFXVector3& p : data.positions) { encoder.WriteF32(p.x); encoder.WriteF32(p.y); encoder.WriteF32(p.z); }
    for (const IFXVector3& n : data.normals) { encoder.WriteF32(n.x); encoder.WriteF32(n.y); encoder.WriteF32(n.z); }
    // Arrays without entries leave no trace here apart from their zero count, and the faces below
    // skip the matching indices too.
    if (colors) {
        for (float v : {data.color.x, data.color.y, data.color.z, data.color.w}) encoder.WriteF32(v);
    }
    for (std::uint32_t f = 0; f < faces; ++f) {
        // Repeated for each face: the shading id, then for each of the three corners the position,
        // the normal and the colour index, in this order.
        encoder.WriteCompressedU32(1, 0);
        const std::uint32_t p[3] = {data.faces[f].a, data.faces[f].b, data.faces[f].c};
        for (int k = 0; k < 3; ++k) {
            encoder.WriteCompressedU32(1024 + positions, p[k]);
            if (normals) {
                const std::uint32_t n[3] = {data.normalFaces[f].a, data.normalFaces[f].b, data.normalFaces[f].c};
                encoder.WriteCompressedU32(1024 + normals, n[k]);
            }
            if (colors) {
                encoder.WriteCompressedU32(1024 + 1, 0);
            }
        }
    }
    // The stated size goes out through dataSize, while the returned bytes include the padding.
    return encoder.Finish(dataSize);
}

} // namespace

TEST(IFXWriteManager, BaseMeshBlocksAreWhatOneEncoderRunWrites)
{
    // 10 by 10 cells give 121 positions and 200 faces, enough for the coding state to change over
    // many indices while still using the static contexts.
    MeshData coloured = quelt::testing::Grid(10, 10);
    coloured.hasColor = true;
    coloured.color = IFXVector4(0.5f, 0.25f, 1, 1);
    MeshData bare = quelt::testing::Grid(7, 3);
    bare.normals.clear();
    bare.normalFaces.clear();
    bare.generateNormals = false;
    struct Case { std::string name; MeshData data; };
    // The name "Odd" takes 2 + 3 = 5 bytes and the plain fields after it are 4-byte words, so the
    // coded indices begin off a word boundary.
    const Case cases[] = {
        {"Odd", coloured},                   // static-context indices, plain part of odd length
        {"NoNormals", bare},
        {"Grid17k", quelt::testing::Grid(130, 130)}, // 17,161 positions: plain 32-bit indices
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestScene scene;
        Ref<IFXAuthorCLODMesh> mesh;
        quelt::testing::NewMesh(c.data, mesh);
        scene.AddModel(c.name, nullptr, mesh.Get());
        const std::string path = OutputPath("ifx_single_run_" + c.name + ".u3d");
        ASSERT_EQ(scene.WriteTo(path), IFX_OK);
        const std::vector<std::uint8_t> bytes = quelt::testing::LoadFileBytes(path);
        const quelt::testing::DecodedFile file = quelt::testing::DecodeFile(bytes);
        ASSERT_TRUE(file.problems.empty());
        // With one model in the scene there is one continuation, and it is the last block of the
        // file.
        const quelt::testing::DecodedBlock& block = file.blocks.back();
        ASSERT_EQ(block.type, 0xFFFFFF3Bu);

        std::size_t dataSize = 0;
        const std::vector<std::uint8_t> expected = SingleRunContinuation(c.name, c.data, dataSize);
        EXPECT_EQ(block.dataSize, dataSize);
        // The data starts after the 12-byte block head. Checking the file length first keeps the
        // comparison below inside the file.
        ASSERT_EQ(bytes.size(), block.offset + 12 + expected.size()); // the last block, padded
        // Compares the padding as well as the coded bytes, so the tail must match that of the
        // single run.
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), bytes.begin() + block.offset + 12));
    }
}

TEST(IFXWriteManager, WritesTheWorldAfterTheNamedParents)
{
    // A node under the world and under a group: the group's entry and matrix come first, so a
    // reader pairing named parents with matrices by position places it right.
    TestScene scene;
    IFXNode* group = scene.AddGroup("Group", nullptr);
    // The world is attached first, so in memory it is parent 0 with Placement(1, 0, 0) and the
    // group is parent 1. The file must list them the other way round.
    IFXNode* node = scene.AddGroup("Shared", nullptr, Placement(1, 0, 0));
    ASSERT_EQ(node->AddParent(group), IFX_OK);
    ASSERT_EQ(node->SetMatrix(1, Placement(0, 2, 0)), IFX_OK);
    const quelt::testing::DecodedFile file = WriteAndDecode(scene, "ifx_world_last.u3d");
    const quelt::testing::DecodedNode* shared = FindNode(file, "Shared");
    ASSERT_NE(shared, nullptr);
    ASSERT_EQ(shared->parents.size(), 2u);
    EXPECT_EQ(shared->parents[0].name, "Group");
    // The matrices have to move together with their parents; if only the names were reordered, the
    // node would get the world's placement under the group.
    EXPECT_EQ(shared->parents[0].matrix, Elements(Placement(0, 2, 0)));
    EXPECT_EQ(shared->parents[1].name, "");
    EXPECT_EQ(shared->parents[1].matrix, Elements(Placement(1, 0, 0)));
}
