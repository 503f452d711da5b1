#include <U3DRM_CLODMeshDeclarationDriver.hxx>

#include <U3DRM_DriverContext.hxx>
#include <U3DSchema_CLODMeshDeclaration.hxx>
#include <U3DSchema_InverseQuantization.hxx>
#include <U3DSchema_QualityFactors.hxx>
#include <U3DSchema_ResourceParameters.hxx>
#include <U3DSchema_SkeletonDescription.hxx>

#include <utility>

namespace quelt {
namespace internal {

namespace {

// A shading description takes at least its attributes, its texture layer count and its original
// shading id; a texture layer takes the 4 bytes of its dimensions.
constexpr std::uint64_t MinimumShadingDescriptionBytes = 12;
constexpr std::uint64_t TextureLayerBytes = 4;

} // namespace

void U3DRM_CLODMeshDeclarationDriver::Paste(Base_ByteView& data, boost::intrusive_ptr<U3DSchema_BaseEntity>& entity,
                                            U3DRM_DriverContext& context) const
{
    const boost::intrusive_ptr<U3DSchema_CLODMeshDeclaration> declaration(
        static_cast<U3DSchema_CLODMeshDeclaration*>(entity.get()));
    U3DRM_PlainReader reader(context.decompressor, data);
    reader.ReadString(declaration->name);
    declaration->chainIndex = reader.Read<std::uint32_t>();

    boost::intrusive_ptr<U3DSchema_MaxMeshDescription> maxMesh = ReadMaxMeshDescription(reader);
    if (!ReadShadingDescriptions(reader, *maxMesh)) {
        // The data ended inside the shading descriptions: what follows them is not in the block,
        // so the fields after them read as zero.
        context.decompressor.SetData(Base_ByteView{data.end, data.end});
    }
    declaration->maxMeshDescription = std::move(maxMesh);
    declaration->clodDescription = ReadCLODDescription(reader);
    declaration->resourceDescription = ReadResourceDescription(reader);
    // The skeleton that may follow is not decoded.
    declaration->skeletonDescription = new U3DSchema_SkeletonDescription();

    context.meshDeclarations.emplace(declaration->name, declaration);
    context.model->Bind(entity);
}

boost::intrusive_ptr<U3DSchema_BaseEntity> U3DRM_CLODMeshDeclarationDriver::CreateEntity()
{
    return boost::intrusive_ptr<U3DSchema_BaseEntity>(new U3DSchema_CLODMeshDeclaration());
}

boost::intrusive_ptr<U3DSchema_MaxMeshDescription> U3DRM_CLODMeshDeclarationDriver::ReadMaxMeshDescription(
    U3DRM_PlainReader& reader)
{
    boost::intrusive_ptr<U3DSchema_MaxMeshDescription> description(new U3DSchema_MaxMeshDescription());
    description->meshAttributes = reader.Read<std::uint32_t>();
    description->faceCount = reader.Read<std::uint32_t>();
    description->positionCount = reader.Read<std::uint32_t>();
    description->normalCount = reader.Read<std::uint32_t>();
    description->diffuseColorCount = reader.Read<std::uint32_t>();
    description->specularColorCount = reader.Read<std::uint32_t>();
    description->textureCoordCount = reader.Read<std::uint32_t>();
    description->shadingCount = reader.Read<std::uint32_t>();
    return description;
}

bool U3DRM_CLODMeshDeclarationDriver::ReadShadingDescriptions(U3DRM_PlainReader& reader,
                                                              U3DSchema_MaxMeshDescription& maxMesh)
{
    // Every description is kept: a face of the base mesh names one by its position, and it tells
    // which indices the face's corners carry. The first also stands alone as the mesh's shading.
    // A count past what the data holds ends at the data.
    maxMesh.shadingDescriptions.reserve(reader.CapCount(maxMesh.shadingCount, MinimumShadingDescriptionBytes));
    for (std::uint32_t index = 0; index < maxMesh.shadingCount; ++index) {
        if (reader.Remaining() < MinimumShadingDescriptionBytes) {
            return false;
        }
        bool complete = true;
        boost::intrusive_ptr<U3DSchema_ShadingDescription> description = ReadShadingDescription(reader, complete);
        if (index == 0) {
            maxMesh.shadingDescription = description;
        }
        maxMesh.shadingDescriptions.push_back(std::move(description));
        if (!complete) {
            return false;
        }
    }
    return true;
}

boost::intrusive_ptr<U3DSchema_ShadingDescription> U3DRM_CLODMeshDeclarationDriver::ReadShadingDescription(
    U3DRM_PlainReader& reader, bool& complete)
{
    boost::intrusive_ptr<U3DSchema_ShadingDescription> description(new U3DSchema_ShadingDescription());
    description->shadingAttributes = reader.Read<std::uint32_t>();
    description->textureLayerCount = reader.Read<std::uint32_t>();
    // Each layer gives its dimensions and the last one stays; the original shading id follows.
    const std::uint64_t layers = reader.CapCount(description->textureLayerCount, TextureLayerBytes);
    for (std::uint64_t layer = 0; layer < layers; ++layer) {
        description->textureCoordDimensions = reader.Read<std::uint32_t>();
    }
    complete = layers == description->textureLayerCount;
    if (complete) {
        description->originalShadingId = reader.Read<std::uint32_t>();
    }
    return description;
}

boost::intrusive_ptr<U3DSchema_CLODDescription> U3DRM_CLODMeshDeclarationDriver::ReadCLODDescription(
    U3DRM_PlainReader& reader)
{
    boost::intrusive_ptr<U3DSchema_CLODDescription> description(new U3DSchema_CLODDescription());
    description->minimumResolution = reader.Read<std::uint32_t>();
    description->finalMaximumResolution = reader.Read<std::uint32_t>();
    return description;
}

boost::intrusive_ptr<U3DSchema_ResourceDescription> U3DRM_CLODMeshDeclarationDriver::ReadResourceDescription(
    U3DRM_PlainReader& reader)
{
    boost::intrusive_ptr<U3DSchema_QualityFactors> quality(new U3DSchema_QualityFactors());
    quality->positionQualityFactor = reader.Read<std::uint32_t>();
    quality->normalQualityFactor = reader.Read<std::uint32_t>();
    quality->textureCoordQualityFactor = reader.Read<std::uint32_t>();

    boost::intrusive_ptr<U3DSchema_InverseQuantization> quantization(new U3DSchema_InverseQuantization());
    quantization->positionInverseQuant = reader.Read<float>();
    quantization->normalInverseQuant = reader.Read<float>();
    quantization->textureCoordInverseQuant = reader.Read<float>();
    quantization->diffuseColorInverseQuant = reader.Read<float>();
    quantization->specularColorInverseQuant = reader.Read<float>();

    boost::intrusive_ptr<U3DSchema_ResourceParameters> parameters(new U3DSchema_ResourceParameters());
    parameters->normalCrease = reader.Read<float>();
    parameters->normalUpdate = reader.Read<float>();
    parameters->normalTolerance = reader.Read<float>();

    boost::intrusive_ptr<U3DSchema_ResourceDescription> description(new U3DSchema_ResourceDescription());
    description->qualityFactors = std::move(quality);
    description->inverseQuantization = std::move(quantization);
    description->resourceParameters = std::move(parameters);
    return description;
}

} // namespace internal
} // namespace quelt
