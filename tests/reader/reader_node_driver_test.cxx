/*
 * Decodes group and model node blocks and checks their parent lists, transforms, resource
 * references and registration. A block pasted on a bench shows the node as its driver leaves it,
 * with references still held as names. Parsing a whole file also resolves those names against the
 * registered nodes, so a reference then holds either a target or the name that found none.
 */
#include <TestPlainBytes.hxx>
#include <TestDriverBench.hxx>
#include <TestParse.hxx>

#include <U3DRM_BlockType.hxx>
#include <U3DSchema_GroupNode.hxx>
#include <U3DSchema_ModelNode.hxx>

#include <gtest/gtest.h>

#include <chrono>

using namespace quelt;
using namespace quelt::internal;
using namespace quelt::testing;

namespace {

// A reference holds a name or a target. The placeholder stands for the second state, so comparing
// the result with a real name also proves that the reference was not resolved.
Base_String NameOf(const U3DSchema_EntityRef<U3DSchema_GroupNode>& ref)
{
    const Base_String* name = U3DSchema_RefName(ref);
    return name ? *name : Base_String("<resolved>");
}

} // namespace

TEST(ReaderNodeDriver, ParentEntriesWithEmptyNamesAddTransformsOnly)
{
    TestDriverBench t;
    // The unnamed middle entry gives a transform but no parent, so the two lists do not run in
    // step: B is parents[1], while its transform is parentTransforms[2].
    auto entity = t.Paste(U3DRM_BlockType::GroupNode,
                          NodePart("N", {{"A", 1, 0, 0}, {"", 2, 0, 0}, {"B", 3, 4, 5}}).bytes);
    auto& node = static_cast<U3DSchema_GroupNode&>(*entity);
    EXPECT_EQ(node.name, "N");
    EXPECT_EQ(node.parentCount, 3);
    ASSERT_EQ(node.parents.size(), 2u);
    EXPECT_EQ(NameOf(node.parents[0]), "A");
    EXPECT_EQ(NameOf(node.parents[1]), "B");
    ASSERT_EQ(node.parentTransforms.size(), 3u);
    // A transform has sixteen floats with the translation in elements 12 to 14, so B's 3, 4, 5
    // appear there, followed by the fixed 1.
    EXPECT_EQ(node.parentTransforms[2][12], 3.0f);
    EXPECT_EQ(node.parentTransforms[2][13], 4.0f);
    EXPECT_EQ(node.parentTransforms[2][14], 5.0f);
    EXPECT_EQ(node.parentTransforms[2][15], 1.0f);

    auto single = t.Paste(U3DRM_BlockType::GroupNode, NodePart("S", {{""}}).bytes);
    EXPECT_TRUE(static_cast<U3DSchema_Node&>(*single).parents.empty());
    EXPECT_EQ(static_cast<U3DSchema_Node&>(*single).parentTransforms.size(), 1u);
}

TEST(ReaderNodeDriver, ParentCountsThatReadNoEntries)
{
    // The count is read as signed: 0x80000000 becomes -2147483648 and 0xFFFFFFFF becomes -1, and a
    // negative count reads nothing, like zero.
    for (std::uint32_t count : {0u, 0x80000000u, 0xFFFFFFFFu}) {
        TestDriverBench t;
        TestPlainBytes data;
        // One complete entry follows the count, so the empty lists below come from the count and
        // not from a lack of data.
        data.String("N").U32(count).String("A").Translation(0, 0, 0);
        auto& node = static_cast<U3DSchema_Node&>(*t.Paste(U3DRM_BlockType::GroupNode, data.bytes));
        EXPECT_EQ(node.parentCount, static_cast<std::int32_t>(count));
        EXPECT_TRUE(node.parents.empty());
        EXPECT_TRUE(node.parentTransforms.empty());
    }
}

// A small file that claims two billion parents reads the entries its data can hold and stops.
TEST(ReaderNodeDriver, HugeParentCountStopsAtTheEndOfTheData)
{
    TestPlainBytes data;
    // Two billion still fits a positive signed 32-bit value, so the end of the data has to stop
    // the loop, not the sign.
    data.String("N").U32(2000000000u).String("A").Translation(1, 2, 3);
    const auto start = std::chrono::steady_clock::now();
    ParseOutcome outcome = ParseBytes(File({Block(U3DRM_BlockType::GroupNode, data.bytes)}));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(outcome.result);
    auto& node = dynamic_cast<U3DSchema_GroupNode&>(*outcome.model->entities.at(0));
    // The node keeps the claimed count. Code that walks the parents must use the sizes of the
    // lists, which are 1 here.
    EXPECT_EQ(node.parentCount, 2000000000);
    EXPECT_EQ(node.parentTransforms.size(), 1u);
    EXPECT_EQ(node.parents.size(), 1u);
    EXPECT_LT(elapsed, std::chrono::seconds(1)); // a loop over the claimed count would take far longer
}

