#include <U3DRM_CLODBaseMeshContinuationDriver.hxx>

#include <U3DRM_CornerLayouts.hxx>
#include <U3DRM_DriverContext.hxx>
#include <U3DSchema_BaseCornerInfo.hxx>
#include <U3DSchema_BaseMeshData.hxx>
#include <U3DSchema_CLODBaseMeshContinuation.hxx>
#include <U3DSchema_CLODMeshDeclaration.hxx>

#include <BaseError_UnexpectedFormat.hxx>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace quelt {
namespace internal {

namespace {

// The decoder context of an index into an array of count elements: the static context of count
// equally likely values, or a plain value when count is too large for one.
constexpr std::uint32_t IndexContext(std::uint32_t count) noexcept
{
    return U3DRM_Decompressor::StaticContextFor(count);
}

using CornerLayout = U3DRM_CornerLayouts::Layout;

// How the faces of one block are read: the context of each kind of index, whether values are
// arithmetic-coded, and the corner layouts of the mesh's declaration, of which a face chooses one with
// its shading id. Without a declaration of the mesh, every face takes the layout of the block's
// counts: an index for each kind of array that is not empty, one texture coordinate index at most.
class FaceLayout
{
public:
    FaceLayout(const U3DSchema_BaseMeshDescription& description, const U3DRM_CornerLayouts* declared,
               bool noCompression)
        : m_position(IndexContext(description.positionCount)),
          m_normal(IndexContext(description.normalCount)),
          m_diffuse(IndexContext(description.diffuseColorCount)),
          m_specular(IndexContext(description.specularColorCount)),
          m_textureCoord(IndexContext(description.textureCoordCount)),
          m_noCompression(noCompression),
          m_declared(declared),
          m_counted{description.normalCount != 0, description.diffuseColorCount != 0,
                    description.specularColorCount != 0, description.textureCoordCount != 0 ? 1u : 0u}
    {
    }

    // The layout of a face's corners; a shading id that names no shading description means the block
    // does not fit its declaration.
    const CornerLayout& ForShading(std::uint32_t shadingId) const
    {
        if (!m_declared) {
            return m_counted;
        }
        const CornerLayout* layout = m_declared->Find(shadingId);
        if (!layout) {
            throw BaseError_UnexpectedFormat("U3D");
        }
        return *layout;
    }

    std::uint32_t ReadIndex(U3DRM_Decompressor& decompressor, std::uint32_t context) const
    {
        std::uint32_t value = 0;
        if (m_noCompression) {
            decompressor.Read(value);
        } else {
            decompressor.ReadCompressed(value, context);
        }
        return value;
    }

    std::uint32_t ReadShadingId(U3DRM_Decompressor& decompressor) const
    {
        return ReadIndex(decompressor, U3DRM_Decompressor::ShadingIdContext);
    }

