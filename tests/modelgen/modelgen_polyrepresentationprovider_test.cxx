/*
 * Feeds hand-built base meshes through U3DModelG_PolyRepresentationProvider and checks the indexed
 * triangle sets that come out. Triangle() builds the input, and FeedOnce() queues a provider on a
 * fresh ModelData_PolyRepresentation, whose Get() runs it and yields the set. Other tests call
 * Feed() directly, to see what a failed or repeated feed leaves behind. Scaling, optional arrays,
 * empty meshes, bad indices and mesh ownership are covered.
 */
#include <TestEntities.hxx>

#include <U3DModelG_PolyRepresentationProvider.hxx>

#include <Base_Exception.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <gtest/gtest.h>

#include <memory>

using namespace quelt;
using namespace quelt::internal;
using namespace quelt::testing;

namespace {

// One triangle over three positions, each array filled only where asked.
boost::intrusive_ptr<U3DSchema_CLODBaseMeshContinuation> Triangle(bool normals, bool diffuse, bool specular)
{
    auto mesh = BaseMesh("tri");
    mesh->data->positions = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    if (normals) {
        // Two normals for three positions: the arrays are indexed separately, so their lengths
        // need not match.
        mesh->data->normals = {{0, 0, 1}, {0, 1, 0}};
    }
    if (diffuse) {
        mesh->data->diffuseColors = {{1, 0, 0, 1}, {0, 1, 0, 0.5f}};
    }
    if (specular) {
        mesh->data->specularColors = {{0.2f, 0.3f, 0.4f, 1}};
    }
    mesh->data->textureCoords = {{0.5f, 0.5f, 0, 0}, {1, 1, 0, 0}};
    // Each corner lists its position, normal, diffuse and specular index, so the first corner
    // takes position 0, normal 1, diffuse 1 and specular 0. The indices stay in place when an
    // array was left empty, and such a mesh must still convert.
    mesh->data->faces.push_back(Face({0, 1, 1, 0}, {1, 0, 0, 0}, {2, 1, 1, 0}));
    return mesh;
}

ModelData_IndexedTriangleSet FeedOnce(const boost::intrusive_ptr<U3DSchema_CLODBaseMeshContinuation>& mesh,
                                      double scale = 1.0)
{
    ModelData_PolyRepresentation representation;
    representation.AddProvider(std::make_shared<U3DModelG_PolyRepresentationProvider>(mesh, scale));
    // Get() runs the queued provider before the elements are counted.
    EXPECT_EQ(representation.Get().Size(), 1u);
    return ModelData_IndexedTriangleSet::Cast(representation.Get().Element(0));
}

} // namespace

TEST(U3DModelG_PolyRepresentationProvider, ScalesPositionsAndNormalsInSinglePrecision)
{
    const ModelData_IndexedTriangleSet set = FeedOnce(Triangle(true, false, false), 1000.0);
    ASSERT_EQ(set.NumberOfFaces(), 1u);
    EXPECT_EQ(set.Coordinate(0), ModelData_Point(1000, 2000, 3000));
    EXPECT_EQ(set.Normal(0), ModelData_Vectorf(0, 0, 1000)) << "normals are scaled too, not renormalised";
    EXPECT_EQ(set.CoordinateIndex(0, 2), 2);
    EXPECT_EQ(set.NormalIndex(0, 0), 1);

    // 0.1 has no exact binary form, so a product computed in double would differ from the float
    // one, and the exact comparison tells them apart.
    const ModelData_IndexedTriangleSet tenth = FeedOnce(Triangle(true, false, false), 0.1);
    EXPECT_EQ(tenth.Coordinate(0).Y(), static_cast<double>(0.1f * 2.0f)) << "the float product, widened";

    const ModelData_IndexedTriangleSet same = FeedOnce(Triangle(true, false, false), 1.0);
    EXPECT_EQ(same.Coordinate(2), ModelData_Point(7, 8, 9));
}

