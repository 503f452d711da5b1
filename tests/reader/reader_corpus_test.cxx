/*
 * Parses sample files and checks the nodes, meshes and shading that come out of them. Each test
 * takes the bytes from LoadCorpusFile to ParseBytes and then inspects the outcome's model,
 * following references between entities with U3DSchema_RefTarget, which gives null where there is
 * nothing to follow. Two tests look at files that decode, one at a file that must give a false
 * result, and the last feeds randomly damaged copies to the parser. Pointers taken from a model
 * are used only while its outcome is in scope.
 */
#include <TestParse.hxx>

#include <U3DSchema_BaseCornerInfo.hxx>
#include <U3DSchema_BaseFace.hxx>
#include <U3DSchema_BaseMeshData.hxx>
#include <U3DSchema_BaseMeshDescription.hxx>
#include <U3DSchema_CLODBaseMeshContinuation.hxx>
#include <U3DSchema_CLODMeshDeclaration.hxx>
#include <U3DSchema_GroupNode.hxx>
#include <U3DSchema_LitTextureShader.hxx>
#include <U3DSchema_MaterialResource.hxx>
#include <U3DSchema_ModelNode.hxx>
#include <U3DSchema_ShadingModifier.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <BaseError_UnsupportedVersion.hxx>

#include <gtest/gtest.h>

#include <random>

#include <fstream>
#include <iterator>
#include <string>
#include <typeinfo>
#include <vector>

using namespace quelt;
using namespace quelt::internal;
using namespace quelt::testing;

namespace {

// Follows a model node to its material through the resolved modifier, shader and material.
const U3DSchema_MaterialResource* MaterialOf(const U3DSchema_ModelNode& node, std::string& shaderName)
{
    // The shader name is written only once a shader has been found; on the earlier returns the
    // caller's string keeps its old value. The material returned at the end can itself be null, so
    // callers have to check it.
    const U3DSchema_ShadingModifier* modifier = U3DSchema_RefTarget(node.resource->shadingModifier);
    if (!modifier || modifier->shaders.empty()) {
        return nullptr;
    }
    // With several shaders in the list, the last one decides the name and the material.
    const U3DSchema_LitTextureShader* shader = U3DSchema_RefTarget(modifier->shaders.back());
    if (!shader) {
        return nullptr;
    }
    shaderName = std::string(shader->name.data(), shader->name.size());
    return U3DSchema_RefTarget(shader->material);
}

// What one file is expected to decode to. When faces is 0 the mesh has to be absent, and the
// position and normal counts of the row are not looked at.
struct CorpusCase
{
    const char* file;
    const char* node;
    const char* shader;
    const char* material;
    std::size_t faces;      // 0: the resource is no CLOD mesh
    std::size_t positions;
    std::size_t normals;
};

} // namespace

TEST(ReaderCorpus, FilesDecodeToTheirNodesMeshesAndShading)
{
    // The counts can be checked by hand: a grid of 64 x 64 positions has 4096 of them and 63 x 63
    // x 2 = 7938 triangles. The boxes have 12 triangles over 8 positions and 12 x 3 = 36 normals,
    // one for each corner.
    const CorpusCase cases[] = {
        {"box_base.u3d", "Box01", "Box010", "Box010", 12, 8, 36},
        {"plane64x64_base.u3d", "Box01", "ModelShader1", "ModelMaterial", 7938, 4096, 4096},
        {"shading2_base.u3d", "Box01", "ModelShader2", "ModelMaterial2", 12, 8, 36},
        {"pointset.u3d", "POINT_SET", "Box010", "Box010", 0, 0, 0},
    };
    for (const CorpusCase& c : cases) {
        SCOPED_TRACE(c.file);
        const Bytes bytes = LoadCorpusFile(c.file);
        // An empty buffer ends the test here, so a file that gave no bytes isn't mistaken for a
        // parser failure.
        ASSERT_FALSE(bytes.empty());
        ParseOutcome outcome = ParseBytes(bytes);
        ASSERT_TRUE(outcome.result);
        EXPECT_TRUE(outcome.cursorAtEnd);

        // Light and view nodes are dropped: the scene is one model node hung from the world.
        EXPECT_TRUE(EntitiesOf<U3DSchema_GroupNode>(*outcome.model).empty());
        const auto nodes = EntitiesOf<U3DSchema_ModelNode>(*outcome.model);
        // Asserted rather than expected, because the next line takes the first element.
        ASSERT_EQ(nodes.size(), 1u);
        const U3DSchema_ModelNode& node = *nodes[0];
        EXPECT_EQ(node.name, c.node);
        EXPECT_EQ(node.visibility, 1u);
        EXPECT_EQ(node.parentCount, 1);
        EXPECT_EQ(node.parentTransforms.size(), 1u);

        std::string shaderName;
        const U3DSchema_MaterialResource* material = MaterialOf(node, shaderName);
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(shaderName, c.shader);
        EXPECT_EQ(material->name, c.material);

        const U3DSchema_CLODBaseMeshContinuation* mesh = U3DSchema_RefTarget(node.resource->baseMesh);
        // For the point set both mesh references have to resolve to null. The loop then moves on,
        // since the checks below dereference the mesh.
        if (c.faces == 0) {
            EXPECT_EQ(mesh, nullptr);
            EXPECT_EQ(U3DSchema_RefTarget(node.resource->meshDeclaration), nullptr);
            continue;
        }
        ASSERT_NE(mesh, nullptr);
        EXPECT_NE(U3DSchema_RefTarget(node.resource->meshDeclaration), nullptr);
        EXPECT_EQ(mesh->data->faces.size(), c.faces);
        EXPECT_EQ(mesh->data->positions.size(), c.positions);
        EXPECT_EQ(mesh->data->normals.size(), c.normals);
    }
}

