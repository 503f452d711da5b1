// Which indices the corners of a base mesh carry: those that the shading description named by each
// face asks for, as the mesh declaration of the same name gives them, and plain values in files of
// the no-compression profile.

#include <TestParse.hxx>
#include <TestBlocks.hxx>
#include <TestFileBuilder.hxx>

#include <U3DSchema_BaseCornerInfo.hxx>
#include <U3DSchema_BaseFace.hxx>
#include <U3DSchema_BaseMeshData.hxx>
#include <U3DSchema_CLODBaseMeshContinuation.hxx>
#include <U3DSchema_CLODMeshDeclaration.hxx>
#include <U3DSchema_MaxMeshDescription.hxx>

#include <BaseError_UnexpectedFormat.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quelt {
namespace {

using internal::U3DSchema_CLODBaseMeshContinuation;
using internal::U3DSchema_CLODMeshDeclaration;
using testing::TestBaseMesh;
using testing::TestBlocks;
using testing::TestFileBuilder;

// Five positions, four normals, three colours of each kind and seven texture coordinates, and four
// faces whose every index differs from its neighbours', so that a corner read with the wrong layout
// shifts every later index.
TestBaseMesh SampleMesh(std::vector<TestBaseMesh::Shading> shadings, std::vector<std::uint32_t> shadingIds)
{
    TestBaseMesh mesh;
    mesh.name = "mesh";
    for (int i = 0; i < 5; ++i) mesh.positions.push_back({float(i), float(2 * i), 0});
    for (int i = 0; i < 4; ++i) mesh.normals.push_back({0, 0, 1});
    for (int i = 0; i < 3; ++i) mesh.diffuseColors.push_back({1, 0, 0, 1});
    for (int i = 0; i < 3; ++i) mesh.specularColors.push_back({0, 1, 0, 1});
    for (int i = 0; i < 7; ++i) mesh.textureCoords.push_back({0, 0, 0, 0});
    for (std::uint32_t f = 0; f < shadingIds.size(); ++f) {
        TestBaseMesh::Face face;
        face.shadingId = shadingIds[f];
        for (std::uint32_t c = 0; c < 3; ++c) {
            const std::uint32_t k = 3 * f + c;
            TestBaseMesh::Corner& corner = face.corners[c];
            corner.position = k % 5;
            corner.normal = (k + 1) % 4;
            corner.diffuse = (k + 2) % 3;
            corner.specular = k % 3;
            corner.layerTextureCoords = {k % 7, (k + 3) % 7, (k + 5) % 7};
            corner.textureCoord = corner.layerTextureCoords[0];
        }
        mesh.faces.push_back(face);
    }
    mesh.shadings = std::move(shadings);
    return mesh;
}

testing::ParseOutcome ParseMeshFile(const TestBaseMesh& mesh, bool withDeclaration = true)
{
    TestFileBuilder file;
    file.profile = mesh.noCompression ? 0x4 : 0;
    if (withDeclaration) {
        file.Add(TestBlocks::CLODMeshDeclaration(TestBlocks::DeclarationFor(mesh)));
    }
    file.Add(TestBlocks::CLODBaseMeshContinuation(mesh));
    return testing::ParseBytes(file.Bytes());
}

// Every index that the face's shading asks for is what was written; the others stay 0.
void ExpectCornersAsWritten(const TestBaseMesh& mesh, const U3DSchema_CLODBaseMeshContinuation& decoded)
{
    ASSERT_TRUE(decoded.data);
    ASSERT_EQ(decoded.data->faces.size(), mesh.faces.size());
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
        const TestBaseMesh::Face& written = mesh.faces[f];
        const TestBaseMesh::Shading shading = (*mesh.shadings)[written.shadingId];
        EXPECT_EQ(decoded.data->faces[f]->shadingId, written.shadingId);
        for (std::size_t c = 0; c < 3; ++c) {
            SCOPED_TRACE("face " + std::to_string(f) + " corner " + std::to_string(c));
            const TestBaseMesh::Corner& expected = written.corners[c];
            const internal::U3DSchema_BaseCornerInfo& corner = *decoded.data->faces[f]->corners[c];
            EXPECT_EQ(corner.positionIndex, expected.position);
            EXPECT_EQ(corner.normalIndex, mesh.normalsExcluded ? 0u : expected.normal);
            EXPECT_EQ(corner.diffuseIndex, shading.diffuse ? expected.diffuse : 0u);
            EXPECT_EQ(corner.specularIndex, shading.specular ? expected.specular : 0u);
            EXPECT_EQ(corner.textureCoordIndex, shading.textureLayers != 0 ? expected.textureCoord : 0u);
        }
    }
}

struct LayoutCase
{
    const char* what;
    std::vector<TestBaseMesh::Shading> shadings;
    std::vector<std::uint32_t> shadingIds;
    bool normalsExcluded;
};

TEST(ReaderMeshShadingLayout, CornersCarryTheIndicesOfTheFacesShading)
{
    using Shading = TestBaseMesh::Shading;
    const std::vector<LayoutCase> cases = {
        {"only the second shading has diffuse colours", {Shading{}, Shading{true, false, 0}}, {0, 1, 1, 0}, false},
        {"specular colours without diffuse ones", {Shading{false, true, 1}}, {0, 0, 0, 0}, false},
        {"normals excluded", {Shading{true, true, 0}}, {0, 0, 0, 0}, true},
        {"no texture layer", {Shading{false, false, 0}}, {0, 0, 0, 0}, false},
        {"one texture layer", {Shading{false, false, 1}}, {0, 0, 0, 0}, false},
        {"three texture layers", {Shading{false, false, 3}}, {0, 0, 0, 0}, false},
        {"two layers, then one", {Shading{false, false, 2}, Shading{true, false, 1}}, {1, 0, 0, 1}, false},
    };
    for (const LayoutCase& layout : cases) {
        for (const bool noCompression : {false, true}) {
            SCOPED_TRACE(std::string(layout.what) + (noCompression ? ", no compression" : ""));
            TestBaseMesh mesh = SampleMesh(layout.shadings, layout.shadingIds);
            mesh.normalsExcluded = layout.normalsExcluded;
            mesh.noCompression = noCompression;
            const testing::ParseOutcome outcome = ParseMeshFile(mesh);
            ASSERT_TRUE(outcome.result);
            const auto meshes = testing::EntitiesOf<U3DSchema_CLODBaseMeshContinuation>(*outcome.model);
            ASSERT_EQ(meshes.size(), 1u);
            ExpectCornersAsWritten(mesh, *meshes[0]);
        }
    }
}

