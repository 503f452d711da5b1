// Models exported to U3D files and read back by the import: structure, names, placements,
// coordinates, normals and colours survive as far as the import keeps them.

#include <TestExportFixture.hxx>
#include <TestModelFlattener.hxx>

#include <U3D_Reader.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>

#include <gtest/gtest.h>

#include <gp_Ax1.hxx>

#include <algorithm>
#include <cmath>

namespace {

using namespace quelt;
using namespace quelt::internal;
using namespace quelt::testing;

// The caller supplies the writer so that it can set parameters before the transfer. The checks are
// EXPECT because ASSERT cannot be used in a function that returns a value; after a failure the
// function goes on and returns whatever was imported.
ModelData_Model RoundTrip(const ModelData_Model& model, const std::string& fileName, U3D_Writer& writer)
{
    const Base_UTF16String path(OutputPath(fileName));
    EXPECT_TRUE(writer.Transfer(model, ModelData_SceneGraphElementFilter()));
    EXPECT_TRUE(writer.WriteFile(path));
    U3D_Reader reader;
    EXPECT_TRUE(reader.ReadFile(path));
    ModelData_Model imported;
    EXPECT_TRUE(reader.Transfer(imported));
    return imported;
}

// The import makes an assembly and an instance of the same name for every node, under a root named
// "unnamed", and a part for every model node: the names of the path without those repeats.
std::vector<std::string> ImportedPath(std::vector<std::string> path)
{
    // std::unique drops only neighbouring repeats, so unnamed, unnamed, Root, Root, Left, Left
    // becomes unnamed, Root, Left, and removing the front leaves Root, Left. This has to come
    // first, since just one leading "unnamed" is erased below. A parent and child that really
    // share a name collapse too.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    if (!path.empty() && path.front() == "unnamed") {
        path.erase(path.begin());
    }
    return path;
}

void ExpectNear(const std::vector<std::array<double, 3>>& actual, const std::vector<std::array<double, 3>>& expected,
                const char* what)
{
    // The loop indexes both lists with one counter, so equal sizes come first. ASSERT leaves this
    // helper only; the calling test carries on.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        for (int k = 0; k < 3; ++k) {
            // The tolerance is relative above 1 and absolute below it: an expected 40 allows 4e-4,
            // an expected 0.25 allows 1e-5.
            EXPECT_NEAR(actual[i][k], expected[i][k], 1e-5 * std::max(1.0, std::abs(expected[i][k])))
                << what << " " << i << "." << k;
        }
    }
}

ModelData_Transformation Placement(double angle, double x, double y, double z)
{
    gp_Trsf rotation;
    // The oblique axis mixes all three coordinates, so a transposed matrix or swapped axes would
    // move the corners visibly. The angle is in radians.
    rotation.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(1, 1, 0)), angle);
    gp_Trsf translation;
    translation.SetTranslation(gp_Vec(x, y, z));
    // The product applies the rotation first and the translation second, so the origin lands
    // exactly at (x, y, z). The other order would rotate the offset as well.
    return ModelData_Transformation(translation.Multiplied(rotation));
}

ModelData_Part ColouredBracket()
{
    ModelData_IndexedTriangleSet skin = MakeTriangles(3, true);
    skin.SetName("Skin");
    skin.SetAppearance(ModelData_Appearance(ModelData_Color(1.0f, 0.5f, 0.25f, 0.75f)));
    // The cube gets neither a name nor a colour, so it covers the generated set name and the empty
    // colour list next to the named, coloured skin.
    ModelData_IndexedTriangleSet bare = MakeCube();
    ModelData_Part part{Base_UTF16String("Bracket")};
    part.AddRepresentation(MakeRepresentation({skin, bare}));
    return part;
}

TEST(ExportRoundTrip, StructureNamesPlacementsAndGeometrySurvive)
{
    const ModelData_Part bracket = ColouredBracket();
    ModelData_Part plate = MakePart("Plate");
    // The colour belongs to the part, not to its triangle set; the test expects it on the set's
    // corners after the import.
    plate.SetAppearance(ModelData_Appearance(ModelData_Color(0.0f, 0.25f, 1.0f, 1.0f)));

    ModelData_Assembly root("Root");
    root.AddInstance(ModelData_Instance(bracket, Placement(0.7, 10, -5, 2.5), "Left"));
    // A second, unnamed placement of the same part: its instance node, its part node and its sets
    // all need generated names.
    root.AddInstance(ModelData_Instance(bracket, Placement(-1.2, 0, 40, 0)));
    ModelData_Assembly sub("Sub");
    sub.AddInstance(ModelData_Instance(plate, Placement(0.3, 1, 1, 1), "Holder"));
    root.AddInstance(ModelData_Instance(sub, Placement(2.0, -3, 0, 7)));
    const ModelData_Model model = ModelWithRoots({root});

    U3D_Writer writer;
    const ModelData_Model imported = RoundTrip(model, "roundtrip_structure.u3d", writer);
    const TestModelFlattener exportedSets(model);
    const TestModelFlattener importedSets(imported);
    ASSERT_EQ(importedSets.Sets().size(), exportedSets.Sets().size());

    using Path = std::vector<std::string>;
    // One row for each flattened set, in the order of the walk: two sets for each of two brackets,
    // then the plate's. A repeated name gets _UID_1 on its second use, while unnamed sets count
    // from 0 over the whole model, which gives the bare cubes 0 and 1 and the plate 2. The loop
    // indexes this table by set, so another instance in the model needs another row.
    const Path expectedPaths[] = {
        {"Root", "Left", "Bracket", "TriangleSet_Skin"},
        {"Root", "Left", "Bracket", "TriangleSet__UID_0"},
        {"Root", "Bracket_Instance__UID_0", "Bracket_UID_1", "TriangleSet_Skin_UID_1"},
        {"Root", "Bracket_Instance__UID_0", "Bracket_UID_1", "TriangleSet__UID_1"},
        {"Root", "Sub", "Holder", "Plate", "TriangleSet__UID_2"},
    };
    for (std::size_t i = 0; i < exportedSets.Sets().size(); ++i) {
        SCOPED_TRACE("triangle set " + std::to_string(i));
        const WorldTriangleSet& out = exportedSets.Sets()[i];
        const WorldTriangleSet& in = importedSets.Sets()[i];
        EXPECT_EQ(ImportedPath(in.path), expectedPaths[i]);
        ExpectNear(in.corners, out.corners, "corner");
        // Normals are compared where the source has them; for a source without normals there is
        // nothing to compare with.
        if (!out.normals.empty()) {
            ExpectNear(in.normals, out.normals, "normal");
        }
    }

    // Own colour, none, and the part's colour, red to alpha in order.
    const std::array<float, 4> skinColour{1.0f, 0.5f, 0.25f, 0.75f};
    const std::array<float, 4> plateColour{0.0f, 0.25f, 1.0f, 1.0f};
    using Colours = std::vector<std::array<float, 4>>;
    // The skin's three triangles have 9 corners, the plate's one has 3, and each corner carries
    // the colour. Exact comparison works because 0.25, 0.5, 0.75 and 1 have exact float values.
    EXPECT_EQ(importedSets.Sets()[0].colors, Colours(9, skinColour));
    EXPECT_TRUE(importedSets.Sets()[1].colors.empty());
    EXPECT_EQ(importedSets.Sets()[4].colors, Colours(3, plateColour));
}

