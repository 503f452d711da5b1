/*
 * Writes U3D files with difficult parent relations, imports them and checks the converted scene
 * graph with visitors. One file has nodes that are their own ancestors, the other a chain of
 * 100000 groups. In both tests the reader is destroyed in an inner scope, so the decoded nodes are
 * released before the converted model is walked.
 */
#include <ImportTestFiles.hxx>
#include <U3DTestBlocks.hxx>
#include <U3DTestFileBuilder.hxx>

#include <U3D_Reader.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quelt;
using namespace quelt::test;

namespace {

// Lists the instance names in visiting order, indented by one space per level.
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
            // The depth limit ends the walk even if the model contained a loop; the outline would
            // then be wrong and the test would fail instead of hanging.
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
    U3DTestFileBuilder file;
    file.Add(U3DTestBlocks::GroupNode("R", {U3DTestParent{}}))
        .Add(U3DTestBlocks::GroupNode("A", {U3DTestParent{"R"}, U3DTestParent{"B"}}))
        .Add(U3DTestBlocks::GroupNode("B", {U3DTestParent{"A", U3DTestTranslation(5, 0, 0)}}))
        .Add(U3DTestBlocks::GroupNode("self", {U3DTestParent{"self"}, U3DTestParent{"B"}}))
        .Add(U3DTestBlocks::ModelNode("M", {U3DTestParent{"B"}}, "mesh"));
    const std::string path = std::string(QUELTU3D_TEST_OUTPUT_DIR) + "/parent_cycle.u3d";
    ASSERT_TRUE(file.WriteTo(path));

    ModelData_Model model;
    {
        U3D_Reader reader;
        ASSERT_TRUE(reader.ReadFile(Base_UTF16String(path)));
        ASSERT_TRUE(reader.Transfer(model));
        ASSERT_TRUE(reader.Transfer(model));
    }
    // Links back to an ancestor are dropped: A is not repeated under B, nor "self" under itself.
    // Each remaining link gives one line.
    const std::vector<std::string> expected = {"R", " A", "  B", "   self", "   M"};
    const std::vector<std::string> outline = Outline(model);
    // Two transfers append two copies, 10 lines in all; the names are compared for the first copy.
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
        // The counter is at least 1 after the increment, so the result is true and the walk goes
        // on down.
        bool VisitEnter(const ModelData_Assembly&) override { return ++assemblies > 0; }
        void VisitPart(const ModelData_Part& p) override { part = p.Name().ToUTF8(); }
    } walk;
    model.Accept(walk);
    EXPECT_EQ(walk.assemblies, std::size_t(depth) + 1) << "every group under the root \"unnamed\"";
    EXPECT_EQ(walk.part, "leaf");
    // Lets go of the converted hierarchy inside the test body. Releasing it with one nested call
    // per level could exhaust the stack at this depth.
    model = ModelData_Model();
}
