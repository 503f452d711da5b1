/*
 * Imports the corpus files and compares the resulting models with known figures. Import reads a
 * file and transfers it to a model, OnlyPart walks from the single root through its single
 * instance to the part, and Summarize reduces the part's triangle sets to counts, a bounding box
 * and a sum over triangle corners. The tests then compare these figures, names, placements and
 * material colours. Files that yield no such part, because the node is left out or the read fails,
 * are checked directly on the model or the reader.
 */
#include <U3D_Reader.hxx>
#include <U3D_ReaderParameters.hxx>

#include <Base_Exception.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <TestFiles.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>

using namespace quelt;

namespace {

// What the corpus README gives for the one part of a file.
struct MeshSummary
{
    // The counts are totals over all triangle sets of the part. The box covers the stored
    // coordinates, whereas cornerSum adds a point once for each triangle corner that uses it, so
    // it also reacts to wrong indices.
    std::size_t triangleSets = 0, triangles = 0, coordinates = 0, normals = 0;
    std::array<double, 3> low{}, high{}, cornerSum{};
};

MeshSummary Summarize(const ModelData_Part& part)
{
    MeshSummary summary;
    // The box starts inverted so that the first point sets both ends. A part without triangle sets
    // keeps low above high. The upper end needs lowest(), because min() of a double is the
    // smallest positive normal value.
    summary.low.fill(std::numeric_limits<double>::max());
    summary.high.fill(std::numeric_limits<double>::lowest());
    for (const ModelData_PolyRepresentation& representation : part.Representations()) {
        for (const ModelData_PolyShape& shape : representation.Get()) {
            const ModelData_IndexedTriangleSet set = ModelData_IndexedTriangleSet::Cast(shape);
            // The cast gives a null handle for a shape of another kind, which is skipped and not
            // counted.
            if (set.IsNull()) {
                continue;
            }
            ++summary.triangleSets;
            summary.triangles += set.NumberOfFaces();
            summary.coordinates += set.NumberOfVertices();
            summary.normals += set.NumberOfNormals();
            for (const ModelData_Point& p : set.Coordinates()) {
                const double xyz[3] = {p.X(), p.Y(), p.Z()};
                for (int k = 0; k < 3; ++k) {
                    summary.low[k] = std::min(summary.low[k], xyz[k]);
                    summary.high[k] = std::max(summary.high[k], xyz[k]);
                }
            }
            // Follows the index list, so a shared point counts repeatedly. Two triangles sharing
            // an edge contribute six corners from four coordinates.
            for (const int index : set.CoordinateIndices()) {
                const ModelData_Point& p = set.Coordinate(index);
                summary.cornerSum[0] += p.X();
                summary.cornerSum[1] += p.Y();
                summary.cornerSum[2] += p.Z();
            }
        }
    }
    return summary;
}

// The single instance under the single root "unnamed", and the part it places.
ModelData_Part OnlyPart(const ModelData_Model& model, ModelData_Instance* instanceOut = nullptr)
{
    // These checks do not stop the function, so a model of another shape reports its failures here
    // and the walk still goes on. Tests that expect no instance must not call this.
    EXPECT_EQ(model.NumberOfRoots(), 1u);
    const ModelData_Assembly root = ModelData_Assembly::Cast(model.Roots().at(0));
    EXPECT_EQ(root.Name(), Base_UTF16String("unnamed"));
    EXPECT_EQ(root.NumberOfInstances(), 1u);
    const ModelData_Instance instance = root.Instances().at(0);
    if (instanceOut) {
        *instanceOut = instance;
    }
    return ModelData_Part::Cast(instance.Reference());
}

// The scale is set before the read. The reader is gone when the function returns, so the model has
// to hold everything the tests look at afterwards.
ModelData_Model Import(const char* file, double lengthScale = 1.0)
{
    U3D_Reader reader;
    reader.Parameters().SetLengthScale(lengthScale);
    EXPECT_TRUE(reader.ReadFile(Base_UTF16String(quelt::testing::CorpusPath(file))));
    ModelData_Model model;
    EXPECT_TRUE(reader.Transfer(model));
    return model;
}

void ExpectColor(const ModelData_Color& color, float r, float g, float b, float a)
{
    // Components 0 to 3 are red, green, blue and alpha. The tolerance suits the expected values,
    // which are written with at most six decimals.
    EXPECT_NEAR(color.Value(0), r, 1e-6);
    EXPECT_NEAR(color.Value(1), g, 1e-6);
    EXPECT_NEAR(color.Value(2), b, 1e-6);
    EXPECT_NEAR(color.Value(3), a, 1e-6);
}


// box_base's mesh: 12 triangles over 8 coordinates and 36 normals, its box and its corner sum.
void ExpectBoxBaseMesh(const ModelData_Part& part, double scale = 1.0)
{
    const MeshSummary mesh = Summarize(part);
    EXPECT_EQ(mesh.triangleSets, 1u);
    EXPECT_EQ(mesh.triangles, 12u);
    EXPECT_EQ(mesh.coordinates, 8u);
    EXPECT_EQ(mesh.normals, 36u);
    // The 36 normals are one per corner, 12 x 3. In the sum, 18 of the 36 corners lie at height 40
    // and the other 18 at 0, giving 720, while x and y cancel out.
    const std::array<double, 3> low = {-20, -20, 0}, high = {20, 20, 40}, sum = {0, 0, 720};
    for (int k = 0; k < 3; ++k) {
        // The tolerance shrinks with the scale: at 0.001 the top is expected at 0.04 within 1e-7.
        // A fixed 1e-4 would hardly test the small model. The corner sum gets ten times the room
        // because it gathers the rounding of 36 terms.
        EXPECT_NEAR(mesh.low[k], low[k] * scale, 1e-4 * scale) << k;
        EXPECT_NEAR(mesh.high[k], high[k] * scale, 1e-4 * scale) << k;
        EXPECT_NEAR(mesh.cornerSum[k], sum[k] * scale, 1e-3 * scale) << k;
    }
}

} // namespace

