/*
 * Checks how U3DModelG_StructuredModelBuilder turns a flat decoded model into a tree: which nodes
 * hang under which group, in what order, and what ends up under the added root. Build() also
 * rewrites the parent entries of nodes it moves to the root, so the tests look at the nodes
 * themselves as well as at the child lists. Lists are compared by node address, which shows order
 * and repeats exactly. The last test covers the helper that reads a resolved entity out of a
 * reference.
 */
#include <TestEntities.hxx>

#include <U3DModelG_Helper.hxx>
#include <U3DModelG_StructuredModel.hxx>
#include <U3DModelG_StructuredModelBuilder.hxx>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace quelt;
using namespace quelt::internal;
using namespace quelt::testing;

namespace {

// Gives an empty vector both for a group without a list and for one with an empty list. Where that
// difference matters, the tests ask ChildrenNodes() directly.
std::vector<const U3DSchema_Node*> ChildrenOf(const U3DModelG_StructuredModel& model, U3DSchema_GroupNode& group)
{
    std::vector<const U3DSchema_Node*> result;
    if (const auto list = model.ChildrenNodes(group)) {
        for (const auto& node : *list) {
            result.push_back(node.get());
        }
    }
    return result;
}

// The stored parentCount is a separate field from the parents array, so both must say one. The
// parent is compared by address, since a second build makes another root of the same name.
bool OnlyParentIs(const U3DSchema_Node& node, const U3DSchema_GroupNode* parent)
{
    return node.parents.size() == 1 && U3DSchema_RefTarget(node.parents[0]) == parent && node.parentCount == 1;
}

} // namespace

TEST(U3DModelG_StructuredModelBuilder, AnEmptyModelGivesTheRootAloneWithAnEmptyList)
{
    const U3DBase_Model empty;
    const auto structured = U3DModelG_StructuredModelBuilder::Build(empty);
    const auto root = structured->Root();
    ASSERT_TRUE(root);
    // The model is empty, so this root is made by the builder and not read from it.
    EXPECT_EQ(root->name, "unnamed");
    EXPECT_EQ(root->parentCount, 0);
    EXPECT_TRUE(root->parents.empty());
    ASSERT_EQ(structured->GroupNodes()->size(), 1u);
    const auto children = structured->ChildrenNodes(*root);
    ASSERT_TRUE(children) << "the root always has a list";
    EXPECT_TRUE(children->empty());
}

