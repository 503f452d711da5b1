/*
 * Checks the scene services, the palettes, the node graph and the memory accounting behind them. A
 * TestScene supplies started services, a scene graph, a node palette with the world at entry 0 and
 * a resource palette; AddGroup enters a node in the palette and hangs it under the given parent,
 * or under the world when that is null. The node pointers it returns stay valid as long as the
 * palette entry or another reference holds the node, so the tests that empty entries do not use
 * those pointers afterwards. Several tests compare the live block count around a whole scene to
 * prove that everything was given back.
 */
#include <IFXMemory.hxx>

#include "TestScene.hxx"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using quelt::testing::Ref;
using quelt::testing::SceneTranslation;
using quelt::testing::TestScene;
using quelt::testing::Wide;

TEST(IFXCoreServices, BuildsASceneWithTheWorldAtNodeEntryZero)
{
    const std::size_t blocksBefore = IFXLiveBlockCount();
    {
        TestScene scene(0, 0.001);
        ASSERT_TRUE(scene.world);
        // Both variables start with values other than the expected ones, so a getter that returns
        // IFX_OK without writing is noticed.
        std::uint32_t profile = 1;
        double units = 0;
        EXPECT_EQ(scene.services->GetProfile(&profile), IFX_OK);
        EXPECT_EQ(scene.services->GetUnits(&units), IFX_OK);
        EXPECT_EQ(profile, 0u);
        EXPECT_EQ(units, 0.001);
        EXPECT_EQ(scene.services->Initialize(0, 1.0), IFX_E_ALREADY_INITIALIZED);

        Ref<IFXUnknown> entryZero;
        ASSERT_EQ(scene.nodes->GetEntryObject(0, entryZero.OutTyped()), IFX_OK);
        // Compared as IFXUnknown pointers, the type the palette hands out, so that both sides have
        // the same interface address.
        EXPECT_EQ(entryZero.Get(), static_cast<IFXUnknown*>(scene.world.Get()));
        EXPECT_EQ(scene.world->GetNumberOfChildren(false), 0u);
        EXPECT_EQ(scene.world->GetNumberOfParents(), 0u);

        // Palette 1 starts with its own entry only, without object.
        Ref<IFXUnknown> none;
        EXPECT_EQ(scene.resources->GetCount(), 1u);
        EXPECT_EQ(scene.resources->GetEntryObject(0, none.OutTyped()), IFX_E_NO_OBJECT);
        // The count is 1, so id 0 exists but is empty while id 1 does not exist; the two cases
        // have separate result codes.
        EXPECT_EQ(scene.resources->GetEntryObject(1, none.OutTyped()), IFX_E_INVALID_RANGE);
        Ref<IFXPalette> beyond;
        EXPECT_EQ(scene.sceneGraph->GetPalette(IFX_PALETTE_COUNT, beyond.OutTyped()), IFX_E_INVALID_RANGE);
    }
    EXPECT_EQ(IFXLiveBlockCount(), blocksBefore);
}

TEST(IFXCoreServices, RefusesUseBeforeInitialisation)
{
    // Started by hand because a TestScene would initialise the services, and this test needs them
    // uninitialised. The inner block releases the components before Stop is called.
    ASSERT_EQ(IFXComponentRegistry::Start(), IFX_OK);
    {
        Ref<IFXCoreServices> services;
        ASSERT_EQ(IFXComponentRegistry::CreateComponent(CID_CIFXCoreServices, IID_IFXCoreServices,
                                                        services.Out()), IFX_OK);
        Ref<IFXSceneGraph> sceneGraph;
        EXPECT_EQ(services->GetSceneGraph(IID_IFXSceneGraph, sceneGraph.Out()), IFX_E_NOT_INITIALIZED);
        Ref<IFXWriteManager> manager;
        ASSERT_EQ(IFXComponentRegistry::CreateComponent(CID_CIFXWriteManager, IID_IFXWriteManager,
                                                        manager.Out()), IFX_OK);
        Ref<IFXWriteBuffer> buffer;
        ASSERT_EQ(IFXComponentRegistry::CreateComponent(CID_CIFXStdioWriteBufferX, IID_IFXWriteBuffer,
                                                        buffer.Out()), IFX_OK);
        // The manager refuses twice for different reasons: here it has no services at all, and
        // after Initialize it has services that were themselves never initialised.
        EXPECT_EQ(manager->Write(buffer.Get(), IFX_WRITE_ALL), IFX_E_NOT_INITIALIZED);
        ASSERT_EQ(manager->Initialize(services.Get()), IFX_OK);
        EXPECT_EQ(manager->Write(buffer.Get(), IFX_WRITE_ALL), IFX_E_NOT_INITIALIZED);
        // A buffer without an opened file must report that instead of dropping the bytes.
        EXPECT_EQ(buffer->Write("x", 1), IFX_E_FILE_NOT_OPEN);
    }
    ASSERT_EQ(IFXComponentRegistry::Stop(), IFX_OK);
}