TEST(U3DModelG_PolyRepresentationProvider, CarriesWhatTheBaseMeshHasAndNoTextureCoordinates)
{
    struct Case { bool normals, diffuse, specular; std::size_t colorSets; };
    // The last case has specular colours alone: they then form the only set, at index 0, instead
    // of leaving a gap for diffuse.
    const Case cases[] = {{false, false, false, 0}, {true, true, false, 1}, {false, true, true, 2}, {false, false, true, 1}};
    for (const Case& c : cases) {
        const ModelData_IndexedTriangleSet set = FeedOnce(Triangle(c.normals, c.diffuse, c.specular));
        EXPECT_EQ(set.NumberOfVertices(), 3u);
        EXPECT_EQ(set.HasNormals(), c.normals);
        ASSERT_EQ(set.NumberOfColorSets(), c.colorSets);
        if (c.diffuse) {
            // Corner 0 of face 0 has diffuse index 1, hence the second diffuse colour.
            EXPECT_EQ(set.Color(0, set.ColorIndex(0, 0, 0)), ModelData_Color(0, 1, 0, 0.5f)) << "diffuse first";
        }
        if (c.diffuse && c.specular) {
            EXPECT_EQ(set.Color(1, 0), ModelData_Color(0.2f, 0.3f, 0.4f, 1));
        }
    }
}

TEST(U3DModelG_PolyRepresentationProvider, AddsAnEmptySetWithoutFacesOrData)
{
    auto noFaces = BaseMesh("positions only");
    noFaces->data->positions = {{1, 2, 3}};
    EXPECT_EQ(FeedOnce(noFaces).NumberOfVertices(), 0u) << "coordinates come only with faces that use them";

    auto noData = BaseMesh("no data");
    noData->data = nullptr;
    EXPECT_EQ(FeedOnce(noData).NumberOfFaces(), 0u);
}

TEST(U3DModelG_PolyRepresentationProvider, ADamagedIndexGivesAClearErrorAndAddsNothing)
{
    auto mesh = Triangle(true, false, false);
    // The first face is valid and only this second one is bad, so finding the error late must
    // still leave nothing added.
    mesh->data->faces.push_back(Face({0, 0, 0, 0}, {3, 0, 0, 0}, {1, 0, 0, 0})); // position 3 of 3
    ModelData_PolyRepresentation representation;
    representation.AddProvider(std::make_shared<U3DModelG_PolyRepresentationProvider>(mesh, 1.0));
    EXPECT_THROW(representation.Get(), Base_Exception);
    // The provider stays queued after its failure.
    EXPECT_EQ(representation.NumberOfPendingProviders(), 1u);

    auto wrapped = Triangle(true, false, false);
    // Read as a signed int, 2^31 is negative and would pass a check against the upper bound alone.
    wrapped->data->faces.push_back(Face({0, 0x80000000u, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}));
    U3DModelG_PolyRepresentationProvider provider(wrapped, 1.0);
    ModelData_PolyRepresentation other;
    Base_ProgressStatus status;
    EXPECT_THROW(provider.Feed(other, status), Base_Exception) << "a normal index of 2^31 wraps to a negative int";
    EXPECT_EQ(other.Get().Size(), 0u);
}

TEST(U3DModelG_PolyRepresentationProvider, EachFeedAddsASetAndTheMeshLivesWithTheRepresentation)
{
    ModelData_PolyRepresentation representation;
    // A plain pointer adds no reference, so the count read below is that of the real owners.
    const U3DSchema_CLODBaseMeshContinuation* raw;
    {
        auto mesh = Triangle(false, false, false);
        raw = mesh.get();
        U3DModelG_PolyRepresentationProvider provider(mesh, 1.0);
        Base_ProgressStatus status;
        provider.Feed(representation, status);
        provider.Feed(representation);
        // Both sets come from the direct Feed() calls; no provider is queued yet.
        EXPECT_EQ(representation.Get().Size(), 2u);

        representation.AddProvider(std::make_shared<U3DModelG_PolyRepresentationProvider>(mesh, 1.0));
    }
    // The block has released the local mesh pointer and the local provider. The count is read
    // before the next Get() runs the queued provider, because raw itself keeps nothing alive.
    EXPECT_EQ(raw->RefCount(), 1u) << "the pending provider holds the base mesh alone";
    EXPECT_EQ(representation.Get().Size(), 3u);
}
