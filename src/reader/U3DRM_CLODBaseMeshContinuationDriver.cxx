#include <U3DRM_CLODBaseMeshContinuationDriver.hxx>

#include <U3DRM_DriverContext.hxx>
#include <U3DSchema_BaseCornerInfo.hxx>
#include <U3DSchema_BaseMeshData.hxx>
#include <U3DSchema_CLODBaseMeshContinuation.hxx>

#include <algorithm>
#include <utility>

namespace quelt {
namespace internal {

namespace {

// The decoder contexts of a corner's indices. Each index is coded in the static context of its
// array's count (a 32-bit sum); a count above 16382 gives a context past the last static one, where
// the index is a plain value, and a count of 0 means the corner has no such index, except for the
// position, whose empty context delivers 0.
struct CornerContexts
{
    explicit CornerContexts(const U3DSchema_BaseMeshDescription& description)
        : position(U3DRM_Decompressor::StaticContextFor(description.positionCount)),
          normal(U3DRM_Decompressor::StaticContextFor(description.normalCount)),
          diffuse(U3DRM_Decompressor::StaticContextFor(description.diffuseColorCount)),
          specular(U3DRM_Decompressor::StaticContextFor(description.specularColorCount)),
          textureCoord(U3DRM_Decompressor::StaticContextFor(description.textureCoordCount)),
          hasNormal(description.normalCount != 0),
          hasDiffuse(description.diffuseColorCount != 0),
          hasSpecular(description.specularColorCount != 0),
          hasTextureCoord(description.textureCoordCount != 0)
    {
    }

