// Files written through the writer layer, read back with the library's own parser.

#include <TestParse.hxx>

#include <U3DSchema_BaseCornerInfo.hxx>
#include <U3DSchema_BaseFace.hxx>
#include <U3DSchema_BaseMeshData.hxx>
#include <U3DSchema_BaseMeshDescription.hxx>
#include <U3DSchema_CLODBaseMeshContinuation.hxx>
#include <U3DSchema_CLODMeshDeclaration.hxx>
#include <U3DSchema_GroupNode.hxx>
#include <U3DSchema_MaxMeshDescription.hxx>
#include <U3DSchema_ModelNode.hxx>
#include <U3DSchema_ModelResource.hxx>

#include <IFXMemory.hxx>

#include "TestScene.hxx"
#include "TestDecoder.hxx"

#include <gtest/gtest.h>

#include <typeinfo>

using namespace quelt::internal;
using quelt::testing::EntitiesOf;
using quelt::testing::MeshData;
using quelt::testing::Ref;
using quelt::testing::SceneTranslation;
using quelt::testing::TestScene;

namespace {

// Looks through the model's entities of type T in their given order and returns the first whose
// name has exactly these bytes, or null when there is none. The name is rebuilt from its data and
// size to compare it with a std::string. The caller doesn't own the result and may use it only
// while the model is alive.
template <typename T>
T* Named(const U3DBase_Model& model, const std::string& name)
{
    for (T* entity : EntitiesOf<T>(model)) {
        if (std::string(entity->name.data(), entity->name.size()) == name) {
            return entity;
        }
    }
    return nullptr;
}

// Copies the sixteen elements in index order into a std::array, the form in which the parsed nodes
// hold their parent transforms. The two can then be compared with ==, which is exact and has no
// tolerance.
std::array<float, 16> Elements(const IFXMatrix4x4& m)
{
    std::array<float, 16> e{};
    for (std::size_t i = 0; i < 16; ++i) {
        e[i] = m[i];
    }
    return e;
}

// Compares a parsed base mesh with the data it was written from. The array sizes are asserted
// first, so the indexing in the loops stays in range. A failed ASSERT leaves only this function,
// and the calling test goes on with its next model.
void ExpectMesh(const U3DSchema_CLODBaseMeshContinuation& mesh, const MeshData& data)
{
    const U3DSchema_BaseMeshData& d = *mesh.data;
    ASSERT_EQ(d.positions.size(), data.positions.size());
    ASSERT_EQ(d.normals.size(), data.normals.size());
    ASSERT_EQ(d.faces.size(), data.faces.size());
    for (std::size_t i = 0; i < data.positions.size(); ++i) {
        // The comparison is exact: a coordinate such as 0.1f has to come back as the same float,
        // not merely a near one.
        ASSERT_EQ(d.positions[i], (std::array<float, 3>{data.positions[i].x, data.positions[i].y, data.positions[i].z}));
    }
    for (std::size_t i = 0; i < data.normals.size(); ++i) {
        ASSERT_EQ(d.normals[i], (std::array<float, 3>{data.normals[i].x, data.normals[i].y, data.normals[i].z}));
    }
    // The colour belongs to the mesh as a whole, so the parsed array holds one diffuse entry or
    // none, whatever the number of positions.
    ASSERT_EQ(d.diffuseColors.size(), data.hasColor ? 1u : 0u);
    if (data.hasColor) {
        EXPECT_EQ(d.diffuseColors[0], (std::array<float, 4>{data.color.x, data.color.y, data.color.z, data.color.w}));
    }
    for (std::size_t f = 0; f < data.faces.size(); ++f) {
        const U3DSchema_BaseFace& face = *d.faces[f];
        ASSERT_EQ(face.shadingId, 0u);
        ASSERT_EQ(face.corners.size(), 3u);
        // Indices are compared corner by corner, so a face whose corners come back rotated or with
        // reversed winding fails too.
        const std::uint32_t p[3] = {data.faces[f].a, data.faces[f].b, data.faces[f].c};
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(face.corners[k]->positionIndex, p[k]) << f;
        }
        // Without normalFaces there are no expected normal indices, and those of the corners stay
        // unchecked.
        if (!data.normalFaces.empty()) {
            const std::uint32_t n[3] = {data.normalFaces[f].a, data.normalFaces[f].b, data.normalFaces[f].c};
            for (int k = 0; k < 3; ++k) {
                ASSERT_EQ(face.corners[k]->normalIndex, n[k]) << f;
            }
        }
    }
}

} // namespace

