#include <U3DModelG_PolyRepresentationProvider.hxx>

#include <U3DSchema_BaseCornerInfo.hxx>
#include <U3DSchema_BaseFace.hxx>
#include <U3DSchema_BaseMeshData.hxx>

#include <Base_ProgressScope.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <array>
#include <cstdint>

namespace quelt {
namespace internal {

namespace {

using ColorArray = Base_Vector<ModelData_Color>;

// The three corners of a decoded face, or null when the face does not have them.
const U3DSchema_BaseCornerInfo* const* CornersOf(const U3DSchema_BaseFace* face,
                                                 std::array<const U3DSchema_BaseCornerInfo*, 3>& corners)
{
    if (!face || face->corners.size() < 3) {
        return nullptr;
    }
    for (int k = 0; k < 3; ++k) {
        corners[k] = face->corners[k].get();
        if (!corners[k]) {
            return nullptr;
        }
    }
    return corners.data();
}

// Index values above 2^31 - 1 wrap to negative ints; the triangle set refuses them.
int AsIndex(std::uint32_t value)
{
    return static_cast<int>(value);
}

void ConvertColorArrays(ColorArray& diffuseOut, ColorArray& specularOut,
                        const Base_Vector<std::array<float, 4>>& diffuseIn,
                        const Base_Vector<std::array<float, 4>>& specularIn)
{
    const auto convert = [](ColorArray& out, const Base_Vector<std::array<float, 4>>& in) {
        out.reserve(in.size());
        for (const std::array<float, 4>& entry : in) {
            ModelData_Color color;
            for (int k = 0; k < 4; ++k) {
                color.SetValue(k, entry[k]);
            }
            out.push_back(color);
        }
    };
    convert(diffuseOut, diffuseIn);
    convert(specularOut, specularIn);
}

void AddGeometry(ModelData_IndexedTriangleSet& set, const U3DSchema_BaseMeshData& data, float scale,
                 Base_ProgressStatus& status)
{
    Base_Vector<ModelData_Point> points;
    points.reserve(data.positions.size());
    for (const std::array<float, 3>& p : data.positions) {
        points.emplace_back(scale * p[0], scale * p[1], scale * p[2]);
    }
    Base_Vector<ModelData_Vectorf> normals;
    normals.reserve(data.normals.size());
    for (const std::array<float, 3>& n : data.normals) {
        normals.emplace_back(scale * n[0], scale * n[1], scale * n[2]);
    }

    Base_Vector<int> pointIndices;
    Base_Vector<int> normalIndices;
    pointIndices.reserve(points.empty() ? 0 : data.faces.size() * 3);
    normalIndices.reserve(normals.empty() ? 0 : data.faces.size() * 3);
    Base_ProgressScope scope(status, -1.0f);
    scope.SetRange(0.0f, static_cast<float>(data.faces.size()));
    std::array<const U3DSchema_BaseCornerInfo*, 3> cornerStore;
    for (const boost::intrusive_ptr<U3DSchema_BaseFace>& face : data.faces) {
        if (const U3DSchema_BaseCornerInfo* const* corners = CornersOf(face.get(), cornerStore)) {
            for (int k = 0; k < 3 && !points.empty(); ++k) {
                pointIndices.push_back(AsIndex(corners[k]->positionIndex));
            }
            for (int k = 0; k < 3 && !normals.empty(); ++k) {
                normalIndices.push_back(AsIndex(corners[k]->normalIndex));
            }
        }
        scope.Increment();
    }
    if (!pointIndices.empty()) {
        set.AddCoordinates(points.data(), points.size(), pointIndices.data(), pointIndices.size());
        if (!normalIndices.empty()) {
            set.AddNormals(normals.data(), normals.size(), normalIndices.data(), normalIndices.size());
        }
    }
}

void AddColors(ModelData_IndexedTriangleSet& set, const U3DSchema_BaseMeshData& data, Base_ProgressStatus& status)
{
    ColorArray diffuse;
    ColorArray specular;
    ConvertColorArrays(diffuse, specular, data.diffuseColors, data.specularColors);

    Base_Vector<int> diffuseIndices;
    Base_Vector<int> specularIndices;
    diffuseIndices.reserve(diffuse.empty() ? 0 : data.faces.size() * 3);
    specularIndices.reserve(specular.empty() ? 0 : data.faces.size() * 3);
    Base_ProgressScope scope(status, -1.0f);
    scope.SetRange(0.0f, static_cast<float>(data.faces.size()));
    if (diffuse.empty() && specular.empty()) {
        return; // nothing to index: the faces need not be walked again, the scope completes as it ends
    }
    std::array<const U3DSchema_BaseCornerInfo*, 3> cornerStore;
    for (const boost::intrusive_ptr<U3DSchema_BaseFace>& face : data.faces) {
        if (const U3DSchema_BaseCornerInfo* const* corners = CornersOf(face.get(), cornerStore)) {
            for (int k = 0; k < 3 && !diffuse.empty(); ++k) {
                diffuseIndices.push_back(AsIndex(corners[k]->diffuseIndex));
            }
            for (int k = 0; k < 3 && !specular.empty(); ++k) {
                specularIndices.push_back(AsIndex(corners[k]->specularIndex));
            }
        }
        scope.Increment();
    }
    if (!diffuseIndices.empty()) {
        set.AddColors(diffuse.data(), diffuse.size(), diffuseIndices.data(), diffuseIndices.size());
    }
    if (!specularIndices.empty()) {
        set.AddColors(specular.data(), specular.size(), specularIndices.data(), specularIndices.size());
    }
}

} // namespace

U3DModelG_PolyRepresentationProvider::U3DModelG_PolyRepresentationProvider(
    const boost::intrusive_ptr<U3DSchema_CLODBaseMeshContinuation>& baseMesh, double lengthScale)
    : baseMesh(baseMesh), lengthScale(lengthScale)
{
}

U3DModelG_PolyRepresentationProvider::~U3DModelG_PolyRepresentationProvider() = default;

void U3DModelG_PolyRepresentationProvider::Feed(ModelData_PolyRepresentation& representation,
                                                Base_ProgressStatus& status) const
{
    const std::lock_guard<std::mutex> guard(builtLock);
    if (!built) {
        built = Build(status);
    }
    representation.Add(*built);
}

ModelData_IndexedTriangleSet U3DModelG_PolyRepresentationProvider::Build(Base_ProgressStatus& status) const
{
    const float scale = static_cast<float>(lengthScale);
    ModelData_IndexedTriangleSet set;
    const boost::intrusive_ptr<U3DSchema_CLODBaseMeshContinuation> mesh = baseMesh;
    if (mesh && mesh->data) {
        AddGeometry(set, *mesh->data, scale, status);
        AddColors(set, *mesh->data, status);
    }
    return set;
}

} // namespace internal
} // namespace quelt
