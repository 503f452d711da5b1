#ifndef QUELTU3D_TESTS_TESTBLOCKS_HXX
#define QUELTU3D_TESTS_TESTBLOCKS_HXX

#include <TestBaseMesh.hxx>
#include <TestBlock.hxx>
#include <TestBlockBuilder.hxx>
#include <TestBlockTypes.hxx>
#include <TestRecords.hxx>

#include <optional>
#include <string>
#include <vector>

namespace quelt {
namespace testing {

// The block layouts that the library reads, written with TestBlockBuilder.
class TestBlocks
{
public:
    static TestBlock PriorityUpdate(std::uint32_t priority)
    {
        return TestBlockBuilder().U32(priority).Build(TestBlockTypes::PriorityUpdate);
    }

    // Name, chain type, attributes, the bounds that the attributes announce (sphere: 4 floats when
    // bit 0x1 is set, then box: 6 floats when bit 0x2 is set), padding to 4 counted from the
    // chain's data start, modifier count, then the framed nested blocks.
    static TestBlock ModifierChain(const std::string& name, std::uint32_t chainType,
                                      const std::vector<TestBlock>& modifiers, std::uint32_t attributes = 0,
                                      const std::vector<float>& bounds = {},
                                      std::optional<std::uint32_t> modifierCount = std::nullopt)
    {
        TestBlockBuilder header;
        header.String(name).U32(chainType).U32(attributes).F32Range(bounds);
        TestBlock chain;
        chain.type = TestBlockTypes::ModifierChain;
        chain.data = header.Data();
        TestBlock::PadToFour(chain.data);
        TestBlock::AppendU32(chain.data, modifierCount.value_or(std::uint32_t(modifiers.size())));
        for (const TestBlock& modifier : modifiers) {
            const std::vector<std::uint8_t> framed = modifier.Framed();
            chain.data.insert(chain.data.end(), framed.begin(), framed.end());
        }
        return chain;
    }

    static TestBlock GroupNode(const std::string& name, const std::vector<TestParent>& parents)
    {
        TestBlockBuilder builder;
        WriteNodeHeader(builder, name, parents);
        return builder.Build(TestBlockTypes::GroupNode);
    }

    static TestBlock ModelNode(const std::string& name, const std::vector<TestParent>& parents,
                                  const std::string& resourceName, std::uint32_t visibility = 1)
    {
        TestBlockBuilder builder;
        WriteNodeHeader(builder, name, parents);
        builder.String(resourceName).U32(visibility);
        return builder.Build(TestBlockTypes::ModelNode);
    }

    static TestBlock ShadingModifier(const std::string& name, const std::vector<std::vector<std::string>>& shaderLists,
                                        std::uint32_t chainIndex = 1, std::uint32_t attributes = 0xF)
    {
        TestBlockBuilder builder;
        builder.String(name).U32(chainIndex).U32(attributes).U32(std::uint32_t(shaderLists.size()));
        for (const std::vector<std::string>& list : shaderLists) {
            builder.U32(std::uint32_t(list.size()));
            for (const std::string& shader : list) {
                builder.String(shader);
            }
        }
        return builder.Build(TestBlockTypes::ShadingModifier);
    }

    // An untextured lit texture shader: attributes, alpha test reference and function, colour
    // blend function, render pass flags, shader channels 0, alpha texture channels 0, material.
    static TestBlock LitTextureShader(const std::string& name, const std::string& materialName,
                                         std::uint32_t attributes = 1)
    {
        return TestBlockBuilder()
            .String(name).U32(attributes).F32(0.0f).U32(0x617).U32(0x606).U32(1).U32(0).U32(0)
            .String(materialName)
            .Build(TestBlockTypes::LitTextureShader);
    }

    static TestBlock MaterialResource(const std::string& name, const TestMaterial& material = {})
    {
        return TestBlockBuilder()
            .String(name).U32(material.attributes)
            .F32Range(material.ambient).F32Range(material.diffuse).F32Range(material.specular)
            .F32Range(material.emissive).F32(material.reflectivity).F32(material.opacity)
            .Build(TestBlockTypes::MaterialResource);
    }

    static TestBlock CLODMeshDeclaration(const TestMeshDeclaration& d)
    {
        TestBlockBuilder builder;
        builder.String(d.name).U32(d.chainIndex).U32(d.meshAttributes)
            .U32(d.faceCount).U32(d.positionCount).U32(d.normalCount).U32(d.diffuseColorCount)
            .U32(d.specularColorCount).U32(d.textureCoordCount).U32(std::uint32_t(d.shadings.size()));
        for (const TestShadingDescription& shading : d.shadings) {
            builder.U32(shading.attributes).U32(std::uint32_t(shading.textureCoordDimensions.size()));
            for (std::uint32_t dimension : shading.textureCoordDimensions) {
                builder.U32(dimension);
            }
            builder.U32(shading.originalShadingId);
        }
        builder.U32(d.minimumResolution).U32(d.finalMaximumResolution);
        for (std::uint32_t factor : d.qualityFactors) {
            builder.U32(factor);
        }
        builder.F32Range(d.inverseQuants).F32Range(d.resourceParameters).U32(d.boneCount);
        return builder.Build(TestBlockTypes::CLODMeshDeclaration);
    }

