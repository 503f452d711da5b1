// Meshes, shaders and materials of real U3D files, decoded through the whole parser.

#include <U3DBase_Model.hxx>
#include <U3DRM_Parser.hxx>
#include <U3DSchema_BaseCornerInfo.hxx>
#include <U3DSchema_BaseFace.hxx>
#include <U3DSchema_BaseMeshData.hxx>
#include <U3DSchema_BaseMeshDescription.hxx>
#include <U3DSchema_CLODBaseMeshContinuation.hxx>
#include <U3DSchema_CLODMeshDeclaration.hxx>
#include <U3DSchema_LitTextureShader.hxx>
#include <U3DSchema_MaterialResource.hxx>
#include <U3DSchema_MaxMeshDescription.hxx>
#include <U3DSchema_ModelNode.hxx>
#include <U3DSchema_ModelResource.hxx>
#include <U3DSchema_ShadingDescription.hxx>
#include <U3DSchema_ShadingModifier.hxx>

#include <TestPlainBytes.hxx>

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace quelt {
namespace {

using namespace internal;

// Reads corpus files through the parser and compares the decoded geometry, links and materials
// with known numbers. ParseCorpusFile fills a ParsedFile, and a test checks its parsed flag before
// it looks up entities by type and name. The type matters, because one file reuses a name:
// "LightBoxModel" is both a mesh and its declaration, "Box01" both a node and a modifier. The
// lookups return raw pointers into entities that the model owns, so the ParsedFile must outlive
// them. MaterialOfNode then follows references between entities, while ExpectIndicesWithinArrays
// and CornerSum look at the mesh data itself.
struct ParsedFile
{
    bool parsed = false;
    std::shared_ptr<U3DBase_Model> model = std::make_shared<U3DBase_Model>();

    template <typename T>
    std::vector<T*> All() const
    {
        std::vector<T*> found;
        for (const auto& entity : model->entities) {
            // An entity of another type casts to null and is skipped, so the result keeps the
            // order of the model.
            if (T* typed = dynamic_cast<T*>(entity.get())) {
                found.push_back(typed);
            }
        }
        return found;
    }

    // Gives the first match in model order, so a later entity of the same type and name stays
    // hidden. Without a match the result is null, which is why the tests assert on the pointer
    // before using it.
    template <typename T>
    T* Named(const std::string& name) const
    {
        for (T* entity : All<T>()) {
            if (std::string(entity->name.begin(), entity->name.end()) == name) {
                return entity;
            }
        }
        return nullptr;
    }
};

ParsedFile ParseCorpusFile(const std::string& name)
{
    const std::vector<std::uint8_t> bytes = testing::LoadCorpusFile(name);
    // An ASSERT would not compile here, since it returns no value from a function that must return
    // one. An empty file is therefore reported and still handed to the parser.
    EXPECT_FALSE(bytes.empty()) << name;
    ParsedFile result;
    // The view holds bare pointers into bytes, so bytes has to stay alive until Parse has run. The
    // parser shares result.model, which is how the entities reach the caller.
    U3DRM_Parser parser(Base_ByteView{bytes.data(), bytes.data() + bytes.size()}, result.model);
    result.parsed = parser.Parse();
    return result;
}

// Every corner index lies within its array, and an index of an absent array is 0.
void ExpectIndicesWithinArrays(const U3DSchema_CLODBaseMeshContinuation& mesh)
{
    const auto& data = *mesh.data;
    for (const auto& face : data.faces) {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(face->corners.size(), 3u);
        for (const auto& corner : face->corners) {
            EXPECT_LT(corner->positionIndex, data.positions.size());
            // An absent array has size 0, which would reject even index 0, so the bound is raised
            // to 1. With 36 normals the indices 0 to 35 pass; with none, just 0 does. Positions
            // get no such allowance, as a face needs real ones.
            EXPECT_LT(corner->normalIndex, std::max<std::size_t>(data.normals.size(), 1));
            EXPECT_LT(corner->textureCoordIndex, std::max<std::size_t>(data.textureCoords.size(), 1));
            EXPECT_EQ(corner->diffuseIndex, 0u);
            EXPECT_EQ(corner->specularIndex, 0u);
        }
    }
}

// Adds positions per corner rather than per array entry, so a position shared by several faces
// counts several times. The result thus depends on the face indices as well as on the coordinates.
std::array<float, 3> CornerSum(const U3DSchema_CLODBaseMeshContinuation& mesh)
{
    std::array<float, 3> sum{};
    for (const auto& face : mesh.data->faces) {
        for (const auto& corner : face->corners) {
            for (int axis = 0; axis < 3; ++axis) {
                sum[axis] += mesh.data->positions[corner->positionIndex][axis];
            }
        }
    }
    return sum;
}

// The material that a model node's shading reaches through its shading modifier and shader.
const U3DSchema_MaterialResource* MaterialOfNode(const U3DSchema_ModelNode& node)
{
    // A null target counts as a broken link, and a break at any step gives null instead of a
    // crash. The node's resource itself must exist.
    const U3DSchema_ShadingModifier* modifier = U3DSchema_RefTarget(node.resource->shadingModifier);
    if (!modifier || modifier->shaders.empty()) {
        return nullptr;
    }
    // With several shaders the last one decides. The check for an empty list above has to come
    // first, because back() on an empty vector is undefined.
    const U3DSchema_LitTextureShader* shader = U3DSchema_RefTarget(modifier->shaders.back());
    return shader ? U3DSchema_RefTarget(shader->material) : nullptr;
}

void ExpectColor(const std::array<float, 3>& color, float r, float g, float b)
{
    // The expected colours are rounded to six decimals, an error of up to 5e-7, which this
    // tolerance absorbs.
    EXPECT_NEAR(color[0], r, 1e-5);
    EXPECT_NEAR(color[1], g, 1e-5);
    EXPECT_NEAR(color[2], b, 1e-5);
}

TEST(ReaderMeshCorpusTest, BoxBase)
{
    const ParsedFile file = ParseCorpusFile("box_base.u3d");
    ASSERT_TRUE(file.parsed);

    const auto* mesh = file.Named<U3DSchema_CLODBaseMeshContinuation>("LightBoxModel");
    ASSERT_NE(mesh, nullptr);
    // The description carries the count stated in the block, the data the faces that were read;
    // here both must be 12, two triangles for each of six sides.
    EXPECT_EQ(mesh->description->faceCount, 12u);
    EXPECT_EQ(mesh->data->faces.size(), 12u);
    EXPECT_EQ(mesh->data->positions.size(), 8u);
    // One normal per corner: 12 faces of 3 corners make 36, although the corners share 8
    // positions.
    EXPECT_EQ(mesh->data->normals.size(), 36u);
    EXPECT_TRUE(mesh->data->textureCoords.empty());
    ExpectIndicesWithinArrays(*mesh);
    const std::array<float, 3> sum = CornerSum(*mesh);
    EXPECT_NEAR(sum[0], 0.0f, 1e-3);
    EXPECT_NEAR(sum[1], 0.0f, 1e-3);
    // Over 36 corners a sum of 720 means an average height of 20. A wrong position index would
    // usually shift one of the three sums.
    EXPECT_NEAR(sum[2], 720.0f, 1e-3);

    const auto* declaration = file.Named<U3DSchema_CLODMeshDeclaration>("LightBoxModel");
    ASSERT_NE(declaration, nullptr);
    EXPECT_EQ(declaration->maxMeshDescription->faceCount, 12u);
    EXPECT_EQ(declaration->maxMeshDescription->positionCount, 8u);

    const auto* node = file.Named<U3DSchema_ModelNode>("Box01");
    ASSERT_NE(node, nullptr);
    // Compares addresses: the reference must lead to the very mesh found by name, not to an equal
    // one.
    EXPECT_EQ(U3DSchema_RefTarget(node->resource->baseMesh), mesh);
    const U3DSchema_MaterialResource* material = MaterialOfNode(*node);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name, "Box010");
    ExpectColor(material->diffuse, 0.878431f, 0.560784f, 0.341176f);
    ExpectColor(material->ambient, 0.18f, 0.06f, 0.06f);
    ExpectColor(material->specular, 0.072f, 0.072f, 0.072f);
    ExpectColor(material->emissive, 0.32f, 0.32f, 0.32f);
    EXPECT_NEAR(material->reflectivity, 0.1f, 1e-6);
    EXPECT_FLOAT_EQ(material->opacity, 1.0f);
}

TEST(ReaderMeshCorpusTest, Plane64x64BaseWithTextureCoordinates)
{
    const ParsedFile file = ParseCorpusFile("plane64x64_base.u3d");
    ASSERT_TRUE(file.parsed);

    const auto* mesh = file.Named<U3DSchema_CLODBaseMeshContinuation>("LightBoxModel");
    ASSERT_NE(mesh, nullptr);
    // A grid of 64 by 64 positions has 63 by 63 cells of two triangles: 3969 * 2 = 7938.
    EXPECT_EQ(mesh->data->faces.size(), 7938u);
    EXPECT_EQ(mesh->data->positions.size(), 4096u);
    EXPECT_EQ(mesh->data->normals.size(), 4096u);
    EXPECT_EQ(mesh->data->textureCoords.size(), 4096u);
    ExpectIndicesWithinArrays(*mesh);
    for (const auto& position : mesh->data->positions) {
        EXPECT_GE(position[0], -100.0f);
        EXPECT_LE(position[0], 100.0f);
        // The plane is flat, so a single height holds for every position.
        EXPECT_FLOAT_EQ(position[2], 50.0f);
    }

    const auto* node = file.Named<U3DSchema_ModelNode>("Box01");
    ASSERT_NE(node, nullptr);
    const U3DSchema_MaterialResource* material = MaterialOfNode(*node);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name, "ModelMaterial");
    ASSERT_NE(file.Named<U3DSchema_LitTextureShader>("ModelShader1"), nullptr);
}