TEST(ReaderNodeDriver, UnsupportedGroupsAreDroppedAndTheirChildrenKeepTheName)
{
    for (const char* dropped : {"Ground", "<World>", "MainCamera"}) {
        ParseOutcome outcome =
            ParseBytes(File({GroupNodeBlock(dropped), GroupNodeBlock("Child", {{dropped}}),
                             ModelNodeBlock("Part", {{dropped}}, "Mesh")}));
        ASSERT_TRUE(outcome.result);
        // Two entities from three blocks: the dropped group is not bound, and its children are
        // kept.
        ASSERT_EQ(outcome.model->entities.size(), 2u) << dropped;
        auto& child = dynamic_cast<U3DSchema_GroupNode&>(*outcome.model->entities[0]);
        ASSERT_EQ(child.parents.size(), 1u);
        // With no registered group to point to, the reference stays a name, and the child still
        // tells which parent it had.
        EXPECT_EQ(NameOf(child.parents[0]), dropped);
        auto& part = dynamic_cast<U3DSchema_ModelNode&>(*outcome.model->entities[1]);
        EXPECT_EQ(NameOf(part.parents.at(0)), dropped);
    }
}

TEST(ReaderNodeDriver, FirstRegisteredNameWins)
{
    ParseOutcome outcome = ParseBytes(File({GroupNodeBlock("G"), GroupNodeBlock("G"),
                                            ModelNodeBlock("M", {{"G"}}, "R"), ModelNodeBlock("M", {{"G"}}, "R")}));
    ASSERT_TRUE(outcome.result);
    ASSERT_EQ(outcome.model->entities.size(), 4u);
    auto* first = outcome.model->entities[0].get();
    auto& second = dynamic_cast<U3DSchema_GroupNode&>(*outcome.model->entities[1]);
    EXPECT_NE(first, &second);
    // Both model nodes are bound but only the first is registered, so only its parent is resolved.
    auto& m1 = dynamic_cast<U3DSchema_ModelNode&>(*outcome.model->entities[2]);
    auto& m2 = dynamic_cast<U3DSchema_ModelNode&>(*outcome.model->entities[3]);
    EXPECT_EQ(U3DSchema_RefTarget(m1.parents.at(0)), first);
    // A null target means that the reference still holds its name. Being in the model is not
    // enough to have references resolved.
    EXPECT_EQ(U3DSchema_RefTarget(m2.parents.at(0)), nullptr);
}

TEST(ReaderNodeDriver, EmptyGroupNameIsRegisteredButNamesNoParent)
{
    // The unnamed group comes first, so it is already there when Child is read. Child's empty
    // parent name still counts as no parent and gives a transform only.
    ParseOutcome outcome = ParseBytes(File({GroupNodeBlock(""), GroupNodeBlock("Child", {{""}})}));
    ASSERT_TRUE(outcome.result);
    ASSERT_EQ(outcome.model->entities.size(), 2u);
    auto& child = dynamic_cast<U3DSchema_GroupNode&>(*outcome.model->entities[1]);
    EXPECT_TRUE(child.parents.empty());
    EXPECT_EQ(child.parentTransforms.size(), 1u);
}

TEST(ReaderNodeDriver, ModelNodeResourceAndVisibility)
{
    struct Case
    {
        std::string resource;
        std::uint32_t visibility;
        bool bound;
    };
    // Visibility alone decides binding: 1, 2 and 3 bind and 0 does not, while an empty resource
    // name has no effect on it.
    for (const Case& c : {Case{"LightBoxModel", 1, true}, Case{"Mesh", 2, true}, Case{"Hidden", 0, false},
                          Case{"", 3, true}}) {
        TestDriverBench t;
        TestPlainBytes data = NodePart("Box01", {{"", 1, 2, 3}});
        data.String(c.resource).U32(c.visibility);
        // The entity is returned even when it is not bound, which lets the checks below read the
        // fields of the hidden node too.
        auto entity = t.Paste(U3DRM_BlockType::ModelNode, data.bytes);
        auto& node = static_cast<U3DSchema_ModelNode&>(*entity);
        EXPECT_EQ(node.visibility, c.visibility);
        ASSERT_TRUE(node.resource);
        // The single resource name fills both the mesh declaration and the base mesh reference.
        // The shading modifier reference starts with an empty name, as the block supplies none for
        // it.
        EXPECT_EQ(*U3DSchema_RefName(node.resource->meshDeclaration), c.resource.c_str());
        EXPECT_EQ(*U3DSchema_RefName(node.resource->baseMesh), c.resource.c_str());
        EXPECT_TRUE(U3DSchema_RefName(node.resource->shadingModifier)->empty());
        EXPECT_EQ(node.parentTransforms.at(0)[13], 2.0f);
        EXPECT_EQ(t.model->entities.size(), c.bound ? 1u : 0u) << c.resource;
        EXPECT_EQ(t.context.modelNodes.count("Box01"), c.bound ? 1u : 0u) << c.resource;
    }
}
