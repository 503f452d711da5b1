#include <TestHierarchyFiles.hxx>
#include <TestBlocks.hxx>
#include <TestFileBuilder.hxx>

#include <U3D_Reader.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace quelt;
using namespace quelt::testing;

namespace {

std::vector<std::string> Outline(const ModelData_Model& model)
{
    class Lines : public ModelData_Model::ElementVisitor
    {
    public:
        std::vector<std::string> lines;
        std::string indent;
        bool VisitEnter(const ModelData_Instance& i) override
        {
            lines.push_back(indent + i.Name().ToUTF8());
            indent += ' ';
            return indent.size() < 20;
        }
        void VisitLeave(const ModelData_Instance&) override { indent.pop_back(); }
    } lines;
    model.Accept(lines);
    return lines.lines;
}

} // namespace

// A and B name each other as parents, and A also hangs under R, which hangs under the world. The
// decoded nodes then hold counted references in a loop; under the sanitizer build this test also shows
// that the loop is broken when the reader lets its decoded model go.
TEST(ImportHierarchy, TheWalkEndsAndNothingLeaks)
{
    TestFileBuilder file;
    file.Add(TestBlocks::GroupNode("R", {TestParent{}}))
        .Add(TestBlocks::GroupNode("A", {TestParent{"R"}, TestParent{"B"}}))
        .Add(TestBlocks::GroupNode("B", {TestParent{"A", Translation(5, 0, 0)}}))
        .Add(TestBlocks::GroupNode("self", {TestParent{"self"}, TestParent{"B"}}))
        .Add(TestBlocks::ModelNode("M", {TestParent{"B"}}, "mesh"));
    const std::string path = InputPath("parent_cycle.u3d");
    ASSERT_TRUE(file.WriteTo(path));

    ModelData_Model model;
    {
        U3D_Reader reader;
        ASSERT_TRUE(reader.ReadFile(Base_UTF16String(path)));
        ASSERT_TRUE(reader.Transfer(model));
        ASSERT_TRUE(reader.Transfer(model));
    }
    const std::vector<std::string> expected = {"R", " A", "  B", "   self", "   M"};
    const std::vector<std::string> outline = Outline(model);
    ASSERT_EQ(outline.size(), 2 * expected.size());
    EXPECT_EQ(std::vector<std::string>(outline.begin(), outline.begin() + 5), expected);
}

TEST(ImportHierarchy, ADeepHierarchyImportsAndGoesWithoutDeepRecursion)
{
    constexpr int depth = 100000;
    const std::string path = quelt::testing::WriteNestedGroupsFile("nested_groups.u3d", depth);
    ASSERT_FALSE(path.empty());
    ModelData_Model model;
    {
        U3D_Reader reader;
        ASSERT_TRUE(reader.ReadFile(Base_UTF16String(path)));
        ASSERT_TRUE(reader.Transfer(model));
    }
    class Depth : public ModelData_Model::ElementVisitor
    {
    public:
        std::size_t assemblies = 0;
        std::string part;
        bool VisitEnter(const ModelData_Assembly&) override { return ++assemblies > 0; }
        void VisitPart(const ModelData_Part& p) override { part = p.Name().ToUTF8(); }
    } walk;
    model.Accept(walk);
    EXPECT_EQ(walk.assemblies, std::size_t(depth) + 1) << "every group under the root \"unnamed\"";
    EXPECT_EQ(walk.part, "leaf");
    model = ModelData_Model();
}

namespace {

// The instances of an assembly, by name, with the translation of each.
std::vector<std::pair<std::string, double>> PlacementsOf(const ModelData_Assembly& assembly)
{
    std::vector<std::pair<std::string, double>> placements;
    for (const ModelData_Instance& instance : assembly.Instances()) {
        double x = 0, y = 0, z = 0;
        instance.Transformation().TranslationPart(x, y, z);
        placements.emplace_back(instance.Name().ToUTF8(), x);
    }
    return placements;
}

ModelData_Model ImportFile(const TestFileBuilder& file, const char* name)
{
    const std::string path = InputPath(name);
    EXPECT_TRUE(file.WriteTo(path));
    U3D_Reader reader;
    EXPECT_TRUE(reader.ReadFile(Base_UTF16String(path)));
    ModelData_Model model;
    EXPECT_TRUE(reader.Transfer(model));
    return model;
}

ModelData_Assembly InstancedAssembly(const ModelData_Assembly& parent, const char* name)
{
    for (const ModelData_Instance& instance : parent.Instances()) {
        if (instance.Name().ToUTF8() == name) {
            return ModelData_Assembly::Cast(instance.Reference());
        }
    }
    return ModelData_Assembly();
}

} // namespace