TEST(U3DModelG_StructuredModelBuilder, HangsNodesUnderTheirResolvedParentsOrUnderTheRootAlone)
{
    U3DBase_Model model;
    auto a = Group("A");
    auto b = Group("B");
    auto leaf = Group("leaf");                 // no children: no entry
    auto world = ModelNode("world");           // only parent entry names the world
    auto orphan = ModelNode("orphan");         // no parent entry at all
    // One unresolved name is enough to move the node to the root alone: it does not stay under A
    // as well.
    auto halfResolved = ModelNode("half");     // A, then a name that did not resolve
    auto twoParents = ModelNode("two");        // A and B
    auto twiceInA = ModelNode("twice");        // A and A
    auto underDropped = ModelNode("dropped");  // names "Ground", which the parse drops
    AddNamedParent(*a, "");
    AddNamedParent(*b, "", Translation(1, 2, 3));
    AddParent(*leaf, a);
    AddNamedParent(*world, "", Translation(5, 6, 7));
    AddParent(*halfResolved, a);
    AddNamedParent(*halfResolved, "missing");
    AddParent(*twoParents, a);
    AddParent(*twoParents, b);
    // Two entries for one parent are two placements, so this node appears twice in A's list.
    AddParent(*twiceInA, a, Translation(1, 0, 0));
    AddParent(*twiceInA, a, Translation(2, 0, 0));
    AddNamedParent(*underDropped, "Ground");
    // A count that contradicts the empty parent array. It must not steer the build, and it is 1
    // afterwards.
    orphan->parentCount = -5;
    // The children of a group follow the bind order, also for a parent bound after its child.
    for (const boost::intrusive_ptr<U3DSchema_BaseEntity>& entity :
         std::vector<boost::intrusive_ptr<U3DSchema_BaseEntity>>{world, leaf, twoParents, a, orphan, halfResolved, b,
                                                                 twiceInA, underDropped}) {
        model.Bind(entity);
    }

    const auto structured = U3DModelG_StructuredModelBuilder::Build(model);
    U3DSchema_GroupNode& root = *structured->Root();

    // World, orphan, half-resolved and dropped-parent nodes all land here, mixed with the groups A
    // and B in plain bind order.
    const std::vector<const U3DSchema_Node*> underRoot = {world.get(), a.get(), orphan.get(), halfResolved.get(),
                                                          b.get(), underDropped.get()};
    EXPECT_EQ(ChildrenOf(*structured, root), underRoot);
    // The leaf and the node with two parents were bound before A and are still listed under it.
    const std::vector<const U3DSchema_Node*> underA = {leaf.get(), twoParents.get(), twiceInA.get(), twiceInA.get()};
    EXPECT_EQ(ChildrenOf(*structured, *a), underA);
    const std::vector<const U3DSchema_Node*> underB = {twoParents.get()};
    EXPECT_EQ(ChildrenOf(*structured, *b), underB);
    EXPECT_FALSE(structured->ChildrenNodes(*leaf)) << "a group without children has no list";

    for (const U3DSchema_Node* node : underRoot) {
        // Whatever the entries named before, the root is now the one parent.
        EXPECT_TRUE(OnlyParentIs(*node, &root)) << node->name;
    }
    ASSERT_EQ(world->parentTransforms.size(), 1u);
    EXPECT_EQ(world->parentTransforms[0], Translation(5, 6, 7)) << "the matrices stay as read";
    // Only the parent entry is added for an orphan, without a matrix, so code that pairs parents
    // with matrices has to expect a shorter matrix array.
    EXPECT_TRUE(orphan->parentTransforms.empty());
    // A node whose parents all resolved keeps its entries untouched.
    EXPECT_EQ(twoParents->parentCount, 2);
    EXPECT_EQ(twoParents->parents.size(), 2u);
    EXPECT_TRUE(root.parents.empty());
    EXPECT_EQ(root.parentCount, 0);

    const auto groups = structured->GroupNodes();
    // The root comes first, then the bound groups in bind order. The leaf group is listed although
    // it has no child list; model nodes are not.
    const std::vector<const U3DSchema_GroupNode*> expectedGroups = {&root, leaf.get(), a.get(), b.get()};
    std::vector<const U3DSchema_GroupNode*> listed;
    for (const auto& g : *groups) {
        listed.push_back(g.get());
    }
    EXPECT_EQ(listed, expectedGroups);
    groups->clear();
    EXPECT_EQ(structured->GroupNodes()->size(), 4u) << "GroupNodes hands out a snapshot";
}

TEST(U3DModelG_StructuredModelBuilder, ASecondBuildPlacesEveryNodeAlikeUnderItsNewRoot)
{
    U3DBase_Model model;
    auto a = Group("A");
    auto child = ModelNode("child");
    AddNamedParent(*a, "", Translation(4, 5, 6));
    AddParent(*child, a);
    model.Bind(a);
    model.Bind(child);

    const auto first = U3DModelG_StructuredModelBuilder::Build(model);
    // Both builds work on the same nodes. After the first, A points at the first root, a resolved
    // group that is not bound in the model; the second build must still place A under its own
    // root.
    const auto second = U3DModelG_StructuredModelBuilder::Build(model);
    EXPECT_NE(first->Root(), second->Root());
    EXPECT_TRUE(OnlyParentIs(*a, second->Root().get()));
    EXPECT_EQ(a->parentTransforms[0], Translation(4, 5, 6));
    const std::vector<const U3DSchema_Node*> underRoot = {a.get()};
    EXPECT_EQ(ChildrenOf(*second, *second->Root()), underRoot);
    const std::vector<const U3DSchema_Node*> underA = {child.get()};
    EXPECT_EQ(ChildrenOf(*second, *a), underA);
}

TEST(U3DModelG_Helper, GetFromVariantYieldsOnlyResolvedEntities)
{
    // A reference holds either a name or a pointer, and starts out with an empty name.
    U3DSchema_EntityRef<U3DSchema_GroupNode> reference;
    EXPECT_FALSE(U3DModelG_Helper::GetFromVariant(reference)) << "the empty name";
    reference = Base_String("A");
    EXPECT_FALSE(U3DModelG_Helper::GetFromVariant(reference));
    // A null pointer counts as unresolved, just like a name.
    reference = boost::intrusive_ptr<U3DSchema_GroupNode>();
    EXPECT_FALSE(U3DModelG_Helper::GetFromVariant(reference));
    auto a = Group("A");
    reference = a;
    EXPECT_EQ(U3DModelG_Helper::GetFromVariant(reference), a);
}