TEST(ImportCorpus, BoxBase)
{
    // The length scale must reach both the mesh and the instance's translation: at 0.001, x
    // becomes -0.0033366. The colours and the shininess are compared with the same numbers in both
    // runs, since a length scale must not touch them.
    for (const double scale : {1.0, 0.001}) {
        ModelData_Instance instance;
        const ModelData_Model model = Import("box_base.u3d", scale);
        const ModelData_Part part = OnlyPart(model, &instance);
        ASSERT_FALSE(part.IsNull());
        EXPECT_EQ(part.Name(), Base_UTF16String("Box01"));
        EXPECT_EQ(instance.Name(), Base_UTF16String("Box01"));
        double x, y, z;
        instance.Transformation().TranslationPart(x, y, z);
        EXPECT_NEAR(x, -3.3366 * scale, 5e-5 * scale); // the README rounds to four places
        EXPECT_NEAR(y, -63.0026 * scale, 5e-5 * scale);
        EXPECT_NEAR(z, 0.0, 1e-9);
        ExpectBoxBaseMesh(part, scale);

        ModelData_MaterialObject material;
        ASSERT_TRUE(part.Appearance().Material(material));
        ExpectColor(material.DiffuseColor(), 0.878431f, 0.560784f, 0.341176f, 1);
        ExpectColor(material.AmbientColor(), 0.18f, 0.06f, 0.06f, 1);
        ExpectColor(material.SpecularColor(), 0.072f, 0.072f, 0.072f, 1);
        ExpectColor(material.EmissionColor(), 0.32f, 0.32f, 0.32f, 1);
        EXPECT_NEAR(material.Shininess(), 10.0f, 1e-5);
    }
}

// Files whose faces only decode right when the reader follows the file's profile and the mesh
// declaration's shading descriptions: they must give box_base's mesh exactly.
TEST(ImportCorpus, OtherLayoutsOfBoxBaseGiveItsMesh)
{
    for (const char* file : {"box_base_nocompression.u3d", "texture_layers_base.u3d"}) {
        SCOPED_TRACE(file);
        // The model is a temporary that ends with this statement, so the part handle has to keep
        // the part alive by itself.
        const ModelData_Part part = OnlyPart(Import(file));
        ASSERT_FALSE(part.IsNull());
        EXPECT_EQ(part.Name(), Base_UTF16String("Box01"));
        ExpectBoxBaseMesh(part);
    }
}