// A taken name gets the lowest free number appended. The second and third "Part" become Part_1 and
// Part_2; after "Part_4" is entered as a name of its own, the fourth "Part" still finds Part_3
// free.
TEST(IFXPalette, MakesRepeatedNamesUniqueAndKeepsEveryObject)
{
    TestScene scene;
    IFXNode* first = scene.AddGroup("Part", nullptr);
    IFXNode* second = scene.AddGroup("Part", nullptr);
    IFXNode* third = scene.AddGroup("Part", nullptr);
    IFXNode* taken = scene.AddGroup("Part_4", nullptr);
    IFXNode* fourth = scene.AddGroup("Part", nullptr);
    IFXNode* empty = scene.AddGroup("", nullptr);

    const struct { IFXNode* node; const wchar_t* name; } expected[] = {
        {first, L"Part"}, {second, L"Part_1"}, {third, L"Part_2"},
        {taken, L"Part_4"}, {fourth, L"Part_3"}, {empty, L"_1"}, // "" is the palette's own entry
    };
    // Six groups and the world at entry 0. The loop starts at id 1, hence the id - 1 into the
    // table.
    ASSERT_EQ(scene.nodes->GetCount(), 7u);
    for (std::uint32_t id = 1; id < 7; ++id) {
        IFXString name;
        ASSERT_EQ(scene.nodes->GetName(id, name), IFX_OK);
        EXPECT_EQ(name, IFXString(expected[id - 1].name)) << id;
        Ref<IFXNode> node;
        ASSERT_EQ(scene.nodes->GetEntryObjectAs(id, IID_IFXNode, node.Out()), IFX_OK);
        EXPECT_EQ(node.Get(), expected[id - 1].node);
    }
    std::uint32_t id = 0;
    // Finds the entry under the name the palette made up, not the "Part" that was asked for.
    EXPECT_EQ(scene.nodes->Find(IFXString(L"Part_2"), &id), IFX_OK);
    EXPECT_EQ(id, 3u);
    EXPECT_EQ(scene.nodes->Find(IFXString(L"Nothing"), &id), IFX_E_INVALID_ARGUMENT);
    // Emptying an entry gives its object back; an id beyond the palette is refused.
    EXPECT_EQ(scene.nodes->SetEntryObject(6, nullptr), IFX_OK);
    // Six groups hung under the world; the one in entry 6 was destroyed with its last reference
    // and unlinked itself, which leaves five.
    EXPECT_EQ(scene.world->GetNumberOfChildren(false), 5u);
    EXPECT_EQ(scene.nodes->SetEntryObject(7, nullptr), IFX_E_INVALID_RANGE);
}

