/*
 * Builds modifier chain blocks byte by byte, decodes them on a driver bench or inside a whole
 * file, and checks where the nested entities end up: in the model's entity list, in the context's
 * name maps, or in the context's modifier lists. When a model node opens a chain, the entities
 * after it are listed under that node's name, not under the chain's. Being bound to the model and
 * being listed under a leader are separate outcomes, so an entity can have one without the other.
 * The context lives as long as its bench, so cases that expect empty maps each take a new bench.
 */
#include <TestPlainBytes.hxx>
#include <TestDriverBench.hxx>
#include <TestParse.hxx>

#include <U3DRM_BlockType.hxx>
#include <U3DRM_ModifierChainDriver.hxx>
#include <U3DSchema_CLODModifier.hxx>
#include <U3DSchema_GroupNode.hxx>
#include <U3DSchema_ModelNode.hxx>
#include <U3DSchema_ModifierChain.hxx>
#include <U3DSchema_ShadingModifier.hxx>

#include <BaseError_UnexpectedFormat.hxx>

#include <BaseError_UnsupportedVersion.hxx>

#include <gtest/gtest.h>

#include <typeinfo>

using namespace quelt;
using namespace quelt::internal;
using namespace quelt::testing;

namespace {

Bytes ShadingModifierBlock(const std::string& name, const std::string& shader)
{
    TestPlainBytes data;
    data.String(name).U32(0).U32(0).U32(1).U32(1).String(shader);
    return Block(U3DRM_BlockType::ShadingModifier, data.bytes);
}

// Looks up by the name of the leading model node. Null means that no entry exists, which the tests
// keep apart from an empty list. The result points into the bench's context and must not outlive
// it.
const U3DRM_EntityList* ChainOf(const TestDriverBench& t, const char* name)
{
    auto found = t.context.modifierChains.find(name);
    return found == t.context.modifierChains.end() ? nullptr : &found->second;
}

// Dereferencing inside typeid gives the dynamic type, and the match is exact: an entity of a class
// derived from the wanted one would not be counted.
std::size_t CountOf(const U3DBase_Model& model, const std::type_info& type)
{
    std::size_t n = 0;
    for (const auto& e : model.entities) {
        n += typeid(*e) == type;
    }
    return n;
}

} // namespace

TEST(ReaderModifierChain, ModelNodeLeadsItsModifiers)
{
    TestDriverBench t;
    auto chain = t.Paste(U3DRM_BlockType::ModifierChain,
                         ChainData("Box01", {ModelNodeBlock("Box01", {{""}}, "Mesh"),
                                             ShadingModifierBlock("Box01", "Shader"),
                                             Block(U3DRM_BlockType::CLODModifier, {1, 2, 3, 4})}));
    ASSERT_TRUE(chain);
    // The count includes the leader: three nested blocks give 3, while the list checked below
    // holds the two that follow the node.
    EXPECT_EQ(static_cast<U3DSchema_ModifierChain&>(*chain).modifierCount, 3u);
    // The chain itself is neither registered nor bound; its leader is.
    ASSERT_EQ(t.model->entities.size(), 2u);
    EXPECT_EQ(t.model->entities[0], t.context.modelNodes.at("Box01"));
    EXPECT_EQ(t.model->entities[1], t.context.shadingModifiers.at("Box01"));
    const U3DRM_EntityList* list = ChainOf(t, "Box01");
    ASSERT_NE(list, nullptr);
    // The CLOD modifier is listed here although it is not among the model's two entities, so the
    // list is the place to find it.
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(typeid(*(*list)[0]), typeid(U3DSchema_ShadingModifier));
    EXPECT_EQ(typeid(*(*list)[1]), typeid(U3DSchema_CLODModifier));
}

