// Export of models whose size lies in repetition and depth: shared parts and subassemblies write
// each mesh once, and deep hierarchies keep every level; the files read back with the same counts.

#include <TestExportFixture.hxx>
#include <TestModelFlattener.hxx>

#include <TestDecoder.hxx>

#include <U3D_Reader.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>

#include <gtest/gtest.h>

#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <set>
#include <string>

namespace {

using namespace quelt;
using namespace quelt::testing;

ModelData_Transformation Shift(double x, double y)
{
    gp_Trsf trsf;
    trsf.SetTranslation(gp_Vec(x, y, 0.0));
    return ModelData_Transformation(trsf);
}

// Two views of one exported file: the decoded blocks show what was written and how often, the
// imported model shows what a reader makes of it.
struct Exported
{
    quelt::testing::DecodedFile file;
    ModelData_Model imported;
};

// Exports, decodes the file and imports it again.
Exported ExportAndReadBack(const ModelData_Model& model, const std::string& fileName)
{
    const std::string path = OutputPath(fileName);
    U3D_Writer writer;
    EXPECT_TRUE(writer.Transfer(model, ModelData_SceneGraphElementFilter()));
    EXPECT_TRUE(writer.WriteFile(Base_UTF16String(path)));
    Exported result;
    result.file = quelt::testing::DecodeFile(quelt::testing::LoadFileBytes(path));
    // A file that decodes with any problem fails here, with the first problem as the message.
    EXPECT_TRUE(result.file.problems.empty()) << (result.file.problems.empty() ? "" : result.file.problems.front());
    U3D_Reader reader;
    EXPECT_TRUE(reader.ReadFile(Base_UTF16String(path)));
    EXPECT_TRUE(reader.Transfer(result.imported));
    return result;
}

// Names collapse in the set while modelNodes counts each node, so comparing the two shows how far
// nodes share resources. The counter is reset here, whatever the caller passed in.
std::set<std::string> ResourceNamesOfModelNodes(const quelt::testing::DecodedFile& file, std::size_t& modelNodes)
{
    std::set<std::string> names;
    modelNodes = 0;
    for (const quelt::testing::DecodedNode& node : file.nodes) {
        if (node.isModel) {
            ++modelNodes;
            names.insert(node.resourceName);
        }
    }
    return names;
}

TEST(ExportScale, HundredOccurrencesOfAPartWriteItsMeshOnce)
{
    const ModelData_Part part = MakePart("Bolt");
    ModelData_Assembly assembly("Rack");
    for (int i = 0; i < 100; ++i) {
        // One part handle goes into all hundred instances. A new part for each, even of the same
        // name, would not test sharing.
        assembly.AddInstance(ModelData_Instance(part, Shift(10.0 * i, 0.0)));
    }
    const Exported result = ExportAndReadBack(ModelWithRoots({assembly}), "scale_hundred_bolts.u3d");

    ASSERT_EQ(result.file.declarations.size(), 1u);
    ASSERT_EQ(result.file.meshes.size(), 1u);
    std::size_t modelNodes = 0;
    // Equality with a set of one name means that all model nodes refer to the mesh that was
    // written, not just that they agree with each other.
    EXPECT_EQ(ResourceNamesOfModelNodes(result.file, modelNodes), std::set<std::string>{result.file.meshes[0].name});
    EXPECT_EQ(modelNodes, 100u);

    // Every placement comes back as a triangle of its own, where it was put.
    const TestModelFlattener sets(result.imported);
    ASSERT_EQ(sets.Sets().size(), 100u);
    std::set<double> xs;
    for (const WorldTriangleSet& set : sets.Sets()) {
        ASSERT_EQ(set.corners.size(), 3u);
        xs.insert(set.corners[0][0]);
    }
    EXPECT_EQ(xs.size(), 100u);
    // The set is sorted, so its last element is the largest x: the hundredth bolt at 10 * 99 =
    // 990. With 100 distinct values, no two bolts fell on the same place.
    EXPECT_EQ(*xs.rbegin(), 990.0);
}

TEST(ExportScale, SharedSubassembliesWriteOneMeshPerPartAndOneNodePerOccurrence)
{
    // Two parts (one of them coloured) placed through 6 levels of shared subassemblies of two
    // placed instances each: 64 occurrences of each part.
    ModelData_Part plain = MakePart("Plain");
    ModelData_Part red = MakePart("Red");
    red.SetAppearance(ModelData_Appearance(ModelData_Color(1.0f, 0.0f, 0.0f, 1.0f)));
    ModelData_Assembly below("Level0");
    below.AddInstance(ModelData_Instance(plain));
    // The shift along y keeps the red part apart from the plain one, so the origins of the two
    // stay distinct at equal x.
    below.AddInstance(ModelData_Instance(red, Shift(0.0, 5.0)));
    for (int level = 1; level <= 6; ++level) {
        ModelData_Assembly assembly(("Level" + std::to_string(level)).c_str());
        assembly.AddInstance(ModelData_Instance(below, Shift(0.0, 0.0)));
        // The shift doubles with the level: 2, 4, 8 up to 64. The sums over the six levels are
        // therefore all different, the even numbers from 0 to 126, and no two of the 64 copies
        // coincide.
        assembly.AddInstance(ModelData_Instance(below, Shift(double(1 << level), 0.0)));
        // Only the handle moves on to the new assembly; the previous level lives on as the child
        // that both new instances share.
        below = assembly;
    }
    const Exported result = ExportAndReadBack(ModelWithRoots({below}), "scale_shared_levels.u3d");

    EXPECT_EQ(result.file.meshes.size(), 2u);
    std::size_t modelNodes = 0;
    EXPECT_EQ(ResourceNamesOfModelNodes(result.file, modelNodes).size(), 2u);
    // Six doublings give 2^6 = 64 occurrences of each part, and two parts give 128 model nodes for
    // two meshes.
    EXPECT_EQ(modelNodes, 128u);
    std::set<std::string> nodeNames;
    for (const quelt::testing::DecodedNode& node : result.file.nodes) {
        nodeNames.insert(node.name);
    }
    // Had any name been used twice, the set of names would be smaller than the list of nodes.
    EXPECT_EQ(nodeNames.size(), result.file.nodes.size()) << "node names repeat";

    const TestModelFlattener sets(result.imported);
    ASSERT_EQ(sets.Sets().size(), 128u);
    std::size_t coloured = 0;
    std::set<std::pair<double, double>> origins;
    for (const WorldTriangleSet& set : sets.Sets()) {
        coloured += set.colors.empty() ? 0 : 1;
        origins.insert({set.corners[0][0], set.corners[0][1]});
    }
    EXPECT_EQ(coloured, 64u);
    // An origin is x and y of the first corner: 64 values of x times two of y, 0 and 5, make 128.
    EXPECT_EQ(origins.size(), 128u);
}

TEST(ExportScale, DeepChainKeepsEveryLevel)
{
    constexpr int levels = 3000;
    ModelData_SceneGraphElement below = MakePart("Tip");
    // Built from the inside out: Link3000 holds the part and Link1 ends up as the root, so the
    // file lists the links by rising number.
    for (int level = levels; level >= 1; --level) {
        ModelData_Assembly assembly(("Link" + std::to_string(level)).c_str());
        // The instances have neither name nor transformation and so add no nodes of their own,
        // which keeps the count at one node for each link: 3000 + 2 = 3002 in all.
        assembly.AddInstance(ModelData_Instance(below));
        below = assembly;
    }
    const Exported result = ExportAndReadBack(ModelWithRoots({below}), "scale_deep_chain.u3d");

    // The links, the part's group and its model node, each the child of the one before.
    ASSERT_EQ(result.file.nodes.size(), std::size_t(levels) + 2);
    // Starts at 1 because the first node has no predecessor to compare with. The ASSERTs stop at
    // the first broken link instead of reporting thousands that follow from it.
    for (std::size_t i = 1; i < result.file.nodes.size(); ++i) {
        ASSERT_EQ(result.file.nodes[i].parents.size(), 1u) << i;
        ASSERT_EQ(result.file.nodes[i].parents[0].name, result.file.nodes[i - 1].name) << i;
    }
    const TestModelFlattener sets(result.imported);
    ASSERT_EQ(sets.Sets().size(), 1u);
    EXPECT_EQ(sets.Sets()[0].path.back(), "TriangleSet__UID_0");
}

} // namespace