// Names of one-byte characters and of wider ones are kept apart, yet found and given back alike; a
// name whose characters differ only beyond the first byte is another name.
TEST(IFXPalette, NamesOfEveryCharacterRangeAreFoundAndGivenBack)
{
    TestScene scene;
    // U+00F6 and U+01F6 end in the same byte, F6, so a palette that cut characters to one byte
    // would mix up the second and fourth names. The fifth lies beyond 16 bits. The last begins
    // with a lone surrogate, which must come back unchanged; its hex escape ends at the x, as that
    // is no hex digit.
    const wchar_t* const names[] = {L"Bolt", L"B\u00F6lt", L"\u87BA\u6813", L"B\u01F6lt", L"\U0001F529", L"\xDC80x"};
    std::uint32_t id = 0;
    for (const wchar_t* name : names) {
        ASSERT_EQ(scene.nodes->Add(IFXString(name), &id), IFX_OK);
    }
    // Repeating a wide name must go through the same numbering as a narrow one. It becomes entry
    // 7, which makes eight entries with the world.
    ASSERT_EQ(scene.nodes->Add(IFXString(L"\u87BA\u6813"), &id), IFX_OK);
    ASSERT_EQ(scene.nodes->GetCount(), 8u);
    for (id = 1; id <= 6; ++id) {
        IFXString name;
        ASSERT_EQ(scene.nodes->GetName(id, name), IFX_OK);
        EXPECT_EQ(name, IFXString(names[id - 1])) << id;
        std::uint32_t found = 0;
        EXPECT_EQ(scene.nodes->Find(IFXString(names[id - 1]), &found), IFX_OK);
        EXPECT_EQ(found, id);
    }
    IFXString repeated;
    ASSERT_EQ(scene.nodes->GetName(7, repeated), IFX_OK);
    EXPECT_EQ(repeated, IFXString(L"\u87BA\u6813_1"));
    std::uint32_t found = 0;
    EXPECT_EQ(scene.nodes->Find(IFXString(L"B\u0176lt"), &found), IFX_E_INVALID_ARGUMENT);
}

TEST(IFXNode, KeepsAMatrixPerParentSetBeforeOrAfterAttaching)
{
    TestScene scene;
    Ref<IFXNode> node;
    // Made directly, not by AddGroup, so that the node starts without any parent.
    ASSERT_EQ(IFXComponentRegistry::CreateComponent(CID_CIFXGroup, IID_IFXNode, node.Out()), IFX_OK);
    IFXMatrix4x4 m;
    // Even without a parent a node has matrix 0, holding the default matrix.
    EXPECT_EQ(node->GetMatrix(0, m), IFX_OK);
    EXPECT_EQ(m, IFXMatrix4x4());
    // The highest index accepted equals the number of parents, as that slot waits for the next
    // one. With no parents index 0 is allowed and index 1 is not.
    EXPECT_EQ(node->SetMatrix(1, SceneTranslation(1, 2, 3)), IFX_E_INVALID_RANGE);

    // Set before attaching: it becomes the matrix of the first parent.
    ASSERT_EQ(node->SetMatrix(0, SceneTranslation(1, 2, 3)), IFX_OK);
    IFXNode* a = scene.AddGroup("A", nullptr);
    IFXNode* b = scene.AddGroup("B", nullptr);
    // Parent indices follow the order of the AddParent calls, so a is parent 0 and takes the
    // waiting matrix, and b is parent 1.
    ASSERT_EQ(node->AddParent(a), IFX_OK);
    ASSERT_EQ(node->AddParent(b), IFX_OK);
    // Set after attaching.
    ASSERT_EQ(node->SetMatrix(1, SceneTranslation(4, 5, 6)), IFX_OK);
    EXPECT_EQ(node->GetMatrix(0, m), IFX_OK);
    EXPECT_EQ(m, SceneTranslation(1, 2, 3));
    EXPECT_EQ(node->GetMatrix(1, m), IFX_OK);
    EXPECT_EQ(m, SceneTranslation(4, 5, 6));
    EXPECT_EQ(node->GetNumberOfParents(), 2u);
    Ref<IFXNode> parent;
    ASSERT_EQ(node->GetParent(1, parent.OutTyped()), IFX_OK);
    EXPECT_EQ(parent.Get(), b);
    EXPECT_EQ(node->GetParent(2, parent.OutTyped()), IFX_E_INVALID_RANGE);
}

