/*
 * Checks how ModelData_IndexedTriangleSet takes in points, normals and colours with their indices,
 * and that refused input leaves it as it was. Indices refer to the array passed in the same call.
 * For points and normals the set shifts them past what it already holds, while a colour call opens
 * a colour set of its own. OneTriangle supplies a valid start, and Take copies out the state that
 * is compared around a failing call.
 */
#include <ModelData_IndexedTriangleSet.hxx>

#include <Base_Exception.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace quelt;

namespace {

// The count passed along with an array sets the limit for its indices, not the real length:
// kNormals passed with a count of 1 refuses index 1.
const ModelData_Point kPoints[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
const ModelData_Vectorf kNormals[] = {{0, 0, 1}, {1, 0, 0}};
const ModelData_Color kColors[] = {{1, 0, 0, 1}, {0, 1, 0, 0.5f}};

// A set with one triangle, one normal per corner and one colour set.
ModelData_IndexedTriangleSet OneTriangle()
{
    ModelData_IndexedTriangleSet set;
    const int corners[] = {0, 1, 2};
    const int normals[] = {0, 0, 1};
    // The corners differ in colour, so a lookup that ignored the index would be noticed.
    const int colors[] = {1, 0, 1};
    set.AddCoordinates(kPoints, 3, corners, 3);
    set.AddNormals(kNormals, 2, normals, 3);
    set.AddColors(kColors, 2, colors, 3);
    return set;
}

// Holds copies of the index arrays, so later changes to the set cannot reach it.
struct Snapshot
{
    std::vector<int> coordinateIndices, normalIndices;
    std::size_t vertices, normals, colorSets;
    bool operator==(const Snapshot& o) const
    {
        return coordinateIndices == o.coordinateIndices && normalIndices == o.normalIndices
               && vertices == o.vertices && normals == o.normals && colorSets == o.colorSets;
    }
};

Snapshot Take(const ModelData_IndexedTriangleSet& set)
{
    // The values follow the order of the members. Three of them share one type, so reordering the
    // struct alone would mix them up without an error.
    return {{set.CoordinateIndices().begin(), set.CoordinateIndices().end()},
            {set.NormalIndices().begin(), set.NormalIndices().end()},
            set.NumberOfVertices(), set.NumberOfNormals(), set.NumberOfColorSets()};
}

} // namespace

TEST(ModelData_IndexedTriangleSet, AppendsArraysWithIndicesShiftedPastWhatItHolds)
{
    ModelData_IndexedTriangleSet set = OneTriangle();
    const int second[] = {0, 2, 1}; // into {kPoints[1], kPoints[2], kPoints[3]}
    set.AddCoordinates(kPoints + 1, 3, second, 3);
    const int secondNormals[] = {1, 1, 0};
    set.AddNormals(kNormals, 2, secondNormals, 3);

    EXPECT_EQ(set.NumberOfFaces(), 2u);
    EXPECT_EQ(set.NumberOfVertices(), 6u);
    // The set held 3 points before the second call, so the indices 0, 2, 1 are stored as 3, 5, 4.
    EXPECT_EQ(set.CoordinateIndex(1, 0), 3);
    EXPECT_EQ(set.CoordinateIndex(1, 1), 5);
    EXPECT_EQ(set.Coordinate(set.CoordinateIndex(1, 1)), kPoints[3]);
    ASSERT_TRUE(set.HasNormals());
    EXPECT_EQ(set.NumberOfNormals(), 4u);
    EXPECT_EQ(set.NormalIndex(0, 2), 1);
    // Two normals were there already, so index 1 becomes 1 + 2 = 3, while the first face keeps its
    // own 1.
    EXPECT_EQ(set.NormalIndex(1, 0), 3);
    EXPECT_EQ(set.Normal(3), kNormals[1]);

    ASSERT_EQ(set.NumberOfColorSets(), 1u);
    EXPECT_EQ(set.NumberOfColors(0), 2u);
    EXPECT_EQ(set.Color(0, set.ColorIndex(0, 0, 0)), kColors[1]);
    const int more[] = {0, 0, 0};
    set.AddColors(kColors, 1, more, 3);
    EXPECT_EQ(set.NumberOfColorSets(), 2u) << "each AddColors call adds its own colour set";
    EXPECT_EQ(set.NumberOfColors(1), 1u);
}

TEST(ModelData_IndexedTriangleSet, RefusesIndicesOutsideTheirArrayAndStaysUnchanged)
{
    using Call = std::function<void(ModelData_IndexedTriangleSet&)>;
    const int negative[] = {0, -1, 1};
    const int atSize[] = {0, 1, 4};
    // With a 32-bit int this is -2147483648, so a check against the upper bound alone would let it
    // through.
    const int wrapped[] = {0, 1, static_cast<int>(0x80000000u)}; // an index of 2^31 read into an int
    // Its values are valid for four points, so a count of 4 can only be refused for not being a
    // multiple of 3. With a count of 3 and a null array, the array alone is at fault.
    const int partial[] = {0, 1, 2, 3};
    struct Case { const char* what; Call call; };
    const Case cases[] = {
        {"coordinate index -1", [&](auto& s) { s.AddCoordinates(kPoints, 4, negative, 3); }},
        {"coordinate index equal to the size", [&](auto& s) { s.AddCoordinates(kPoints, 4, atSize, 3); }},
        {"coordinate index from 2^31", [&](auto& s) { s.AddCoordinates(kPoints, 4, wrapped, 3); }},
        {"indices into an empty array", [&](auto& s) { s.AddCoordinates(kPoints, 0, negative + 2, 3); }},
        {"index count not a multiple of 3", [&](auto& s) { s.AddCoordinates(kPoints, 4, partial, 4); }},
        {"null array with a size", [&](auto& s) { s.AddCoordinates(nullptr, 4, partial, 3); }},
        {"normal index -1", [&](auto& s) { s.AddNormals(kNormals, 2, negative, 3); }},
        {"normal index equal to the size", [&](auto& s) { s.AddNormals(kNormals, 1, atSize, 3); }},
        {"colour index -1", [&](auto& s) { s.AddColors(kColors, 2, negative, 3); }},
        {"colour index equal to the size", [&](auto& s) { s.AddColors(kColors, 2, atSize, 3); }},
    };
    for (const Case& c : cases) {
        ModelData_IndexedTriangleSet set = OneTriangle();
        const Snapshot before = Take(set);
        try {
            c.call(set);
            // Reached only when the call returned normally. ADD_FAILURE does not end the test, so
            // the comparison with the snapshot still runs.
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const Base_Exception& e) {
            // The text of the error has to point to the kind of call that refused the data.
            EXPECT_NE(std::string(e.what()).find("Add"), std::string::npos) << e.what();
        }
        EXPECT_TRUE(Take(set) == before) << c.what << " changed the set";
    }
}

TEST(ModelData_IndexedTriangleSet, ReadAccessOutOfRangeRaises)
{
    const ModelData_IndexedTriangleSet set = OneTriangle();
    // The valid ranges are face 0, corners 0 to 2, points 0 to 2, normals 0 and 1, and colour set
    // 0. Each call here has one argument just outside.
    EXPECT_THROW(set.CoordinateIndex(1, 0), Base_Exception);
    EXPECT_THROW(set.CoordinateIndex(0, 3), Base_Exception);
    EXPECT_THROW(set.CoordinateIndex(0, -1), Base_Exception);
    EXPECT_THROW(set.Coordinate(3), Base_Exception);
    EXPECT_THROW(set.Normal(2), Base_Exception);
    EXPECT_THROW(set.NormalIndex(1, 0), Base_Exception);
    EXPECT_THROW(set.Color(1, 0), Base_Exception);
    EXPECT_THROW(set.ColorIndex(0, 1, 0), Base_Exception);

    const ModelData_IndexedTriangleSet empty;
    EXPECT_EQ(empty.NumberOfFaces(), 0u);
    EXPECT_FALSE(empty.HasNormals());
    EXPECT_THROW(empty.CoordinateIndex(0, 0), Base_Exception);
}

// Filled arrays handed over move into a set that has none yet, and are appended (indices shifted) to
// one that has; bad indices are refused either way and the set stays as it was.
TEST(ModelData_IndexedTriangleSet, TakesFilledArraysOverOrAppendsThem)
{
    ModelData_IndexedTriangleSet set;
    Base_Vector<ModelData_Point> points = {ModelData_Point(0, 0, 0), ModelData_Point(1, 0, 0), ModelData_Point(0, 1, 0)};
    // Taken while points still owns the buffer; the same address inside the set afterwards proves
    // that the buffer changed hands.
    const ModelData_Point* storage = points.data();
    Base_Vector<int> indices = {0, 1, 2};
    set.AddCoordinates(std::move(points), std::move(indices));
    ASSERT_EQ(set.NumberOfVertices(), 3u);
    EXPECT_EQ(&set.Coordinate(0), storage) << "moved, not copied";
    EXPECT_TRUE(points.empty());

    Base_Vector<ModelData_Point> more = {ModelData_Point(5, 5, 5), ModelData_Point(6, 5, 5), ModelData_Point(5, 6, 5)};
    set.AddCoordinates(std::move(more), Base_Vector<int>{2, 1, 0});
    EXPECT_EQ(set.NumberOfFaces(), 2u);
    // Three points were held, so 2, 1, 0 are stored as 5, 4, 3.
    EXPECT_EQ(set.CoordinateIndex(1, 0), 5);

    Base_Vector<ModelData_Vectorf> normals = {ModelData_Vectorf(0, 0, 1)};
    // There is one normal, so index 1 is already out of range.
    EXPECT_THROW(set.AddNormals(std::move(normals), Base_Vector<int>{0, 0, 1}), Base_Exception);
    EXPECT_FALSE(set.HasNormals());
    Base_Vector<ModelData_Color> colors(1);
    // Six indices serve two faces with three corners each; the last of them is face 1, corner 2,
    // read back below.
    set.AddColors(std::move(colors), Base_Vector<int>{0, 0, 0, 0, 0, 0});
    EXPECT_EQ(set.NumberOfColorSets(), 1u);
    EXPECT_EQ(set.ColorIndex(0, 1, 2), 0);
}
