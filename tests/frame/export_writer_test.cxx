// The writer's Transfer and WriteFile: what is kept, what is written, and when they fail.

#include <TestExportFixture.hxx>

#include <TestDecoder.hxx>
#include <TestProgressRecorder.hxx>

#include <Base_AnalyticsCollector.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using namespace quelt;
using namespace quelt::internal;
using namespace quelt::testing;

// Writes, decodes and checks that the file reads as the writer layer's own decoder expects.
quelt::testing::DecodedFile WriteAndDecode(U3D_Writer& writer, const std::string& fileName)
{
    const std::string path = OutputPath(fileName);
    // A file left by an earlier run would otherwise be decoded in place of one that was never
    // written, and the test would pass on old content.
    std::remove(path.c_str());
    // The checks here are EXPECT and not ASSERT because GoogleTest's ASSERT macros return without
    // a value, which a function returning the decoded file cannot do. After a failed write,
    // decoding still runs and the caller gets whatever came of it.
    EXPECT_TRUE(writer.WriteFile(Base_UTF16String(path)));
    quelt::testing::DecodedFile file = quelt::testing::DecodeFile(quelt::testing::LoadFileBytes(path));
    EXPECT_TRUE(file.problems.empty()) << (file.problems.empty() ? "" : file.problems.front());
    return file;
}

// Names come in the order of the decoded nodes, duplicates included, so a comparison with this
// list checks the order and number of nodes as well as their names.
std::vector<std::string> NodeNames(const quelt::testing::DecodedFile& file)
{
    std::vector<std::string> names;
    for (const auto& node : file.nodes) {
        names.push_back(node.name);
    }
    return names;
}

const ModelData_SceneGraphElementFilter theAll;

TEST(ExportWriter, NewWriterWritesNothing)
{
    const std::string path = OutputPath("export_never_transferred.u3d");
    // Removed first, so that the check for existence below speaks of this call alone.
    std::remove(path.c_str());
    U3D_Writer writer;
    EXPECT_FALSE(writer.WriteFile(Base_UTF16String(path)));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ExportWriter, WritesTheSceneWithoutUnitsFactorWhateverTheCoefficient)
{
    U3D_Writer writer;
    // A coefficient other than 1 shows up if it is applied anywhere: the x translation of 1 would
    // come back as 25.4 in matrix[12], and the vertex at x = 1 would move likewise.
    writer.Parameters().SetUnitCoef(25.4);
    ModelData_Assembly assembly("A");
    gp_Trsf trsf;
    trsf.SetTranslation(gp_Vec(1.0, 2.0, 3.0));
    assembly.AddInstance(ModelData_Instance(MakePart("P"), ModelData_Transformation(trsf), "I"));
    ASSERT_TRUE(writer.Transfer(ModelWithRoots({assembly}), theAll));

    const quelt::testing::DecodedFile file = WriteAndDecode(writer, "export_basic.u3d");
    EXPECT_EQ(file.profile, 0u);
    EXPECT_FALSE(file.hasUnits);
    EXPECT_EQ(NodeNames(file), (std::vector<std::string>{"A", "I", "P", "TriangleSet__UID_0"}));
    // Stops the test here on a wrong count, since nodes 1 and 3 are indexed below.
    ASSERT_EQ(file.nodes.size(), 4u);
    const quelt::testing::DecodedNode& instance = file.nodes[1];
    ASSERT_EQ(instance.parents.size(), 1u);
    EXPECT_EQ(instance.parents[0].name, "A");
    // The translation sits in elements 12 to 14 of the 16, so (1, 2, 3) puts x at 12 and z at 14.
    // These small whole numbers are exact in float, which allows a comparison without tolerance.
    EXPECT_EQ(instance.parents[0].matrix[12], 1.0f);
    EXPECT_EQ(instance.parents[0].matrix[14], 3.0f);
    EXPECT_TRUE(file.nodes[3].isModel);
    EXPECT_EQ(file.nodes[3].resourceName, "TriangleSet__UID_0");
    ASSERT_EQ(file.meshes.size(), 1u);
    EXPECT_EQ(file.meshes[0].faceCount, 1u);
    EXPECT_EQ(file.meshes[0].positions[1], (std::array<float, 3>{1.0f, 0.0f, 0.25f}));
}

