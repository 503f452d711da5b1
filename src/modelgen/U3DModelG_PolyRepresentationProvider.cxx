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
inline int AsIndex(std::uint32_t value)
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

// The index lists of the arrays a mesh has, filled in one walk over its faces. A list is kept only
// for an array that is not empty. The lists are sized for every corner first and written in place,
// then cut to the corners of the faces that have three.
struct IndexLists
{
    Base_Vector<int> points, normals, diffuse, specular;

    IndexLists(std::size_t faces, bool hasPoints, bool hasNormals, bool hasDiffuse, bool hasSpecular)
    {
        const std::size_t corners = 3 * faces;
        points.resize(hasPoints ? corners : 0);
        normals.resize(hasNormals ? corners : 0);
        diffuse.resize(hasDiffuse ? corners : 0);
        specular.resize(hasSpecular ? corners : 0);
    }

    void Cut(std::size_t corners)
    {
        for (Base_Vector<int>* list : {&points, &normals, &diffuse, &specular}) {
            if (!list->empty()) {
                list->resize(corners);
            }
        }
    }
};

// Writes the corner indices of every face that has its three corners to the lists sized for them.
void FillIndexLists(const U3DSchema_BaseMeshData& data, IndexLists& lists, Base_ProgressScope& scope)
{
    int* const points = lists.points.empty() ? nullptr : lists.points.data();
    int* const normals = lists.normals.empty() ? nullptr : lists.normals.data();
    int* const diffuse = lists.diffuse.empty() ? nullptr : lists.diffuse.data();
    int* const specular = lists.specular.empty() ? nullptr : lists.specular.data();
    std::array<const U3DSchema_BaseCornerInfo*, 3> cornerStore;
    std::size_t written = 0;
    for (const boost::intrusive_ptr<U3DSchema_BaseFace>& face : data.faces) {
        if (const U3DSchema_BaseCornerInfo* const* corners = CornersOf(face.get(), cornerStore)) {
            for (int k = 0; k < 3; ++k, ++written) {
                const U3DSchema_BaseCornerInfo& corner = *corners[k];
                if (points) points[written] = AsIndex(corner.positionIndex);
                if (normals) normals[written] = AsIndex(corner.normalIndex);
                if (diffuse) diffuse[written] = AsIndex(corner.diffuseIndex);
                if (specular) specular[written] = AsIndex(corner.specularIndex);
            }
        }
        scope.Increment();
    }
    lists.Cut(written);
}

// Positions and normals times the length scale, the colours as they are, each with its indices,
// handed over to the set without a further copy.
void AddMesh(ModelData_IndexedTriangleSet& set, const U3DSchema_BaseMeshData& data, float scale,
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
    ColorArray diffuse;
    ColorArray specular;
    ConvertColorArrays(diffuse, specular, data.diffuseColors, data.specularColors);

    const std::size_t faces = data.faces.size();
    IndexLists lists(faces, !points.empty(), !normals.empty(), !diffuse.empty(), !specular.empty());
    {
        Base_ProgressScope scope(status, -1.0f);
        scope.SetRange(0.0f, static_cast<float>(faces));
        FillIndexLists(data, lists, scope);
    }
    {
        // The colours' share of the work was done in the same walk.
        Base_ProgressScope scope(status, -1.0f);
        scope.SetRange(0.0f, static_cast<float>(faces));
    }
    if (!lists.points.empty()) {
        set.AddCoordinates(std::move(points), std::move(lists.points));
        if (!lists.normals.empty()) {
            set.AddNormals(std::move(normals), std::move(lists.normals));
        }
    }
    if (!lists.diffuse.empty()) {
        set.AddColors(std::move(diffuse), std::move(lists.diffuse));
    }
    if (!lists.specular.empty()) {
        set.AddColors(std::move(specular), std::move(lists.specular));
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
        AddMesh(set, *mesh->data, scale, status);
    }
    return set;
}

} // namespace internal
} // namespace quelt