TEST(ReaderCorpus, BoxBaseNodeIsPlacedByItsParentTransform)
{
    ParseOutcome outcome = ParseBytes(LoadCorpusFile("box_base.u3d"));
    ASSERT_TRUE(outcome.result);
    const auto nodes = EntitiesOf<U3DSchema_ModelNode>(*outcome.model);
    ASSERT_EQ(nodes.size(), 1u);
    const auto& transform = nodes[0]->parentTransforms.at(0);
    // Elements 12 to 14 hold the translation. The expected values are written with four decimals,
    // hence the tolerance of 1e-4.
    EXPECT_NEAR(transform[12], -3.3366f, 1e-4f);
    EXPECT_NEAR(transform[13], -63.0026f, 1e-4f);
    EXPECT_NEAR(transform[14], 0.0f, 1e-6f);
    const U3DSchema_CLODBaseMeshContinuation* mesh = U3DSchema_RefTarget(nodes[0]->resource->baseMesh);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name, "LightBoxModel");
    // Every position index of the faces lies within the positions.
    for (const auto& face : mesh->data->faces) {
        ASSERT_EQ(face->corners.size(), 3u);
        for (const auto& corner : face->corners) {
            EXPECT_LT(corner->positionIndex, mesh->data->positions.size());
        }
    }
}

TEST(ReaderCorpus, ProgressiveMeshAtTopLevelFailsWithoutError)
{
    // The failure has to come back as a false result: an exception would escape from this line and
    // fail the test. The outcome still carries a model, which must hold no entities.
    ParseOutcome outcome = ParseBytes(LoadCorpusFile("box.u3d"));
    EXPECT_FALSE(outcome.result);
    EXPECT_TRUE(outcome.model->entities.empty());
}

// Damaged copies of the real files (bytes changed, files cut short) either parse or raise one
// of the two format errors; the sanitizer build checks that nothing is read outside them.
TEST(ReaderCorpus, DamagedFilesParseOrFailCleanly)
{
    // The seed is fixed, so each run damages the files in the same way and a failing round can be
    // repeated. One generator serves all files, so changing the list or the number of rounds
    // changes the damage done afterwards.
    std::mt19937 random(20261226);
    for (const char* file : {"box_base.u3d", "shading2_base.u3d", "pointset.u3d"}) {
        const Bytes original = LoadCorpusFile(file);
        ASSERT_FALSE(original.empty());
        for (int round = 0; round < 300; ++round) {
            Bytes damaged = original;
            // Gives 1 to 8 writes. Two of them may hit the same byte, or store the value already
            // there, so fewer bytes can really differ.
            const int changes = 1 + int(random() % 8);
            for (int k = 0; k < changes; ++k) {
                damaged[random() % damaged.size()] = std::uint8_t(random());
            }
            // Every fourth round, 75 of the 300 for each file, also cuts the copy to a length from
            // 0 to one less than its size. The parser can thus be given no bytes at all.
            if (round % 4 == 0) {
                damaged.resize(random() % damaged.size());
            }
            try {
                // The result is ignored, as both true and false are acceptable here. An exception
                // of another type is not caught and fails the test.
                ParseBytes(damaged);
            } catch (const BaseError_UnexpectedFormat&) {
            } catch (const BaseError_UnsupportedVersion&) {
            }
        }
    }
}