TEST(IFXNode, CountsChildrenAndInstancesAndRefusesCycles)
{
    TestScene scene;
    // world -> A -> C, world -> B -> C, C -> D: D is placed twice.
    IFXNode* a = scene.AddGroup("A", nullptr);
    IFXNode* b = scene.AddGroup("B", nullptr);
    IFXNode* c = scene.AddGroup("C", a);
    ASSERT_EQ(c->AddParent(b), IFX_OK);
    IFXNode* d = scene.AddGroup("D", c);

    EXPECT_EQ(scene.world->GetNumberOfChildren(false), 2u);
    // Counted over the whole subtree, each node counts once: A, B, C and D, although C and D are
    // reached by two paths each.
    EXPECT_EQ(scene.world->GetNumberOfChildren(true), 4u);
    std::uint32_t instances = 0;
    EXPECT_EQ(d->GetNumberOfInstances(&instances), IFX_OK);
    // Instances count the paths down from the world: D is reached through A and C and through B
    // and C. The world itself counts as one.
    EXPECT_EQ(instances, 2u);
    EXPECT_EQ(scene.world->GetNumberOfInstances(&instances), IFX_OK);
    EXPECT_EQ(instances, 1u);

    EXPECT_EQ(a->AddParent(d), IFX_E_CYCLE);
    EXPECT_EQ(d->AddParent(d), IFX_E_CYCLE);
    EXPECT_EQ(scene.world->AddParent(c), IFX_E_CYCLE);
    // A refused link must leave the node as it was, with the world as the single parent of A.
    EXPECT_EQ(a->GetNumberOfParents(), 1u);
}

TEST(IFXNode, RefusesEveryLinkThatClosesALoopWhicheverSideIsSmaller)
{
    TestScene scene;
    // world -> A -> B -> C -> D, world -> E -> F, and G under both C and E.
    IFXNode* a = scene.AddGroup("A", nullptr);
    IFXNode* b = scene.AddGroup("B", a);
    IFXNode* c = scene.AddGroup("C", b);
    IFXNode* d = scene.AddGroup("D", c);
    IFXNode* e = scene.AddGroup("E", nullptr);
    IFXNode* f = scene.AddGroup("F", e);
    IFXNode* g = scene.AddGroup("G", c);
    ASSERT_EQ(g->AddParent(e), IFX_OK);

    struct Link { IFXNode* child; IFXNode* parent; IFXResult expected; const char* what; };
    // The order of the rows matters, because accepted links stay for the rows after them. Once E
    // hangs under D, F lies below C, so putting C under F closes a loop that did not exist before.
    const Link links[] = {
        {a, d, IFX_E_CYCLE, "long way down from the child, long way up from the parent"},
        {b, g, IFX_E_CYCLE, "through the shared node"},
        {e, d, IFX_OK, "a small subtree under a deep parent, nothing shared"},
        {c, f, IFX_E_CYCLE, "through the link just made"},
        {f, f, IFX_E_CYCLE, "a node under itself"},
        {f, g, IFX_OK, "a second parent below a shared node"},
        {e, f, IFX_E_CYCLE, "back up to the top of the new subtree"},
    };
    for (const Link& link : links) {
        const std::uint32_t parentsBefore = link.child->GetNumberOfParents();
        EXPECT_EQ(link.child->AddParent(link.parent), link.expected) << link.what;
        // Checks the effect as well as the result code: an accepted link adds exactly one parent
        // and a refused one adds none.
        EXPECT_EQ(link.child->GetNumberOfParents(), parentsBefore + (link.expected == IFX_OK ? 1u : 0u)) << link.what;
    }
}