// Entries (A, world, B): each parent takes the matrix of its own entry, and the world entry places the
// node under the root; a second Transfer of the same reader places it alike.
TEST(ImportHierarchy, EachParentEntryPlacesTheNodeWithItsOwnMatrix)
{
    TestFileBuilder file;
    file.Add(TestBlocks::GroupNode("A", {TestParent{}}))
        .Add(TestBlocks::GroupNode("B", {TestParent{}}))
        .Add(TestBlocks::ModelNode("M",
                                      {TestParent{"A", Translation(1, 0, 0)},
                                       TestParent{"", Translation(2, 0, 0)},
                                       TestParent{"B", Translation(3, 0, 0)}},
                                      "mesh"));
    const std::string path = InputPath("mixed_parents.u3d");
    ASSERT_TRUE(file.WriteTo(path));
    U3D_Reader reader;
    ASSERT_TRUE(reader.ReadFile(Base_UTF16String(path)));
    for (int transfer = 0; transfer < 2; ++transfer) {
        SCOPED_TRACE(transfer);
        ModelData_Model model;
        ASSERT_TRUE(reader.Transfer(model));
        ASSERT_EQ(model.NumberOfRoots(), 1u);
        const ModelData_Assembly root = ModelData_Assembly::Cast(model.Roots().at(0));
        using Placements = std::vector<std::pair<std::string, double>>;
        EXPECT_EQ(PlacementsOf(root), (Placements{{"A", 0}, {"B", 0}, {"M", 2}}));
        EXPECT_EQ(PlacementsOf(InstancedAssembly(root, "A")), (Placements{{"M", 1}}));
        EXPECT_EQ(PlacementsOf(InstancedAssembly(root, "B")), (Placements{{"M", 3}}));
    }
}

// Entries that name one parent several times, with world entries among them: each entry places the
// node once, with its own matrix, under each parent in the order of the file; a group placed more than
// once holds its children once. Nodes of few entries and of many (which are indexed) alike.
TEST(ImportHierarchy, RepeatedParentEntriesPlaceTheNodeOnceEachInFileOrder)
{
    using Placements = std::vector<std::pair<std::string, double>>;
    for (const int entries : {7, 40}) {
        SCOPED_TRACE(entries);
        // Entry e names A, the world, A, B, the world, then again, and is translated by e + 1.
        const char* const pattern[] = {"A", "", "A", "B", ""};
        std::vector<TestParent> parents;
        Placements underRoot = {{"A", 0}, {"B", 0}, {"G", 20}}, underA = {{"G", 10}, {"G", 30}}, underB;
        for (int e = 0; e < entries; ++e) {
            const std::string parent = pattern[e % 5];
            parents.push_back(TestParent{parent, Translation(float(e + 1), 0, 0)});
            (parent.empty() ? underRoot : parent == "A" ? underA : underB).emplace_back("M", e + 1);
        }
        TestFileBuilder file;
        file.Add(TestBlocks::GroupNode("A", {TestParent{}}))
            .Add(TestBlocks::GroupNode("B", {TestParent{}}))
            .Add(TestBlocks::GroupNode("G", {TestParent{"A", Translation(10, 0, 0)},
                                             TestParent{"", Translation(20, 0, 0)},
                                             TestParent{"A", Translation(30, 0, 0)}}))
            .Add(TestBlocks::ModelNode("M", parents, "mesh"))
            .Add(TestBlocks::ModelNode("leaf", {TestParent{"G"}}, "mesh"));
        const ModelData_Model model = ImportFile(file, "repeated_parents.u3d");
        ASSERT_EQ(model.NumberOfRoots(), 1u);
        const ModelData_Assembly root = ModelData_Assembly::Cast(model.Roots().at(0));
        EXPECT_EQ(PlacementsOf(root), underRoot);
        const ModelData_Assembly a = InstancedAssembly(root, "A");
        EXPECT_EQ(PlacementsOf(a), underA);
        EXPECT_EQ(PlacementsOf(InstancedAssembly(root, "B")), underB);
        EXPECT_EQ(PlacementsOf(InstancedAssembly(a, "G")), (Placements{{"leaf", 0}}));
    }
}

// A matrix that no rotation and scale can stand for, also one that is only nearly singular, leaves
// out that one placement, with what lies below it there; the node's other placements and the rest of
// the file import.
TEST(ImportHierarchy, ASingularPlacementIsLeftOutAndTheRestImports)
{
    Matrix zeroScale = Translation(1, 2, 3);
    zeroScale[0] = zeroScale[5] = zeroScale[10] = 0.0f;
    Matrix equalColumns = Identity();
    equalColumns[4] = 1.0f; // the second column repeats the first
    equalColumns[5] = 0.0f;
    // Columns (1, 1, 0), (tiny, 1, 1), (0, 1, 1): the determinant is not zero, but the columns cannot
    // be made orthogonal.
    Matrix nearlyDependent = Identity();
    nearlyDependent[1] = 1.0f;
    nearlyDependent[4] = std::ldexp(1.0f, -111);
    nearlyDependent[6] = 1.0f;
    nearlyDependent[9] = 1.0f;
    for (const Matrix& singular : {zeroScale, equalColumns, nearlyDependent}) {
        TestFileBuilder file;
        file.Add(TestBlocks::ModelNode("flat", {TestParent{"", singular}}, "mesh"))
            .Add(TestBlocks::GroupNode("H", {TestParent{}}))
            .Add(TestBlocks::GroupNode("G", {TestParent{"", singular}, TestParent{"H"}}))
            .Add(TestBlocks::GroupNode("S", {TestParent{"G"}, TestParent{"H", singular}}))
            .Add(TestBlocks::ModelNode("leaf", {TestParent{"S"}}, "mesh"));
        const ModelData_Model model = ImportFile(file, "singular_placements.u3d");
        const std::vector<std::string> expected = {"H", " G", "  S", "   leaf"};
        EXPECT_EQ(Outline(model), expected);
    }
}