TEST(ExportWriter, EmptyModelOrEarlyCancelKeepsTheEarlierScene)
{
    U3D_Writer writer;
    ASSERT_TRUE(writer.Transfer(ModelWithRoots({MakePart("Earlier")}), theAll));
    const auto earlier = SceneOf(writer);

    EXPECT_FALSE(writer.Transfer(ModelData_Model(), theAll));
    EXPECT_EQ(SceneOf(writer), earlier);

    // Cancelling acts through the writer's own status, and that status is replaced by a fresh one
    // before the file is written below.
    writer.ProgressStatus().Cancel();
    EXPECT_FALSE(writer.Transfer(ModelWithRoots({MakePart("Later")}), theAll));
    EXPECT_EQ(SceneOf(writer), earlier);
    writer.SetProgressStatus(Base_ProgressStatus());

    const quelt::testing::DecodedFile file = WriteAndDecode(writer, "export_earlier_scene.u3d");
    EXPECT_EQ(NodeNames(file), (std::vector<std::string>{"Earlier", "TriangleSet__UID_0"}));
}

// A structure shared at every level: `levels` assemblies of two instances each of the one below, over
// one part; with the probe, one more part as a second root.
ModelData_Model SharedTowerModel(int levels, bool withProbe = false)
{
    // Each pass wraps the previous element in two instances, so the model grows by one assembly
    // per level while the occurrences of the leaf double. With levels = 0 the part itself is the
    // root.
    ModelData_SceneGraphElement below = MakePart("Leaf");
    for (int level = 0; level < levels; ++level) {
        ModelData_Assembly next(Base_UTF16String("L" + std::to_string(level)));
        next.AddInstance(ModelData_Instance(below));
        next.AddInstance(ModelData_Instance(below));
        below = next;
    }
    ModelData_Model model = ModelWithRoots({below});
    if (withProbe) {
        // The probe adds a single occurrence outside the tower, so a count that took in only the
        // first root would be one short.
        model.AddRoot(MakePart("Probe"));
    }
    return model;
}

TEST(ExportWriter, AModelOfTooManyOccurrencesIsRefusedAndNothingIsWritten)
{
    const std::string path = OutputPath("export_refused.u3d");
    std::remove(path.c_str());
    U3D_Writer writer;
    EXPECT_TRUE(writer.TransferRefusal().IsEmpty());
    ASSERT_TRUE(writer.Transfer(ModelWithRoots({MakePart("Earlier")}), theAll));

    // 21 levels give 2^21 = 2097152 occurrences of the leaf, and the probe makes it 2097153, the
    // number in the expected message. Unlike an empty model or a cancelled transfer, this refusal
    // drops the scene kept before.
    EXPECT_FALSE(writer.Transfer(SharedTowerModel(21, true), theAll));
    EXPECT_EQ(writer.TransferRefusal().ToUTF8(),
              "the model has 2097153 part occurrences; at most 500000 are exported");
    EXPECT_FALSE(SceneOf(writer)) << "the earlier scene goes, so that no other model is written in its place";
    EXPECT_FALSE(writer.WriteFile(Base_UTF16String(path)));
    EXPECT_FALSE(std::filesystem::exists(path));

    // A model within the limit is exported as ever, and the reason is gone.
    ASSERT_TRUE(writer.Transfer(SharedTowerModel(3), theAll));
    EXPECT_TRUE(writer.TransferRefusal().IsEmpty());
    const quelt::testing::DecodedFile file = WriteAndDecode(writer, "export_after_refusal.u3d");
    // Three levels give 1 + 2 + 4 assembly nodes, 8 part nodes and 8 set nodes, 23 in all. The
    // instances are unnamed here and add no nodes, whereas the named instance "I" in the basic
    // test has one.
    EXPECT_EQ(file.nodes.size(), 1u + 2 + 4 + 8 + 8) << "a node per assembly occurrence, per part occurrence and its set";
}

TEST(ExportWriter, CancelledBeforeAnyTransferKeepsNoScene)
{
    U3D_Writer writer;
    writer.ProgressStatus().Cancel();
    EXPECT_FALSE(writer.Transfer(ModelWithRoots({MakePart("P")}), theAll));
    EXPECT_FALSE(SceneOf(writer));
}