TEST(IFXNode, KeepsLinksInOrderAsTheyComeAndGo)
{
    TestScene scene;
    // Entries 1 to 3: three children of one parent (entry 4); entry 5 has two parents.
    IFXNode* first = scene.AddGroup("First", nullptr);
    IFXNode* middle = scene.AddGroup("Middle", nullptr);
    IFXNode* last = scene.AddGroup("Last", nullptr);
    IFXNode* parent = scene.AddGroup("Parent", nullptr);
    // The three already hang under the world, so "Parent" becomes their second parent, and its
    // child list shows the order of these calls.
    for (IFXNode* child : {first, middle, last}) {
        ASSERT_EQ(child->AddParent(parent), IFX_OK);
    }
    IFXNode* shared = scene.AddGroup("Shared", first, SceneTranslation(1, 0, 0));
    // The node has one parent so far, so slot 1 is the one waiting for the next; the AddParent
    // below picks this matrix up.
    ASSERT_EQ(shared->SetMatrix(1, SceneTranslation(2, 0, 0)), IFX_OK);
    ASSERT_EQ(shared->AddParent(last), IFX_OK);

    // The reference to each child ends with its loop step, so the list holds bare addresses for
    // comparison and keeps no node alive. A reference held here would stop the emptied entries
    // below from destroying their nodes.
    const auto childrenOf = [](IFXNode* node) {
        std::vector<IFXNode*> found;
        for (std::uint32_t i = 0; i < node->GetNumberOfChildren(false); ++i) {
            Ref<IFXNode> child;
            EXPECT_EQ(node->GetChild(i, child.OutTyped()), IFX_OK);
            found.push_back(child.Get());
        }
        return found;
    };
    EXPECT_EQ(childrenOf(parent), (std::vector<IFXNode*>{first, middle, last}));

    ASSERT_EQ(scene.nodes->SetEntryObject(2, nullptr), IFX_OK); // the middle child goes
    EXPECT_EQ(childrenOf(parent), (std::vector<IFXNode*>{first, last}));
    // Parent 0 of the shared node disappears, so "Last" must move from index 1 to 0 and bring its
    // own matrix along: translation 2 is expected below, not 1.
    ASSERT_EQ(scene.nodes->SetEntryObject(1, nullptr), IFX_OK); // the shared node's first parent goes
    ASSERT_EQ(shared->GetNumberOfParents(), 1u);
    {
        // Kept in a block so that this reference to "Last" is gone before entry 3 is emptied;
        // otherwise the node would live on and stay linked to its parent.
        Ref<IFXNode> remaining;
        ASSERT_EQ(shared->GetParent(0, remaining.OutTyped()), IFX_OK);
        EXPECT_EQ(remaining.Get(), last);
    }
    IFXMatrix4x4 m;
    ASSERT_EQ(shared->GetMatrix(0, m), IFX_OK);
    EXPECT_EQ(m, SceneTranslation(2, 0, 0));
    EXPECT_EQ(childrenOf(parent), (std::vector<IFXNode*>{last}));

    ASSERT_EQ(scene.nodes->SetEntryObject(3, nullptr), IFX_OK);
    EXPECT_TRUE(childrenOf(parent).empty());
    // A child list that has become empty must still take new children.
    IFXNode* again = scene.AddGroup("Again", parent);
    EXPECT_EQ(childrenOf(parent), (std::vector<IFXNode*>{again}));
}

TEST(IFXNode, UnlinksItselfWhenItGoes)
{
    TestScene scene;
    IFXNode* parent = scene.AddGroup("Parent", nullptr);
    IFXNode* child = scene.AddGroup("Child", parent);
    ASSERT_EQ(parent->GetNumberOfChildren(false), 1u);
    // Entry 1 holds the parent; emptying it destroys the parent, and the child forgets it.
    ASSERT_EQ(scene.nodes->SetEntryObject(1, nullptr), IFX_OK);
    // The child has its own entry and so outlives its parent; it must not keep a link to the
    // destroyed node.
    EXPECT_EQ(child->GetNumberOfParents(), 0u);
    EXPECT_EQ(scene.world->GetNumberOfChildren(false), 0u);
}

TEST(IFXSceneGraph, MarkAllFlagsTheObjectsOfEveryPalette)
{
    TestScene scene;
    IFXNode* group = scene.AddGroup("G", nullptr);
    // An entry with a name but no object: MarkAll has to step over it and still return IFX_OK.
    std::uint32_t emptyEntry = 0;
    ASSERT_EQ(scene.resources->Add(Wide("NoObject"), &emptyEntry), IFX_OK);
    Ref<IFXMarker> marker;
    ASSERT_EQ(group->QueryInterface(IID_IFXMarker, marker.Out()), IFX_OK);
    EXPECT_FALSE(marker->IsMarked());
    Ref<IFXSceneGraph> bound;
    ASSERT_EQ(marker->GetSceneGraph(bound.OutTyped()), IFX_OK);
    EXPECT_EQ(bound.Get(), scene.sceneGraph.Get());
    EXPECT_EQ(scene.sceneGraph->MarkAll(), IFX_OK);
    EXPECT_TRUE(marker->IsMarked());
    Ref<IFXMarker> worldMarker;
    ASSERT_EQ(scene.world->QueryInterface(IID_IFXMarker, worldMarker.Out()), IFX_OK);
    EXPECT_TRUE(worldMarker->IsMarked());
}