TEST(ReaderMeshShadingLayout, TheDeclarationKeepsEveryShadingDescription)
{
    using Shading = TestBaseMesh::Shading;
    const TestBaseMesh mesh = SampleMesh({Shading{false, false, 2}, Shading{true, true, 1}, Shading{}}, {0});
    const testing::ParseOutcome outcome = ParseMeshFile(mesh);
    ASSERT_TRUE(outcome.result);
    const auto declarations = testing::EntitiesOf<U3DSchema_CLODMeshDeclaration>(*outcome.model);
    ASSERT_EQ(declarations.size(), 1u);
    const internal::U3DSchema_MaxMeshDescription& maxMesh = *declarations[0]->maxMeshDescription;
    ASSERT_EQ(maxMesh.shadingDescriptions.size(), 3u);
    EXPECT_EQ(maxMesh.shadingDescription, maxMesh.shadingDescriptions[0]);
    EXPECT_EQ(maxMesh.shadingDescriptions[0]->textureLayerCount, 2u);
    EXPECT_EQ(maxMesh.shadingDescriptions[1]->shadingAttributes, 3u);
    EXPECT_EQ(maxMesh.shadingDescriptions[2]->textureLayerCount, 0u);
}

TEST(ReaderMeshShadingLayout, AShadingIdThatNamesNoShadingDamagesTheBlock)
{
    using Shading = TestBaseMesh::Shading;
    const TestBaseMesh mesh = SampleMesh({Shading{}, Shading{true, false, 1}}, {0, 2});
    EXPECT_THROW(ParseMeshFile(mesh), BaseError_UnexpectedFormat);
}

// Every block of a name follows the first declaration of that name, also after other declarations and
// blocks came between; a block of another name follows its own declaration.
TEST(ReaderMeshShadingLayout, EveryBlockOfANameFollowsTheFirstDeclarationOfTheName)
{
    using Shading = TestBaseMesh::Shading;
    const TestBaseMesh first = SampleMesh({Shading{}, Shading{true, false, 2}}, {1, 0, 1});
    const TestBaseMesh second = SampleMesh({Shading{}, Shading{true, false, 2}}, {0, 0, 1, 1});
    TestBaseMesh ignored = SampleMesh({Shading{false, true, 0}, Shading{}}, {0});
    TestBaseMesh other = SampleMesh({Shading{false, true, 1}}, {0, 0});
    other.name = "other";
    TestFileBuilder file;
    file.Add(TestBlocks::CLODMeshDeclaration(TestBlocks::DeclarationFor(first)))
        .Add(TestBlocks::CLODBaseMeshContinuation(first))
        .Add(TestBlocks::CLODMeshDeclaration(TestBlocks::DeclarationFor(ignored)))
        .Add(TestBlocks::CLODMeshDeclaration(TestBlocks::DeclarationFor(other)))
        .Add(TestBlocks::CLODBaseMeshContinuation(other))
        .Add(TestBlocks::CLODBaseMeshContinuation(second));
    const testing::ParseOutcome outcome = testing::ParseBytes(file.Bytes());
    ASSERT_TRUE(outcome.result);
    const auto meshes = testing::EntitiesOf<U3DSchema_CLODBaseMeshContinuation>(*outcome.model);
    ASSERT_EQ(meshes.size(), 3u);
    ExpectCornersAsWritten(first, *meshes[0]);
    ExpectCornersAsWritten(other, *meshes[1]);
    ExpectCornersAsWritten(second, *meshes[2]);
}

// A texture layer is one of a shader's eight texture channels: a shading description of nine layers
// damages the declaration, and the blocks of its name with it.
TEST(ReaderMeshShadingLayout, MoreTextureLayersThanAShaderHasDamageTheDeclaration)
{
    using Shading = TestBaseMesh::Shading;
    EXPECT_TRUE(ParseMeshFile(SampleMesh({Shading{}, Shading{false, false, 8}}, {0})).result);
    EXPECT_THROW(ParseMeshFile(SampleMesh({Shading{}, Shading{false, false, 9}}, {0})), BaseError_UnexpectedFormat);
}

// Without a declaration of its name, a block's corners follow its own counts: every array that is not
// empty gives one index, texture coordinates one whatever the layers.
TEST(ReaderMeshShadingLayout, WithoutADeclarationTheCountsDecide)
{
    using Shading = TestBaseMesh::Shading;
    TestBaseMesh mesh = SampleMesh({Shading{true, true, 1}}, {0, 0, 0});
    const testing::ParseOutcome outcome = ParseMeshFile(mesh, false);
    ASSERT_TRUE(outcome.result);
    const auto meshes = testing::EntitiesOf<U3DSchema_CLODBaseMeshContinuation>(*outcome.model);
    ASSERT_EQ(meshes.size(), 1u);
    ExpectCornersAsWritten(mesh, *meshes[0]);
}

} // namespace
} // namespace quelt