    // A declaration whose counts and resolutions match a base-only mesh.
    static TestMeshDeclaration DeclarationFor(const TestBaseMesh& mesh)
    {
        const std::array<std::uint32_t, 6> counts = mesh.Counts();
        TestMeshDeclaration d;
        d.name = mesh.name;
        d.meshAttributes = counts[2] == 0 ? 1 : 0;
        d.faceCount = counts[0];
        d.positionCount = counts[1];
        d.normalCount = counts[2];
        d.diffuseColorCount = counts[3];
        d.specularColorCount = counts[4];
        d.textureCoordCount = counts[5];
        d.shadings[0].attributes = (counts[3] != 0 ? 1u : 0u) | (counts[4] != 0 ? 2u : 0u);
        if (counts[5] != 0) {
            d.shadings[0].textureCoordDimensions = {2};
        }
        if (mesh.shadings) {
            d.meshAttributes = mesh.normalsExcluded ? 1 : 0;
            d.shadings.clear();
            for (const TestBaseMesh::Shading& shading : *mesh.shadings) {
                TestShadingDescription description;
                description.attributes = (shading.diffuse ? 1u : 0u) | (shading.specular ? 2u : 0u);
                description.textureCoordDimensions.assign(shading.textureLayers, 2);
                d.shadings.push_back(description);
            }
        }
        d.minimumResolution = counts[1];
        d.finalMaximumResolution = counts[1];
        return d;
    }

    // Name, chain index, six counts, the arrays, then every face: its shading id in dynamic
    // context 1 and three corners, each with a position index and the normal, diffuse, specular
    // and texture coordinate indices of the non-zero counts, each in static context 1024 + count.
    // With a position count of 0 no position index is written: the reader's empty context 1024
    // delivers 0 without reading.
    static TestBlock CLODBaseMeshContinuation(const TestBaseMesh& mesh)
    {
        const std::array<std::uint32_t, 6> counts = mesh.Counts();
        TestBlockBuilder builder;
        builder.Encoder().Reserve(64 + 12 * mesh.positions.size() + 12 * mesh.normals.size() + 8 * mesh.faces.size());
        builder.String(mesh.name).U32(mesh.chainIndex);
        for (std::uint32_t count : counts) {
            builder.U32(count);
        }
        for (const auto& v : mesh.positions) builder.F32Range(v);
        for (const auto& v : mesh.normals) builder.F32Range(v);
        for (const auto& v : mesh.diffuseColors) builder.F32Range(v);
        for (const auto& v : mesh.specularColors) builder.F32Range(v);
        for (const auto& v : mesh.textureCoords) builder.F32Range(v);
        for (const TestBaseMesh::Face& face : mesh.faces) {
            WriteIndex(builder, mesh, ShadingIdContext, face.shadingId);
            for (const TestBaseMesh::Corner& corner : face.corners) {
                if (mesh.shadings) {
                    WriteDeclaredCorner(builder, mesh, counts, face.shadingId, corner);
                    continue;
                }
                WriteIndexIfCounted(builder, mesh, counts[1], corner.position);
                WriteIndexIfCounted(builder, mesh, counts[2], corner.normal);
                WriteIndexIfCounted(builder, mesh, counts[3], corner.diffuse);
                WriteIndexIfCounted(builder, mesh, counts[4], corner.specular);
                WriteIndexIfCounted(builder, mesh, counts[5], corner.textureCoord);
            }
        }
        return builder.Build(TestBlockTypes::CLODBaseMeshContinuation);
    }

    static constexpr std::uint32_t ShadingIdContext = 1;
    static constexpr std::uint32_t StaticContextBase = 1024;

private:
    static void WriteNodeHeader(TestBlockBuilder& builder, const std::string& name,
                                const std::vector<TestParent>& parents)
    {
        builder.String(name).U32(std::uint32_t(parents.size()));
        for (const TestParent& parent : parents) {
            builder.String(parent.name).F32Range(parent.transform);
        }
    }

    // The static context of count values; counts above 16382 make it a plain one (the index is then
    // a plain U32), also where 1024 + count would wrap at 32 bits.
    static std::uint32_t IndexContext(std::uint32_t count)
    {
        constexpr std::uint32_t largestStaticCount = 16382;
        return count <= largestStaticCount ? StaticContextBase + count : 0;
    }

    static void WriteIndex(TestBlockBuilder& builder, const TestBaseMesh& mesh, std::uint32_t context,
                           std::uint32_t index)
    {
        if (mesh.noCompression) {
            builder.U32(index);
        } else if (context != StaticContextBase) { // the empty context costs no bits
            builder.Compressed32(context, index);
        }
    }

    static void WriteIndexIfCounted(TestBlockBuilder& builder, const TestBaseMesh& mesh, std::uint32_t count,
                                    std::uint32_t index)
    {
        if (count != 0) {
            WriteIndex(builder, mesh, IndexContext(count), index);
        }
    }

    // The indices that the face's shading asks for, whatever the counts; a shading id that names no
    // shading gives the position and normal index alone.
    static void WriteDeclaredCorner(TestBlockBuilder& builder, const TestBaseMesh& mesh,
                                    const std::array<std::uint32_t, 6>& counts, std::uint32_t shadingId,
                                    const TestBaseMesh::Corner& corner)
    {
        const TestBaseMesh::Shading shading =
            shadingId < mesh.shadings->size() ? (*mesh.shadings)[shadingId] : TestBaseMesh::Shading{};
        WriteIndex(builder, mesh, IndexContext(counts[1]), corner.position);
        if (!mesh.normalsExcluded) {
            WriteIndex(builder, mesh, IndexContext(counts[2]), corner.normal);
        }
        if (shading.diffuse) {
            WriteIndex(builder, mesh, IndexContext(counts[3]), corner.diffuse);
        }
        if (shading.specular) {
            WriteIndex(builder, mesh, IndexContext(counts[4]), corner.specular);
        }
        for (std::uint32_t layer = 0; layer < shading.textureLayers; ++layer) {
            WriteIndex(builder, mesh, IndexContext(counts[5]), corner.TextureCoordOfLayer(layer));
        }
    }
};

} // namespace testing
} // namespace quelt

#endif