TEST(IFXCoreServices, TearDownGivesBackEveryBlockWhateverTheOrderOfRelease)
{
    // Taken before the scene starts the registry, so blocks belonging to the registry itself are
    // covered by the comparison too.
    const std::size_t blocksBefore = IFXLiveBlockCount();
    {
        TestScene scene;
        IFXNode* group = scene.AddGroup("G", nullptr);
        // Someone outside keeps a node: the scene still goes, the node lives on unbound from
        // the palette and goes with its last reference.
        group->AddRef();
        // The test gives up the world and the services early, while the scene still holds its
        // other references. The group must then be without a parent, although it is alive through
        // the extra AddRef.
        scene.world.Reset();
        scene.services.Reset();
        EXPECT_EQ(group->GetNumberOfParents(), 0u);
        // Pairs with the AddRef above. Without it the node would stay alive and the block count at
        // the end would not match.
        group->Release();
    }
    EXPECT_EQ(IFXComponentRegistry::StartCount(), 0u);
    EXPECT_EQ(IFXLiveBlockCount(), blocksBefore);
}

namespace {

// The writing library's heap, counting the bytes asked for (blocks given back are not taken off).
std::size_t requestedBytes = 0;
void* CountingAllocate(std::size_t size)
{
    requestedBytes += size;
    return std::malloc(size);
}
void* CountingReallocate(void* block, std::size_t size)
{
    // Adds the whole new size, not just the growth, because a realloc may have to move the entire
    // block. This is what makes growth in small steps show up in the total.
    requestedBytes += size;
    return std::realloc(block, size);
}

} // namespace

// A scene of many nodes: the node palette's entries and the world's children grow by doubling,
// so the bytes asked for stay proportional to the number of nodes. Growing by one element at a
// time moved every entry again on each addition (some hundred megabytes for this scene).
TEST(IFXPalette, ManyNodesCostMemoryInProportion)
{
    // The functions in use are saved first and put back at the end, so that later tests do not run
    // on the counting heap.
    IFXAllocateFunction allocate = nullptr;
    IFXDeallocateFunction deallocate = nullptr;
    IFXReallocateFunction reallocate = nullptr;
    IFXGetMemoryFunctions(&allocate, &deallocate, &reallocate);
    // Swapped while the library holds no blocks: a block from one heap must not be given back to
    // another. For the same reason the scene below lives in its own block and is gone before the
    // old functions return.
    ASSERT_EQ(IFXSetMemoryFunctions(&CountingAllocate, &std::free, &CountingReallocate), IFX_OK)
        << "blocks of the writing library still alive: " << IFXLiveBlockCount();
    constexpr std::size_t nodeCount = 5000;
    std::size_t bytesPerNode = 0;
    {
        TestScene scene;
        // Reset after the scene is built, so that its fixed cost is not spread over the nodes.
        requestedBytes = 0;
        for (std::size_t i = 0; i < nodeCount; ++i) {
            scene.AddGroup("Node" + std::to_string(i), nullptr);
        }
        bytesPerNode = requestedBytes / nodeCount;
        EXPECT_EQ(scene.nodes->GetCount(), nodeCount + 1);
        EXPECT_EQ(scene.world->GetNumberOfChildren(false), nodeCount);
    }
    EXPECT_EQ(IFXSetMemoryFunctions(allocate, deallocate, reallocate), IFX_OK);
    // The limit allows 20,480,000 bytes in all. Growing a list of 8-byte pointers by one element
    // at a time would ask for 1 + 2 + ... + 5000 = 12,502,500 elements, about 20,000 bytes per
    // node, while doubling from 1 to 8192 asks for 16,383 elements in total.
    EXPECT_LT(bytesPerNode, 4096u);
}