TEST(IFXParserReadBack, ScenesComeBackThroughTheLibrarysParser)
{
    // Counted before the scene and its meshes exist. Once the scope below has ended the count must
    // be back at this value, so a reference still held by the scene or a mesh shows up as a
    // difference.
    const std::size_t blocksBefore = IFXLiveBlockCount();
    MeshData coloured;
    coloured.positions = {{0, 0, 0}, {1.5f, -2.25f, 0.1f}, {0, 1, 0}, {0, 0, 1}};
    coloured.faces = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
    coloured.normals = {{0, 0, -1}, {0, -1, 0}, {-1, 0, 0}, {0.577f, 0.577f, 0.577f}};
    // Each face uses one normal for all its corners, so face 2 has normal index 2 three times
    // while its position indices are 0, 3, 2. Mixing up the two index sets would therefore be
    // noticed.
    coloured.normalFaces = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
    coloured.hasColor = true;
    coloured.color = IFXVector4(0.25f, 0.5f, 0.75f, 1.0f);
    // Same positions and faces as the coloured mesh, with normals and colour taken away.
    // Generation of normals is switched off as well, since ExpectMesh wants the parsed normals to
    // be as empty as these.
    MeshData bare = coloured;
    bare.normals.clear();
    bare.normalFaces.clear();
    bare.hasColor = false;
    bare.generateNormals = false;
    const MeshData grid = quelt::testing::Grid(250, 200); // 100,000 triangles

    const std::string path = quelt::testing::OutputPath("ifx_parser_readback.u3d");
    {
        TestScene scene;
        IFXNode* assembly = scene.AddGroup("Assembly", nullptr, SceneTranslation(1, 2, 3));
        // The name holds a two-byte UTF-8 character, so the lookup by bytes further down also
        // checks that names outside ASCII survive writing and parsing.
        IFXNode* sub = scene.AddGroup("Sub \xC3\xA9", assembly, SceneTranslation(0, 0, -4));
        // One reference serves all three meshes in turn. It is declared after the scene and so is
        // released before it.
        Ref<IFXAuthorCLODMesh> mesh;
        quelt::testing::NewMesh(coloured, mesh);
        scene.AddModel("TriangleSet_A", sub, mesh.Get());
        quelt::testing::NewMesh(bare, mesh);
        scene.AddModel("TriangleSet_B", assembly, mesh.Get());
        quelt::testing::NewMesh(grid, mesh);
        scene.AddModel("TriangleSet_Grid", nullptr, mesh.Get());
        ASSERT_EQ(scene.WriteTo(path), IFX_OK);
    }
    EXPECT_EQ(IFXLiveBlockCount(), blocksBefore);

    // The nodes and meshes used from here on are reached through outcome.model, so the outcome has
    // to live to the end of the test.
    const quelt::testing::ParseOutcome outcome = quelt::testing::ParseBytes(quelt::testing::LoadFileBytes(path));
    ASSERT_TRUE(outcome.result);
    EXPECT_TRUE(outcome.cursorAtEnd);
    const U3DBase_Model& model = *outcome.model;

    const U3DSchema_GroupNode* assembly = Named<U3DSchema_GroupNode>(model, "Assembly");
    const U3DSchema_GroupNode* sub = Named<U3DSchema_GroupNode>(model, "Sub \xC3\xA9");
    ASSERT_NE(assembly, nullptr);
    ASSERT_NE(sub, nullptr);
    // A node hung from the world still counts one parent and has one transform, while its list of
    // parents is empty. The three sizes are therefore not interchangeable.
    EXPECT_EQ(assembly->parentCount, 1);
    EXPECT_TRUE(assembly->parents.empty()); // the world: an empty parent name
    ASSERT_EQ(assembly->parentTransforms.size(), 1u);
    EXPECT_EQ(assembly->parentTransforms[0], Elements(SceneTranslation(1, 2, 3)));
    ASSERT_EQ(sub->parents.size(), 1u);
    // Compares addresses: the reference must lead to the very entity found by name, not to another
    // one with equal content.
    EXPECT_EQ(U3DSchema_RefTarget(sub->parents[0]), assembly);
    EXPECT_EQ(sub->parentTransforms[0], Elements(SceneTranslation(0, 0, -4)));

    // A null parent stands for the world, as for the grid model, and selects the check for an
    // empty parent list.
    struct ModelCase { const char* name; const U3DSchema_GroupNode* parent; const MeshData* data; };
    const ModelCase cases[] = {
        {"TriangleSet_A", sub, &coloured},
        {"TriangleSet_B", assembly, &bare},
        {"TriangleSet_Grid", nullptr, &grid},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.name);
        const U3DSchema_ModelNode* node = Named<U3DSchema_ModelNode>(model, c.name);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->visibility, 1u);
        if (c.parent) {
            ASSERT_EQ(node->parents.size(), 1u);
            EXPECT_EQ(U3DSchema_RefTarget(node->parents[0]), c.parent);
        } else {
            EXPECT_TRUE(node->parents.empty());
        }
        // The models were added without a transform, so a default-constructed matrix is expected.
        // An empty list makes at() throw, which fails the test.
        EXPECT_EQ(node->parentTransforms.at(0), Elements(IFXMatrix4x4()));
        const U3DSchema_CLODMeshDeclaration* declaration = U3DSchema_RefTarget(node->resource->meshDeclaration);
        const U3DSchema_CLODBaseMeshContinuation* mesh = U3DSchema_RefTarget(node->resource->baseMesh);
        ASSERT_NE(declaration, nullptr);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(declaration->maxMeshDescription->faceCount, c.data->faces.size());
        // The attribute value is 1 for a mesh without normals and 0 for one with them: the bare
        // mesh gives 1, the coloured one 0.
        EXPECT_EQ(declaration->maxMeshDescription->meshAttributes, c.data->normals.empty() ? 1u : 0u);
        ExpectMesh(*mesh, *c.data);
    }
}