TEST(ReaderModifierChain, InvisibleLeaderStillRecordsItsModifiers)
{
    TestDriverBench t;
    // The last argument is the visibility. Zero keeps the node out of the model and the name map,
    // yet its name still serves as the key for what follows.
    t.Paste(U3DRM_BlockType::ModifierChain,
            ChainData("Hidden", {ModelNodeBlock("Hidden", {}, "Mesh", 0), GroupNodeBlock("After")}));
    EXPECT_EQ(t.context.modelNodes.count("Hidden"), 0u);
    ASSERT_EQ(t.model->entities.size(), 1u);
    EXPECT_EQ(t.model->entities[0], t.context.groupNodes.at("After"));
    ASSERT_NE(ChainOf(t, "Hidden"), nullptr);
    EXPECT_EQ(ChainOf(t, "Hidden")->at(0), t.model->entities[0]);
}

TEST(ReaderModifierChain, ChainsNotLedByAModelNodeStopAfterTheirFirstBlock)
{
    // The number is how many entities the chain leaves in the model. In the first case G is bound
    // and M and H are not reached, which gives 1. "Ground" is a group name that the reader drops,
    // so that chain gives 0, as does the chain with no blocks at all.
    const std::vector<std::pair<std::vector<Bytes>, std::size_t>> cases = {
        {{GroupNodeBlock("G"), ModelNodeBlock("M", {}, "R"), GroupNodeBlock("H")}, 1},
        {{GroupNodeBlock("Ground"), ModelNodeBlock("M", {}, "R")}, 0},
        {{Block(0xFFFFFF3Cu, {}), ModelNodeBlock("M", {}, "R")}, 0},
        {{Block(U3DRM_BlockType::LightNode, {}), ModelNodeBlock("M", {}, "R")}, 0},
        {{}, 0},
    };
    for (const auto& c : cases) {
        TestDriverBench t;
        t.Paste(U3DRM_BlockType::ModifierChain, ChainData("C", c.first));
        EXPECT_EQ(t.model->entities.size(), c.second);
        // M would be registered if it were decoded, so an empty map shows that reading ended
        // before it.
        EXPECT_TRUE(t.context.modelNodes.empty());
        EXPECT_TRUE(t.context.modifierChains.empty());
    }
}

TEST(ReaderModifierChain, NestedBlockWithoutDriverIsSkipped)
{
    TestDriverBench t;
    // The skipped block has content of its own, so G is found only if the reader steps over
    // exactly that content. The block leaves no placeholder, which puts G at index 0.
    t.Paste(U3DRM_BlockType::ModifierChain,
            ChainData("M", {ModelNodeBlock("M", {}, "R"), Block(0xFFFFFF3Cu, {9, 9, 9, 9}, {1}),
                            GroupNodeBlock("G")}));
    ASSERT_NE(ChainOf(t, "M"), nullptr);
    ASSERT_EQ(ChainOf(t, "M")->size(), 1u);
    EXPECT_EQ(ChainOf(t, "M")->at(0), t.context.groupNodes.at("G"));
}

TEST(ReaderModifierChain, ThirdEditionBlockInAChainRaises)
{
    for (std::uint32_t type : {U3DRM_BlockType::NewObjectType, 0x100u}) {
        // The block type is tried in both positions, as the opening block and after a model node,
        // because a chain treats its first block differently from the rest.
        TestDriverBench first;
        EXPECT_THROW(first.Paste(U3DRM_BlockType::ModifierChain, ChainData("C", {Block(type, {})})),
                     BaseError_UnsupportedVersion);
        // What was decoded before the block stays.
        TestDriverBench later;
        EXPECT_THROW(later.Paste(U3DRM_BlockType::ModifierChain,
                                 ChainData("M", {ModelNodeBlock("M", {}, "R"), Block(type, {})})),
                     BaseError_UnsupportedVersion);
        EXPECT_EQ(later.model->entities.size(), 1u);
    }
}