TEST(ExportRoundTrip, RepeatedGeneratedNamesStillGiveDistinctParts)
{
    // The third part's own name equals the name generated for the second: the file still has to keep
    // the three apart, or the import would merge or lose one.
    ModelData_Assembly root("Root");
    const char* names[] = {"Bolt", "Bolt", "Bolt_UID_1"};
    for (int i = 0; i < 3; ++i) {
        gp_Trsf trsf;
        // Shifts of 0, 10 and 20 along x tell which part came back, whatever name it was given.
        trsf.SetTranslation(gp_Vec(10.0 * i, 0.0, 0.0));
        root.AddInstance(ModelData_Instance(MakePart(names[i]), ModelData_Transformation(trsf)));
    }
    U3D_Writer writer;
    const ModelData_Model imported = RoundTrip(ModelWithRoots({root}), "roundtrip_repeated_names.u3d", writer);
    const TestModelFlattener sets(imported);
    ASSERT_EQ(sets.Sets().size(), 3u);
    std::vector<std::vector<std::string>> paths;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(sets.Sets()[i].corners[0][0], 10.0 * i, 1e-5);
        paths.push_back(ImportedPath(sets.Sets()[i].path));
    }
    // std::unique finds equal neighbours only, hence the sort. It returns the end of the range
    // when no two paths are equal.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(std::unique(paths.begin(), paths.end()), paths.end());
}

TEST(ExportRoundTrip, GeneratedNormalsAreFaceNormals)
{
    U3D_Writer writer;
    const ModelData_Model imported = RoundTrip(ModelWithRoots({MakePart("Flat")}), "roundtrip_normals.u3d", writer);
    const TestModelFlattener sets(imported);
    ASSERT_EQ(sets.Sets().size(), 1u);
    // The triangle (0,0,0) (1,0,0.25) (2,0.5,0.25): its unit normal is perpendicular to both edges and
    // follows the corner order.
    const auto& set = sets.Sets()[0];
    ASSERT_EQ(set.normals.size(), 3u);
    const auto& n = set.normals[0];
    const gp_Vec normal(n[0], n[1], n[2]);
    // The edges run from the first corner to the other two. Their cross product is (-0.125, 0.25,
    // 0.5), which fixes the direction expected of the normal.
    const gp_Vec e1(1.0, 0.0, 0.25), e2(2.0, 0.5, 0.25);
    EXPECT_NEAR(normal.Magnitude(), 1.0, 1e-5);
    EXPECT_NEAR(normal.Dot(e1), 0.0, 1e-5);
    EXPECT_NEAR(normal.Dot(e2), 0.0, 1e-5);
    // Two zero dot products still allow a normal and its opposite; the sign here picks the side
    // given by the corner order.
    EXPECT_GT(normal.Dot(e1.Crossed(e2)), 0.0);
}

TEST(ExportRoundTrip, YUpExportPutsZAlongY)
{
    // One point on each axis pins down the whole turn, which maps (x, y, z) to (x, z, -y): (0, 0,
    // 1) becomes (0, 1, 0) and (0, 1, 0) becomes (0, 0, -1).
    const ModelData_Point points[3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    const int indices[3] = {0, 1, 2};
    ModelData_IndexedTriangleSet set;
    set.AddCoordinates(points, 3, indices, 3);
    ModelData_Part part{Base_UTF16String("Up")};
    part.AddRepresentation(MakeRepresentation({set}));

    U3D_Writer writer;
    // Set before RoundTrip runs the transfer, because the turn is made while the model is being
    // prepared for export.
    writer.Parameters().UseOYAsUpAxis() = true;
    const ModelData_Model imported = RoundTrip(ModelWithRoots({part}), "roundtrip_yup.u3d", writer);
    const TestModelFlattener sets(imported);
    ASSERT_EQ(sets.Sets().size(), 1u);
    ExpectNear(sets.Sets()[0].corners, {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, "corner");
}

} // namespace