TEST(ReaderMeshCorpusTest, Shading2BaseKeepsTheLastShaderList)
{
    const ParsedFile file = ParseCorpusFile("shading2_base.u3d");
    ASSERT_TRUE(file.parsed);

    const auto* mesh = file.Named<U3DSchema_CLODBaseMeshContinuation>("LightBoxModel");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->data->faces.size(), 12u);
    EXPECT_EQ(mesh->data->positions.size(), 8u);
    EXPECT_EQ(mesh->data->normals.size(), 36u);
    EXPECT_EQ(mesh->data->textureCoords.size(), 3u);
    ExpectIndicesWithinArrays(*mesh);

    const auto* declaration = file.Named<U3DSchema_CLODMeshDeclaration>("LightBoxModel");
    ASSERT_NE(declaration, nullptr);
    // The declaration counts two shadings but holds a single description record.
    EXPECT_EQ(declaration->maxMeshDescription->shadingCount, 2u);
    ASSERT_TRUE(declaration->maxMeshDescription->shadingDescription);
    EXPECT_EQ(declaration->maxMeshDescription->shadingDescription->textureLayerCount, 1u);

    const auto* modifier = file.Named<U3DSchema_ShadingModifier>("Box01");
    ASSERT_NE(modifier, nullptr);
    // The modifier states two shader lists, yet shaders holds one name. That name being
    // "ModelShader2" shows which list remained.
    EXPECT_EQ(modifier->shaderListCount, 2u);
    EXPECT_EQ(modifier->shaderCount, 1u);
    ASSERT_EQ(modifier->shaders.size(), 1u);
    const auto* shader = U3DSchema_RefTarget(modifier->shaders[0]);
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->name, "ModelShader2");

    const auto* node = file.Named<U3DSchema_ModelNode>("Box01");
    ASSERT_NE(node, nullptr);
    const U3DSchema_MaterialResource* material = MaterialOfNode(*node);
    ASSERT_NE(material, nullptr);
    // MaterialOfNode goes through the same modifier, so the second material confirms that the
    // remaining list also drives the link from the node.
    EXPECT_EQ(material->name, "ModelMaterial2");
    ExpectColor(material->diffuse, 0.278431f, 0.760784f, 0.341176f);
    ExpectColor(material->ambient, 0.36f, 0.12f, 0.12f);
}

TEST(ReaderMeshCorpusTest, PointSetModelHasAMaterialButNoBaseMesh)
{
    const ParsedFile file = ParseCorpusFile("pointset.u3d");
    ASSERT_TRUE(file.parsed);
    EXPECT_TRUE(file.All<U3DSchema_CLODBaseMeshContinuation>().empty());
    const auto* node = file.Named<U3DSchema_ModelNode>("POINT_SET");
    ASSERT_NE(node, nullptr);
    // The file has no base mesh entity, so this reference resolves to null, while the path to the
    // material below must still work.
    EXPECT_EQ(U3DSchema_RefTarget(node->resource->baseMesh), nullptr);
    const U3DSchema_MaterialResource* material = MaterialOfNode(*node);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name, "Box010");
}

} // namespace
} // namespace quelt