    std::uint32_t position;
    std::uint32_t normal;
    std::uint32_t diffuse;
    std::uint32_t specular;
    std::uint32_t textureCoord;
    bool hasNormal;
    bool hasDiffuse;
    bool hasSpecular;
    bool hasTextureCoord;
};

boost::intrusive_ptr<U3DSchema_BaseCornerInfo> ReadCorner(U3DRM_Decompressor& decompressor,
                                                           const CornerContexts& contexts)
{
    boost::intrusive_ptr<U3DSchema_BaseCornerInfo> corner(new U3DSchema_BaseCornerInfo());
    decompressor.ReadCompressed(corner->positionIndex, contexts.position);
    if (contexts.hasNormal) {
        decompressor.ReadCompressed(corner->normalIndex, contexts.normal);
    }
    if (contexts.hasDiffuse) {
        decompressor.ReadCompressed(corner->diffuseIndex, contexts.diffuse);
    }
    if (contexts.hasSpecular) {
        decompressor.ReadCompressed(corner->specularIndex, contexts.specular);
    }
    if (contexts.hasTextureCoord) {
        decompressor.ReadCompressed(corner->textureCoordIndex, contexts.textureCoord);
    }
    return corner;
}

boost::intrusive_ptr<U3DSchema_BaseFace> ReadFace(U3DRM_Decompressor& decompressor, const CornerContexts& contexts)
{
    boost::intrusive_ptr<U3DSchema_BaseFace> face(new U3DSchema_BaseFace());
    decompressor.ReadCompressed(face->shadingId, U3DRM_Decompressor::ShadingIdContext);
    face->corners.reserve(3);
    for (int corner = 0; corner < 3; ++corner) {
        face->corners.push_back(ReadCorner(decompressor, contexts));
    }
    return face;
}

// Appends up to count elements of N floats. The count is taken as a signed 32-bit value, so 2^31 and
// more append nothing. Elements that the rest of the data cannot hold are not made up: the data of a
// damaged block ends there, and false tells so.
template <std::size_t N>
bool ReadFloatVectors(std::uint32_t count, U3DRM_PlainReader& reader, Base_Vector<std::array<float, N>>& sequence)
{
    const auto signedCount = static_cast<std::int32_t>(count);
    if (signedCount <= 0) {
        return true;
    }
    const std::uint64_t fitting = reader.CapCount(std::uint64_t(signedCount), N * sizeof(float));
    sequence.reserve(sequence.size() + fitting);
    for (std::uint64_t index = 0; index < fitting; ++index) {
        std::array<float, N> element;
        for (float& value : element) {
            value = reader.Read<float>();
        }
        sequence.push_back(element);
    }
    return fitting == std::uint64_t(signedCount);
}

} // namespace

void U3DRM_CLODBaseMeshContinuationDriver::Paste(Base_ByteView& data,
                                                 boost::intrusive_ptr<U3DSchema_BaseEntity>& entity,
                                                 U3DRM_DriverContext& context) const
{
    const boost::intrusive_ptr<U3DSchema_CLODBaseMeshContinuation> mesh(
        static_cast<U3DSchema_CLODBaseMeshContinuation*>(entity.get()));
    Base_ProgressScope topScope(context.progressStatus, -1.0f);
    U3DRM_PlainReader reader(context.decompressor, data);
    reader.ReadString(mesh->name);
    mesh->chainIndex = reader.Read<std::uint32_t>();

    boost::intrusive_ptr<U3DSchema_BaseMeshDescription> description = ReadBaseMeshDescription(reader);
    boost::intrusive_ptr<U3DSchema_BaseMeshData> meshData(new U3DSchema_BaseMeshData());
    bool arraysInData = false;
    {
        Base_ProgressScope arraysScope(topScope, 20.0f);
        arraysInData = ReadVector3Array(description->positionCount, reader, meshData->positions)
                       && ReadVector3Array(description->normalCount, reader, meshData->normals)
                       && ReadVector4Array(description->diffuseColorCount, reader, meshData->diffuseColors)
                       && ReadVector4Array(description->specularColorCount, reader, meshData->specularColors)
                       && ReadVector4Array(description->textureCoordCount, reader, meshData->textureCoords);
    }
    {
        Base_ProgressScope facesScope(topScope, 80.0f);
        if (description->faceCount != 0) {
            facesScope.SetRange(0.0f, static_cast<float>(description->faceCount));
        }
        if (arraysInData) {
            // The plain fields took exactly their bytes, so the faces begin where the reader stands.
            ReadFaces(*description, context.decompressor, 8 * std::uint64_t(data.Size()), 8 * reader.Remaining(),
                      facesScope, meshData->faces);
        }
    }
    mesh->description = std::move(description);
    mesh->data = std::move(meshData);

    context.baseMeshContinuations.emplace(mesh->name, mesh);
    context.model->Bind(entity);

    // The decompressor holds a copy of the block, which for a large mesh is as big as its file; no
    // later block needs that memory, and reference resolution would copy it once more.
    context.decompressor = U3DRM_Decompressor();
}

boost::intrusive_ptr<U3DSchema_BaseEntity> U3DRM_CLODBaseMeshContinuationDriver::CreateEntity()
{
    return boost::intrusive_ptr<U3DSchema_BaseEntity>(new U3DSchema_CLODBaseMeshContinuation());
}

boost::intrusive_ptr<U3DSchema_BaseMeshDescription> U3DRM_CLODBaseMeshContinuationDriver::ReadBaseMeshDescription(
    U3DRM_PlainReader& reader)
{
    boost::intrusive_ptr<U3DSchema_BaseMeshDescription> description(new U3DSchema_BaseMeshDescription());
    description->faceCount = reader.Read<std::uint32_t>();
    description->positionCount = reader.Read<std::uint32_t>();
    description->normalCount = reader.Read<std::uint32_t>();
    description->diffuseColorCount = reader.Read<std::uint32_t>();
    description->specularColorCount = reader.Read<std::uint32_t>();
    description->textureCoordCount = reader.Read<std::uint32_t>();
    return description;
}

bool U3DRM_CLODBaseMeshContinuationDriver::ReadVector3Array(std::uint32_t count, U3DRM_PlainReader& reader,
                                                            Base_Vector<std::array<float, 3>>& sequence)
{
    return ReadFloatVectors(count, reader, sequence);
}

bool U3DRM_CLODBaseMeshContinuationDriver::ReadVector4Array(std::uint32_t count, U3DRM_PlainReader& reader,
                                                            Base_Vector<std::array<float, 4>>& sequence)
{
    return ReadFloatVectors(count, reader, sequence);
}

void U3DRM_CLODBaseMeshContinuationDriver::ReadFaces(const U3DSchema_BaseMeshDescription& description,
                                                     U3DRM_Decompressor& decompressor, std::uint64_t endBit,
                                                     std::uint64_t bitsLeft, Base_ProgressScope& scope,
                                                     Base_Vector<boost::intrusive_ptr<U3DSchema_BaseFace>>& faces)
{
    // The count is taken as a signed 32-bit value: 2^31 and more read no face.
    const auto signedCount = static_cast<std::int32_t>(description.faceCount);
    if (signedCount <= 0) {
        return;
    }
    // A mesh of two or more positions spends at least one bit on each position index, so a block
    // that claims more faces than its coded part has bits is damaged: no more faces are made than
    // there are bits left. Decoding also stops once the coder stands past the end of the data, which
    // a well-formed block, whose coded part ends with the coder's flushed bits, never reaches.
    const std::uint64_t faceLimit = std::min<std::uint64_t>(std::uint64_t(signedCount), bitsLeft);
    // Room for every face of a well-formed mesh of some size, whose faces take more than 32 bits
    // each, without letting a damaged count reserve more than twice the data; small meshes grow the
    // list as their faces come.
    faces.reserve(std::min<std::uint64_t>(faceLimit, bitsLeft / 32 + 1));
    const CornerContexts contexts(description);
    for (std::uint64_t index = 0; index < faceLimit && decompressor.BitPosition() <= endBit; ++index) {
        faces.push_back(ReadFace(decompressor, contexts));
        scope.Increment();
    }
}

} // namespace internal
} // namespace quelt