TEST(ReaderModifierChain, BoundsAndPaddingBeforeTheCount)
{
    // Bit 0 of the attributes adds four sphere floats and bit 1 adds six box floats, so 3 gives
    // ten. The value 4 sets neither bit and adds none.
    struct Case
    {
        std::uint32_t attributes;
        std::size_t sphere;
        std::size_t box;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 4, 0}, Case{2, 0, 6}, Case{3, 4, 6}, Case{4, 0, 0}}) {
        // A 5-byte name ends the attributes at 15; the count starts after the padding.
        TestPlainBytes data;
        data.String("Five5").U32(7).U32(c.attributes);
        // Values count up from 1, so each shows its own position: the sphere's last is 4, and the
        // box starts at 5 after a sphere or at 1 without one.
        for (std::size_t i = 0; i < c.sphere + c.box; ++i) {
            data.F32(float(i + 1));
        }
        // Floats take four bytes each, so every case needs one byte of padding: 15 becomes 16, and
        // with all ten floats 55 becomes 56.
        data.bytes = Padded(data.bytes);
        data.U32(1).Raw(ModelNodeBlock("M", {}, "R"));

        TestDriverBench t;
        auto entity = t.Paste(U3DRM_BlockType::ModifierChain, data.bytes);
        auto& chain = static_cast<U3DSchema_ModifierChain&>(*entity);
        EXPECT_EQ(chain.name, "Five5");
        EXPECT_EQ(chain.chainType, 7u);
        EXPECT_EQ(chain.attributes, c.attributes);
        ASSERT_EQ(chain.boundingSphere.size(), c.sphere);
        ASSERT_EQ(chain.boundingBox.size(), c.box);
        if (c.sphere) {
            EXPECT_EQ(chain.boundingSphere[3], 4.0f);
        }
        if (c.box) {
            EXPECT_EQ(chain.boundingBox[0], float(c.sphere + 1));
        }
        EXPECT_EQ(chain.modifierCount, 1u);
        // The nested node decodes only when the count was read from the padded offset, so this
        // also checks the alignment.
        EXPECT_EQ(t.context.modelNodes.count("M"), 1u) << c.attributes;
    }
}

TEST(ReaderModifierChain, ChainsOfTheSameLeaderShareOneList)
{
    // The chains are named A and B but share the leader name Box01, so S1 and S2 gather under one
    // key in file order.
    ParseOutcome outcome = ParseBytes(File({
        ChainBlock("A", {ModelNodeBlock("Box01", {}, "R"), ShadingModifierBlock("S1", "X")}),
        ChainBlock("B", {ModelNodeBlock("Box01", {}, "R"), ShadingModifierBlock("S2", "Y")}),
    }));
    ASSERT_TRUE(outcome.result);
    EXPECT_EQ(CountOf(*outcome.model, typeid(U3DSchema_ModelNode)), 2u);
    // The registered node takes the last shading modifier of both chains.
    auto& node = dynamic_cast<U3DSchema_ModelNode&>(*outcome.model->entities.at(0));
    U3DSchema_ShadingModifier* modifier = U3DSchema_RefTarget(node.resource->shadingModifier);
    ASSERT_NE(modifier, nullptr);
    EXPECT_EQ(modifier->name, "S2");
    // S1 loses the node's reference to S2 but stays in the model.
    EXPECT_EQ(CountOf(*outcome.model, typeid(U3DSchema_ShadingModifier)), 2u);
}

TEST(ReaderModifierChain, ModelNodeWithoutModifiersCreatesNoEntry)
{
    TestDriverBench t;
    // A leader alone leaves the map untouched, so code that looks up a registered node must expect
    // to find no entry.
    t.Paste(U3DRM_BlockType::ModifierChain, ChainData("M", {ModelNodeBlock("M", {}, "R")}));
    EXPECT_EQ(t.context.modelNodes.count("M"), 1u);
    EXPECT_TRUE(t.context.modifierChains.empty());
}