TEST(ImportCorpus, LineSetUnderASingularMatrixLeavesOutItsPlacement)
{
    // Import already expects the read and the transfer to succeed, so an unusable placement costs
    // just that node: the root is still created, with nothing under it.
    const ModelData_Model model = Import("lineset_skeleton.u3d");
    ASSERT_EQ(model.NumberOfRoots(), 1u);
    const ModelData_Assembly root = ModelData_Assembly::Cast(model.Roots().at(0));
    EXPECT_EQ(root.Name(), Base_UTF16String("unnamed"));
    EXPECT_EQ(root.NumberOfInstances(), 0u) << "the only node is placed by a matrix with two equal columns";
}

TEST(ImportCorpus, Plane64x64Base)
{
    const ModelData_Model model = Import("plane64x64_base.u3d");
    const ModelData_Part part = OnlyPart(model);
    EXPECT_EQ(part.Name(), Base_UTF16String("Box01"));
    const MeshSummary mesh = Summarize(part);
    // A grid of 64 x 64 points gives 4096 coordinates and 63 x 63 cells of two triangles each,
    // 7938 in all. There is one normal per point here, not one per corner as in box_base.
    EXPECT_EQ(mesh.triangles, 7938u);
    EXPECT_EQ(mesh.coordinates, 4096u);
    EXPECT_EQ(mesh.normals, 4096u);
    // The plane is flat, so both ends of the box have the same z, 50.
    const std::array<double, 3> low = {-100, -100, 50}, high = {100, 100, 50};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(mesh.low[k], low[k], 1e-4) << k;
        EXPECT_NEAR(mesh.high[k], high[k], 1e-4) << k;
    }
    const ModelData_IndexedTriangleSet set =
        ModelData_IndexedTriangleSet::Cast(part.Representations().at(0).Get().Element(0));
    EXPECT_EQ(set.NumberOfColorSets(), 0u) << "texture coordinates are not carried over";
}

TEST(ImportCorpus, Shading2BaseTakesTheLastNonEmptyShaderList)
{
    const ModelData_Part part = OnlyPart(Import("shading2_base.u3d"));
    EXPECT_EQ(part.Name(), Base_UTF16String("Box01"));
    EXPECT_EQ(Summarize(part).triangles, 12u);
    ModelData_MaterialObject material;
    ASSERT_TRUE(part.Appearance().Material(material));
    // Differs from box_base in the green component, 0.760784 against 0.560784, so taking the wrong
    // shader list shows up here. The ambient colour is twice that of box_base.
    ExpectColor(material.DiffuseColor(), 0.278431f, 0.760784f, 0.341176f, 1);
    ExpectColor(material.AmbientColor(), 0.36f, 0.12f, 0.12f, 1);
}

TEST(ImportCorpus, PointSetGivesAPartWithoutRepresentation)
{
    const ModelData_Part part = OnlyPart(Import("pointset.u3d"));
    EXPECT_EQ(part.Name(), Base_UTF16String("POINT_SET"));
    // A point set has no triangles to carry over, yet its node still becomes a named part with its
    // material, so code that walks parts must accept one with no representations.
    EXPECT_EQ(part.NumberOfRepresentations(), 0u);
    ModelData_MaterialObject material;
    ASSERT_TRUE(part.Appearance().Material(material));
    ExpectColor(material.DiffuseColor(), 0.878431f, 0.560784f, 0.341176f, 1);
}

TEST(ImportCorpus, BoxWithAProgressiveMeshBlockFailsWithoutException)
{
    U3D_Reader reader;
    // Starts as true so that the check below fails unless ReadFile really returned false.
    bool read = true;
    EXPECT_NO_THROW(read = reader.ReadFile(Base_UTF16String(quelt::testing::CorpusPath("box.u3d"))));
    EXPECT_FALSE(read);
    ModelData_Model model;
    // After a failed read the transfer must also answer false and leave the model empty, with no
    // partial content from the blocks read before the failure.
    EXPECT_FALSE(reader.Transfer(model));
    EXPECT_TRUE(model.IsEmpty());
}