    void ReadCorner(U3DRM_Decompressor& decompressor, const CornerLayout& layout, U3DSchema_BaseCornerInfo& corner) const
    {
        corner.positionIndex = ReadIndex(decompressor, m_position);
        if (layout.hasNormal) {
            corner.normalIndex = ReadIndex(decompressor, m_normal);
        }
        if (layout.hasDiffuse) {
            corner.diffuseIndex = ReadIndex(decompressor, m_diffuse);
        }
        if (layout.hasSpecular) {
            corner.specularIndex = ReadIndex(decompressor, m_specular);
        }
        // The corner keeps the index of the first layer; the others are read past.
        for (std::uint32_t layer = 0; layer < layout.textureLayers; ++layer) {
            const std::uint32_t index = ReadIndex(decompressor, m_textureCoord);
            if (layer == 0) {
                corner.textureCoordIndex = index;
            }
        }
    }

private:
    std::uint32_t m_position;
    std::uint32_t m_normal;
    std::uint32_t m_diffuse;
    std::uint32_t m_specular;
    std::uint32_t m_textureCoord;
    bool m_noCompression;
    const U3DRM_CornerLayouts* m_declared;
    CornerLayout m_counted;
};

boost::intrusive_ptr<U3DSchema_BaseFace> ReadFace(U3DRM_Decompressor& decompressor, const FaceLayout& layout)
{
    boost::intrusive_ptr<U3DSchema_BaseFace> face(new U3DSchema_BaseFace());
    face->shadingId = layout.ReadShadingId(decompressor);
    const CornerLayout& corners = layout.ForShading(face->shadingId);
    face->corners.reserve(3);
    for (int index = 0; index < 3; ++index) {
        boost::intrusive_ptr<U3DSchema_BaseCornerInfo> corner(new U3DSchema_BaseCornerInfo());
        layout.ReadCorner(decompressor, corners, *corner);
        face->corners.push_back(std::move(corner));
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

// The fewest bits that one position index takes: log2 of the count in a static context, 32 for a
// plain value, none while every index can only be 0.
double PositionIndexBits(std::uint32_t positionCount, bool noCompression)
{
    if (noCompression || IndexContext(positionCount) > U3DRM_Decompressor::StaticContextLast) {
        return 32.0;
    }
    return positionCount < 2 ? 0.0 : std::log2(double(positionCount));
}

// How many faces the block can hold. Three position indices per face take at least their bits, so a
// count that the bits left cannot hold belongs to a damaged block. The arithmetic coder's rounding can
// make a value cost a little less than its share: real meshes stay within 0.01 % of the bound, and
// the slack of an eighth (with 64 bits for the coder's flush) leaves room for any choice of values.
// Whatever the count, at most one face per byte of the data is read: faces over fewer than seven
// positions cost less than a byte each, or nothing at all, yet each costs time and memory, while a
// mesh of distinct faces never has more faces than its block has bytes.
std::uint64_t FaceLimit(std::uint32_t faceCount, std::uint32_t positionCount, bool noCompression,
                        std::uint64_t dataBytes, std::uint64_t bitsLeft)
{
    const auto signedCount = static_cast<std::int32_t>(faceCount);
    if (signedCount <= 0) {
        return 0;
    }
    const double indexBits = PositionIndexBits(positionCount, noCompression);
    if (indexBits != 0.0) {
        // A plain shading id takes its 32 bits as well; a coded one may take next to none.
        const double faceBits = 3.0 * indexBits + (noCompression ? 32.0 : 0.0);
        const double neededBits = faceBits * double(signedCount);
        const double availableBits = double(bitsLeft) + double(bitsLeft) / 8.0 + 64.0;
        if (neededBits > availableBits) {
            throw BaseError_UnexpectedFormat("U3D");
        }
    }
    return std::min<std::uint64_t>(std::uint64_t(signedCount), dataBytes);
}

void ReadFaces(std::uint64_t faceLimit, const FaceLayout& layout, U3DRM_Decompressor& decompressor,
               std::uint64_t endBit, std::uint64_t bitsLeft, Base_ProgressScope& scope,
               Base_Vector<boost::intrusive_ptr<U3DSchema_BaseFace>>& faces)
{
    // Room for every face of a well-formed mesh of some size, whose faces take more than 32 bits
    // each, without letting a damaged count reserve more than twice the data; small meshes grow the
    // list as their faces come. Decoding stops once the coder stands past the end of the data, which
    // a well-formed block, whose coded part ends with the coder's flushed bits, never reaches.
    faces.reserve(std::min<std::uint64_t>(faceLimit, bitsLeft / 32 + 1));
    for (std::uint64_t index = 0; index < faceLimit && decompressor.BitPosition() <= endBit; ++index) {
        faces.push_back(ReadFace(decompressor, layout));
        scope.Increment();
    }
}

// The corner layouts of the mesh's declaration, decoded earlier in the file under the same name, or
// null without one. They are made when the first block of the name needs them and kept for the others.
const U3DRM_CornerLayouts* DeclaredLayouts(U3DRM_DriverContext& context, const Base_String& name)
{
    const auto found = context.meshDeclarations.find(name);
    if (found == context.meshDeclarations.end() || !found->second->maxMeshDescription) {
        return nullptr;
    }
    std::shared_ptr<const U3DRM_CornerLayouts>& layouts = context.cornerLayouts[found->second.get()];
    if (!layouts) {
        layouts = std::make_shared<const U3DRM_CornerLayouts>(*found->second->maxMeshDescription);
    }
    return layouts.get();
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
            const std::uint64_t bitsLeft = 8 * reader.Remaining();
            const std::uint64_t faceLimit = FaceLimit(description->faceCount, description->positionCount,
                                                      context.noCompression, data.Size(), bitsLeft);
            const FaceLayout layout(*description, DeclaredLayouts(context, mesh->name), context.noCompression);
            ReadFaces(faceLimit, layout, context.decompressor, 8 * std::uint64_t(data.Size()), bitsLeft, facesScope,
                      meshData->faces);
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


} // namespace internal
} // namespace quelt