TEST(ExportWriter, WritingAgainTruncatesAndRewritesTheKeptScene)
{
    const std::string path = OutputPath("export_twice.u3d");
    U3D_Writer large;
    ASSERT_TRUE(large.Transfer(ModelWithRoots({MakePart("Large", 5)}), theAll));
    ASSERT_TRUE(large.WriteFile(Base_UTF16String(path)));
    // The size is taken before the second writer reuses the path; a smaller file afterwards shows
    // that no tail of the large one remains.
    const auto largeSize = std::filesystem::file_size(path);

    U3D_Writer small;
    ASSERT_TRUE(small.Transfer(ModelWithRoots({MakePart("Small")}), theAll));
    ASSERT_TRUE(small.WriteFile(Base_UTF16String(path)));
    const auto firstBytes = quelt::testing::LoadFileBytes(path);
    // The second write comes from the same kept scene without another Transfer, so writing must
    // neither use the scene up nor put anything into the file that differs from call to call.
    ASSERT_TRUE(small.WriteFile(Base_UTF16String(path)));
    EXPECT_LT(firstBytes.size(), largeSize);
    EXPECT_EQ(quelt::testing::LoadFileBytes(path), firstBytes);
}

TEST(ExportWriter, WriteFileMovesTheProgressOnAsItWritesAndCompletesIt)
{
    U3D_Writer writer;
    ASSERT_TRUE(writer.Transfer(ModelWithRoots({MakePart("P", 5)}), theAll));
    TestProgressRecorder recorder;
    // Registered only after Transfer, so the recorded values belong to WriteFile alone.
    writer.ProgressStatus().Register(recorder);
    const std::string path = OutputPath("export_progress.u3d");
    EXPECT_TRUE(writer.WriteFile(Base_UTF16String(path)));
    // The recorder is declared after the writer and so is destroyed before it; it is taken off the
    // status while both still exist.
    writer.ProgressStatus().Unregister(recorder);

    ASSERT_FALSE(recorder.values.empty());
    // Equal neighbours pass as sorted: progress may stand still but must not go back.
    EXPECT_TRUE(std::is_sorted(recorder.values.begin(), recorder.values.end()));
    // Six node blocks and five meshes of one face: a step for each declaration, run of faces and
    // continuation, and for the node blocks, all between the ends.
    const auto between = std::count_if(recorder.values.begin(), recorder.values.end(),
                                       [](double v) { return v > 0.0 && v < 100.0; });
    // A loose lower bound: five meshes with a declaration and a continuation each already make 10,
    // before face runs and node blocks are counted.
    EXPECT_GE(between, 10) << recorder.values.size();
    EXPECT_EQ(recorder.values.back(), 100.0);
    EXPECT_EQ(recorder.completions, 1);
}

TEST(ExportWriter, MissingDirectoryFails)
{
    U3D_Writer writer;
    ASSERT_TRUE(writer.Transfer(ModelWithRoots({MakePart("P")}), theAll));
    // Nothing in this test creates the directory, so the write has to fail for want of it.
    const std::string path = OutputPath("no-such-directory/export.u3d");
    EXPECT_FALSE(writer.WriteFile(Base_UTF16String(path)));
    EXPECT_FALSE(std::filesystem::exists(path));
    // The scene stays for a later, good path.
    EXPECT_TRUE(writer.WriteFile(Base_UTF16String(OutputPath("export_after_failure.u3d"))));
}

TEST(ExportWriter, EveryTransferReportsItsFormatAndTheOutputFormatIsNotRead)
{
    U3D_Writer writer;
    // Even a transfer that fails on an empty model must leave an event under the writer's token,
    // with its parameters reported once.
    EXPECT_FALSE(writer.Transfer(ModelData_Model(), theAll));
    const auto event = Base_AnalyticsCollector::GlobalInstance().FindEvent(writer.EventToken());
    ASSERT_TRUE(event);
    EXPECT_EQ(event->Param("format"), std::string("u3d"));
    EXPECT_EQ(event->writerParameterCalls, 1u);

    // The cast is unchecked and relies on Impl() being a U3D_WriterImpl. Calling DoTransfer
    // directly lets the test choose the format argument; the scene it keeps is the one the
    // writer's WriteFile then writes, with the usual nodes.
    auto* impl = static_cast<U3D_WriterImpl*>(writer.Impl());
    ASSERT_TRUE(impl->DoTransfer(ModelWithRoots({MakePart("P")}), theAll, static_cast<U3DBase_OutputFormat>(7)));
    EXPECT_EQ(NodeNames(WriteAndDecode(writer, "export_other_format.u3d")),
              (std::vector<std::string>{"P", "TriangleSet__UID_0"}));
}

} // namespace