// Chains that claim more than their data holds decode what lies in the data and stop.
TEST(ReaderModifierChain, DamagedChainsStopAtTheFirstPieceOutsideTheirData)
{
    const Bytes node = ModelNodeBlock("M", {}, "R");
    const Bytes group = GroupNodeBlock("G");
    // The last member is how many entities must be bound before decoding stops. None of these
    // chains may throw.
    struct Case
    {
        const char* what;
        Bytes data;
        std::size_t bound;
    };
    std::vector<Case> cases;
    {
        TestPlainBytes d;
        d.String("C").U32(0).U32(0);
        d.bytes = Padded(d.bytes);
        // The count cannot be used to size anything or to bound the loop: two blocks follow it,
        // and both are decoded.
        d.U32(2000000000u).Raw(node).Raw(group);
        cases.push_back({"count far above the blocks held", d.bytes, 2});
    }
    {
        TestPlainBytes d;
        d.String("C").U32(0).U32(0);
        d.bytes = Padded(d.bytes);
        // The header claims 1000 data bytes where four follow, so the node is kept and the group
        // is not decoded.
        d.U32(2).Raw(node).U32(U3DRM_BlockType::GroupNode).U32(1000).U32(0).Raw({1, 0, 'G', 0});
        cases.push_back({"nested data past the end", d.bytes, 1});
    }
    {
        TestPlainBytes d;
        d.String("C").U32(0).U32(0);
        d.bytes = Padded(d.bytes);
        // Rounding 0xFFFFFFFD up to a multiple of four wraps to 0, so a check on the padded size
        // alone would accept this block and bind a second entity.
        d.U32(2).Raw(node).U32(U3DRM_BlockType::GroupNode).U32(4).U32(0xFFFFFFFDu).Raw({1, 0, 'G', 0});
        cases.push_back({"nested metadata past the end", d.bytes, 1});
    }
    {
        TestPlainBytes d;
        d.String("C").U32(0).U32(0);
        d.bytes = Padded(d.bytes);
        // A block header is three 32-bit words, and the third is absent here.
        d.U32(2).Raw(node).U32(U3DRM_BlockType::GroupNode).U32(4);
        cases.push_back({"nested header cut", d.bytes, 1});
    }
    {
        TestPlainBytes d;
        // The name itself fits: 2 + 17 + 4 = 23 bytes, which end before the attributes. That stops
        // the chain without an exception, unlike a name that runs past the data.
        d.String("LongerThanTheData").U32(0);
        cases.push_back({"no room for the count", d.bytes, 0});
    }
    for (const Case& c : cases) {
        TestDriverBench t;
        t.Paste(U3DRM_BlockType::ModifierChain, c.data);
        EXPECT_EQ(t.model->entities.size(), c.bound) << c.what;
    }
    // A name past the end damages the block itself.
    TestDriverBench t;
    EXPECT_THROW(t.Paste(U3DRM_BlockType::ModifierChain, TestPlainBytes().U16(60000).U32(0).bytes), BaseError_UnexpectedFormat);
}

// Each chain here opens with a model node and nests the next chain after it; nesting is
// decoded to a fixed depth and no further.
TEST(ReaderModifierChain, DeepNestingIsBounded)
{
    Bytes chain = ChainBlock("C", {ModelNodeBlock("M", {}, "R")});
    const int levels = 2000;
    // Each pass wraps the previous chain, so M1999 ends up outermost and decoding starts there.
    for (int i = 0; i < levels; ++i) {
        chain = ChainBlock("C", {ModelNodeBlock("M" + std::to_string(i), {}, "R"), chain});
    }
    ParseOutcome outcome = ParseBytes(File({chain}));
    ASSERT_TRUE(outcome.result);
    // Each decoded level binds one model node and the chain entities are not bound, so the entity
    // count equals the depth reached. Without a limit the file would decide how deep the recursion
    // goes.
    EXPECT_EQ(outcome.model->entities.size(), U3DRM_ModifierChainDriver::MaximumNestingDepth);

    // Two levels lie within the limit. G belongs to InnerNode's list, since each chain records
    // under its own leader.
    Bytes shallow = ChainBlock("Inner", {ModelNodeBlock("InnerNode", {}, "R"), GroupNodeBlock("G")});
    TestDriverBench t;
    t.Paste(U3DRM_BlockType::ModifierChain, ChainData("Outer", {ModelNodeBlock("OuterNode", {}, "R"), shallow}));
    EXPECT_EQ(t.context.modelNodes.size(), 2u);
    ASSERT_NE(ChainOf(t, "InnerNode"), nullptr);
    ASSERT_NE(ChainOf(t, "OuterNode"), nullptr);
    // The outer node records the nested chain entity itself.
    EXPECT_EQ(typeid(*ChainOf(t, "OuterNode")->at(0)), typeid(U3DSchema_ModifierChain));
}
