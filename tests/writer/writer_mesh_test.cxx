// Triangle sets as author meshes, representations as group and model nodes, and the analysers.

#include <TestExportScenes.hxx>

#include <U3DModelWG_ITSConverter.hxx>
#include <U3DModelWG_PolyRepresentationConverter.hxx>
#include <U3DModelWG_UniqueNameGenerator.hxx>
#include <U3DUtility_MeshAnalyzer.hxx>
#include <U3DUtility_ModelAnalyzer.hxx>
#include <U3DUtility_ModelHelper.hxx>
#include <U3D_Writer.hxx>
#include <U3D_WriterImpl.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>

#include <IFXAuthorCLODMesh.hxx>
#include <IFXAuthorCLODResource.hxx>
#include <IFXComponentRegistry.hxx>
#include <IFXMemory.hxx>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace {

using namespace quelt;
using namespace quelt::internal;
using namespace quelt::testing;

// Author meshes are components of the writing library: its registry must run while they are made.
class WriterMesh : public ::testing::Test
{
protected:
    // The framework makes a new fixture object for each test, and a test body's locals are gone
    // before the destructor runs, so meshes made there are released before Uninitialize.
    WriterMesh() { U3DUtility_ModelHelper::Initialize(); }
    ~WriterMesh() override { U3DUtility_ModelHelper::Uninitialize(); }
};

TEST_F(WriterMesh, CoordinatesAreOnlyNarrowedAndFacesKeepCornerOrder)
{
    // Near 1e7 neighbouring floats are 1 apart, so 1e7 + 0.3 narrows to 10000000. The value shows
    // that precision is lost by the plain cast alone, with no offset or scaling applied first. The
    // second triangle reuses the first one's corners in reverse, so sorting or merging corners
    // would show.
    const ModelData_Point points[3] = {{1.5, -2.25, 0.1}, {1e7 + 0.3, 0.0, 0.0}, {0.0, 1.0, 0.0}};
    const int indices[6] = {0, 1, 2, 2, 1, 0};
    ModelData_IndexedTriangleSet set;
    set.AddCoordinates(points, 3, indices, 6);

    const auto mesh = U3DModelWG_ITSConverter::Convert(set, nullptr);
    ASSERT_TRUE(mesh);
    IFXVector3 p;
    mesh->GetPosition(0, p);
    EXPECT_EQ(p, IFXVector3(1.5f, -2.25f, 0.1f));
    mesh->GetPosition(1, p);
    EXPECT_EQ(p.x, static_cast<float>(1e7 + 0.3));
    IFXAuthorFace face;
    mesh->GetPositionFace(1, face);
    EXPECT_EQ(face, IFXAuthorFace(2, 1, 0));
    // Starts at a value other than the expected 0, so a getter that writes nothing is noticed.
    std::uint32_t material = 7;
    mesh->GetFaceMaterial(1, material);
    EXPECT_EQ(material, 0u);
    EXPECT_EQ(mesh->GetMeshDesc().materialCount, 1u);
}

TEST_F(WriterMesh, OwnNormalsAreCopiedAndMissingOnesGeneratedPerFace)
{
    const auto withNormals = U3DModelWG_ITSConverter::Convert(MakeTriangles(3, true), nullptr);
    ASSERT_TRUE(withNormals);
    // The three triangles share a single normal, so its count stays 1 and the normal face of the
    // last triangle points at index 0 for all corners.
    EXPECT_EQ(withNormals->GetMeshDesc().normalCount, 1u);
    IFXAuthorFace normalFace;
    withNormals->GetNormalFace(2, normalFace);
    EXPECT_EQ(normalFace, IFXAuthorFace(0, 0, 0));
    IFXVector3 normal;
    withNormals->GetNormal(0, normal);
    EXPECT_EQ(normal, IFXVector3(0.0f, 0.0f, 1.0f));

    const auto cube = U3DModelWG_ITSConverter::Convert(MakeCube(), nullptr);
    ASSERT_TRUE(cube);
    const U3DUtility_MeshAnalyzer analysis(*cube);
    EXPECT_EQ(analysis.NumberOfPositions(), 8u);
    EXPECT_EQ(analysis.NumberOfFaces(), 12u);
    // One normal for each of the 12 triangles: the two triangles of a cube side do not share
    // theirs, or there would be 6.
    EXPECT_EQ(analysis.NumberOfNormals(), 12u);
}

TEST_F(WriterMesh, NormalsCoveringOnlySomeFacesAreGeneratedInstead)
{
    // Two batches of coordinates, normals for the first batch only.
    ModelData_IndexedTriangleSet set = MakeTriangles(1, true);
    // This triangle lies in the plane z = 5 with edges (1, 0, 0) and (0, 1, 0), whose cross
    // product is the (0, 0, 1) expected below.
    const ModelData_Point more[3] = {{5, 5, 5}, {6, 5, 5}, {5, 6, 5}};
    const int moreIndices[3] = {0, 1, 2};
    set.AddCoordinates(more, 3, moreIndices, 3);

    const auto mesh = U3DModelWG_ITSConverter::Convert(set, nullptr);
    ASSERT_TRUE(mesh);
    // The first batch's own normal cannot serve the second face, so the whole mesh falls back to
    // generated normals instead of mixing both kinds.
    EXPECT_EQ(mesh->GetMeshDesc().normalCount, 2u); // one per face
    IFXVector3 second;
    mesh->GetNormal(1, second);
    EXPECT_EQ(second, IFXVector3(0.0f, 0.0f, 1.0f));
}

TEST_F(WriterMesh, ColourIsDiffuseColourZeroOrAbsent)
{
    const auto colour = std::make_shared<IFXVector4>(0.25f, 0.5f, 0.75f, 0.5f);
    const auto coloured = U3DModelWG_ITSConverter::Convert(MakeCube(), colour);
    const auto plain = U3DUtility_ModelHelper::Convert(MakeCube());
    ASSERT_TRUE(coloured && plain);

    const U3DUtility_MeshAnalyzer colouredAnalysis(*coloured);
    EXPECT_TRUE(colouredAnalysis.HasDiffuseColor());
    EXPECT_EQ(colouredAnalysis.DiffuseColor(), ModelData_Color(0.25f, 0.5f, 0.75f, 0.5f));

    const U3DUtility_MeshAnalyzer plainAnalysis(*plain);
    EXPECT_FALSE(plainAnalysis.HasDiffuseColor());
    // Without a colour the analyser answers opaque black, so HasDiffuseColor is what tells an
    // uncoloured mesh from a black one.
    EXPECT_EQ(plainAnalysis.DiffuseColor(), ModelData_Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(plain->GetMeshDesc().diffuseColorCount, 0u);
}

TEST_F(WriterMesh, AnalyserReadsAMeshLockedElsewhereAndLeavesTheLock)
{
    const auto mesh = U3DModelWG_ITSConverter::Convert(MakeCube(), nullptr);
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->Lock(), IFX_OK);
    const U3DUtility_MeshAnalyzer analysis(*mesh);
    EXPECT_EQ(analysis.NumberOfFaces(), 12u);
    // A second Lock is used as a probe: the refusal proves that the analyser did not undo the lock
    // taken above. The single Unlock that follows then succeeds.
    EXPECT_EQ(mesh->Lock(), IFX_E_ALREADY_LOCKED);
    EXPECT_EQ(mesh->Unlock(), IFX_OK);
}

TEST_F(WriterMesh, CompileParametersSwitchOffProgressiveGenerationOnly)
{
    const IFXAuthorGeomCompileParams parameters = U3DModelWG_PolyRepresentationConverter::CompileParameters();
    IFXAuthorGeomCompileParams defaults;
    EXPECT_EQ(parameters.clodGeneration, 0u);
    EXPECT_EQ(defaults.clodGeneration, 1u);
    // With the one intended difference levelled out, the remaining fields can be compared in one
    // go, so an unexpected change to another parameter fails here too.
    defaults.clodGeneration = 0;
    // The 43 four-byte fields; the pointer after them may follow padding.
    EXPECT_EQ(std::memcmp(&parameters, &defaults, 43 * 4), 0);
    // Compares the bit pattern, so a value that is merely close does not pass; memcpy reads the
    // bits without breaking the aliasing rules.
    std::uint32_t toleranceBits = 0;
    std::memcpy(&toleranceBits, &parameters.tolerance5, 4);
    EXPECT_EQ(toleranceBits, 0x37480000u);
    // Checked separately because the byte comparison ends before the pointer.
    EXPECT_EQ(parameters.callback, nullptr);
}

class WriterRepresentation : public ::testing::Test
{
protected:
    std::shared_ptr<U3DBase_WModel> scene = U3DBase_WModel::Create(1.0);
    // Shared by all conversions within one test, so names given out by an earlier Convert count as
    // taken in a later one.
    U3DModelWG_UniqueNameGenerator names;

    IFXNode* Convert(const ModelData_PolyRepresentation& representation, const char* name = "P",
                     std::shared_ptr<IFXVector4> partColor = nullptr)
    {
        return U3DModelWG_PolyRepresentationConverter::Convert(representation, name, names, scene->SceneGraph(),
                                                               partColor);
    }

    // The palette counts one entry that is there before any resource is added, so an untouched
    // scene answers 0 here and the first added resource has index 1.
    std::uint32_t ResourceCount() const { return Palette(*scene, IFX_PALETTE_MODEL_RESOURCE)->GetCount() - 1; }

    // Goes from the node's resource index through the palette to the author mesh. The node has to
    // be a model node, as the resource client is used unchecked. If the palette entry is no author
    // mesh resource, the null mesh is adopted as it is.
    U3DModelWG_AuthorMeshPtr MeshOfModelNode(IFXNode* node) const
    {
        const auto client = U3DBase_QueryInterface<IFXResourceClient>(node, IID_IFXResourceClient);
        U3DBase_IFXRef<IFXAuthorCLODResource> resource;
        Palette(*scene, IFX_PALETTE_MODEL_RESOURCE)
            ->GetEntryObjectAs(client->GetResourceIndex(), IID_IFXAuthorCLODResource, resource.Out());
        U3DBase_IFXRef<IFXAuthorCLODMesh> mesh;
        if (resource) {
            resource->GetAuthorMesh(mesh.Slot());
        }
        // Detach hands the counted reference over to the returned pointer; otherwise both owners
        // would release it.
        return U3DModelWG_AdoptAuthorMesh(mesh.Detach());
    }
};

TEST_F(WriterRepresentation, EachTriangleSetBecomesANamedModelNodeWithItsOwnResource)
{
    ModelData_IndexedTriangleSet named = MakeTriangles(2, false);
    named.SetName("Skin");
    IFXNode* group = Convert(MakeRepresentation({named, MakeTriangles(1, true)}));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(NameOf(*scene, group), "P");
    // The unnamed set contributes an empty name after the prefix "TriangleSet_", which is why two
    // underscores precede UID.
    const std::vector<std::string> expected{"TriangleSet_Skin", "TriangleSet__UID_0"};
    EXPECT_EQ(ChildNames(*scene, group), expected);
    for (IFXNode* child : ChildrenOf(group)) {
        EXPECT_TRUE(IsModelNode(child));
        // The sets add no placement of their own: their matrices stay at the identity.
        EXPECT_EQ(MatrixOf(child), IFXMatrix4x4());
    }
    EXPECT_EQ(ResourceCount(), 2u);
    IFXString resourceName;
    Palette(*scene, IFX_PALETTE_MODEL_RESOURCE)->GetName(1, resourceName);
    EXPECT_EQ(ToUTF8(resourceName), "TriangleSet_Skin");
    EXPECT_EQ(MeshOfModelNode(ChildrenOf(group)[0])->GetMeshDesc().faceCount, 2u);
}

TEST_F(WriterRepresentation, OwnColourWinsOverPartColour)
{
    ModelData_IndexedTriangleSet own = MakeTriangles(1, false);
    own.SetAppearance(ModelData_Appearance(ModelData_Color(1.0f, 0.0f, 0.0f, 1.0f)));
    const auto partColor = std::make_shared<IFXVector4>(0.0f, 0.0f, 1.0f, 1.0f);
    // The first set has a red of its own and the second has none, so a single conversion shows
    // both the precedence and the fallback to the part's blue.
    IFXNode* group = Convert(MakeRepresentation({own, MakeTriangles(1, false)}), "P", partColor);
    const auto children = ChildrenOf(group);
    ASSERT_EQ(children.size(), 2u);
    IFXVector4 colour;
    MeshOfModelNode(children[0])->GetDiffuseColor(0, colour);
    EXPECT_EQ(colour, IFXVector4(1.0f, 0.0f, 0.0f, 1.0f));
    MeshOfModelNode(children[1])->GetDiffuseColor(0, colour);
    EXPECT_EQ(colour, *partColor);
}

TEST_F(WriterRepresentation, NullEmptyAndVertexlessRepresentations)
{
    // A part is not a representation, so the cast yields a null handle; the next line passes a
    // representation without any triangle sets. Both answer null, and the lookup after them shows
    // that no group was left behind in the scene.
    EXPECT_EQ(Convert(ModelData_PolyRepresentation::Cast(ModelData_Part())), nullptr);
    EXPECT_EQ(Convert(ModelData_PolyRepresentation()), nullptr);
    EXPECT_EQ(NodeNamed(*scene, "P"), nullptr);

    // A triangle set without vertices gives no mesh worth compiling: the part keeps an empty group.
    IFXNode* group = Convert(MakeRepresentation({ModelData_IndexedTriangleSet()}), "Empty");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetNumberOfChildren(false), 0u);
    EXPECT_EQ(ResourceCount(), 0u);
}

TEST_F(WriterRepresentation, ConvertingTwiceWithOneGeneratorGivesNewNamesAndResources)
{
    ModelData_IndexedTriangleSet set = MakeTriangles(1, false);
    set.SetName("S");
    const ModelData_PolyRepresentation representation = MakeRepresentation({set});
    IFXNode* first = Convert(representation);
    IFXNode* second = Convert(representation);
    EXPECT_NE(first, second);
    EXPECT_EQ(ChildNames(*scene, first), std::vector<std::string>{"TriangleSet_S"});
    // The suffix is 1 rather than 0, which fits one counter for all names: the second group's
    // repeated "P" is named before its set.
    EXPECT_EQ(ChildNames(*scene, second), std::vector<std::string>{"TriangleSet_S_UID_1"});
    EXPECT_EQ(ResourceCount(), 2u);
}

TEST(WriterAnalyser, SceneCountsAndFirstResourceMesh)
{
    const auto scene = U3DUtility_ModelHelper::CreateModel();
    // The second argument asks for the author mesh. There is no resource yet, so the pointer stays
    // null even though it was requested.
    const U3DUtility_ModelAnalyzer empty(*scene, true);
    EXPECT_EQ(empty.NumberOfChildren(), 0u);
    EXPECT_FALSE(empty.AuthorMesh());

    U3DUtility_ModelHelper::AddGeometryToModel(MakeRepresentation({MakeCube()}), *scene);
    const U3DUtility_ModelAnalyzer one(*scene, true);
    EXPECT_EQ(one.NumberOfChildren(), 1u);
    EXPECT_EQ(one.NumberOfParents(), 0u);
    EXPECT_EQ(one.NumberOfInstances(), 1u);
    EXPECT_EQ(one.NumberOfFlaggedChildren(), 2u); // the part's group and its model node
    ASSERT_TRUE(one.AuthorMesh());
    EXPECT_EQ(one.AuthorMesh()->GetMeshDesc().faceCount, 12u);
    // The scene now has a mesh, but an analyser told not to fetch it leaves the pointer null.
    EXPECT_FALSE(U3DUtility_ModelAnalyzer(*scene, false).AuthorMesh());

    // A second call starts its own names: the palette keeps both groups apart.
    U3DUtility_ModelHelper::AddGeometryToModel(MakeRepresentation({MakeCube()}), *scene);
    const std::vector<std::string> groups = ChildNames(*scene, scene->WorldNode());
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0], "Part");
    // Only the difference is checked, not the exact name that the palette settles on.
    EXPECT_NE(groups[1], "Part");
}

} // namespace

namespace {

// A heap for the writing library that refuses blocks above a size, to stand for exhausted memory.
constexpr std::size_t theLargestBlock = 64 * 1024;
// A block of exactly 65536 bytes is still served; the first refused size is 65537.
void* SmallBlocksOnly(std::size_t size) { return size > theLargestBlock ? nullptr : std::malloc(size); }
void* SmallReallocsOnly(void* block, std::size_t size)
{
    // A refusal returns null without touching the old block, as the standard realloc does on
    // failure, so the library still owns that block and has to free it.
    return size > theLargestBlock ? nullptr : std::realloc(block, size);
}

void* NoBlocks(std::size_t) { return nullptr; }
void* NoReallocs(void*, std::size_t) { return nullptr; }

// Puts a refusing heap (by default the small-blocks one) in place of the writing library's for the
// life of the object.
class SmallBlocksHeap
{
public:
    SmallBlocksHeap(IFXAllocateFunction refusingAllocate = &SmallBlocksOnly,
                    IFXReallocateFunction refusingReallocate = &SmallReallocsOnly)
    {
        // The current functions have to be saved before the replacement, since the destructor
        // restores them.
        IFXGetMemoryFunctions(&allocate, &deallocate, &reallocate);
        // The library may turn the exchange down, for instance while blocks from the former heap
        // are alive, so a test has to check installed before relying on refusals.
        installed = IFXSetMemoryFunctions(refusingAllocate, &std::free, refusingReallocate) == IFX_OK;
    }
    // Runs after everything declared later in the test is destroyed. Expecting IFX_OK therefore
    // also checks that the library accepts the exchange back once the writer and its scene are
    // gone.
    ~SmallBlocksHeap() { EXPECT_EQ(IFXSetMemoryFunctions(allocate, deallocate, reallocate), IFX_OK); }
    // A copy would restore the saved functions a second time.
    SmallBlocksHeap(const SmallBlocksHeap&) = delete;
    SmallBlocksHeap& operator=(const SmallBlocksHeap&) = delete;

    bool installed = false;

private:
    IFXAllocateFunction allocate = nullptr;
    IFXDeallocateFunction deallocate = nullptr;
    IFXReallocateFunction reallocate = nullptr;
};

TEST(WriterMemory, ExhaustedLibraryHeapRaisesBadAllocInsteadOfDroppingTheMesh)
{
    // Declared first so that it is destroyed last: the writer has to give back its blocks while
    // the heap they came from is still in place.
    SmallBlocksHeap heap;
    ASSERT_TRUE(heap.installed) << "blocks of the writing library still alive: " << IFXLiveBlockCount();
    U3D_Writer writer;
    ModelData_Part part{Base_UTF16String("Big")};
    // 20000 triangles have 60000 corners; at four bytes an index that is 240000 bytes in one
    // array, well above the 65536 the heap grants.
    part.AddRepresentation(MakeRepresentation({MakeTriangles(20000, false)}));
    ModelData_Model model;
    model.AddRoot(part);
    EXPECT_THROW(writer.Transfer(model, ModelData_SceneGraphElementFilter()), std::bad_alloc);
    // After the exception the writer must not offer a partly built scene as its output.
    EXPECT_FALSE(static_cast<U3D_WriterImpl*>(writer.Impl())->GetOutputModel());
}

// Many small parts: the palettes outgrow the heap long before any mesh does. The nodes that no
// longer fit must not vanish from a scene reported as complete.
TEST(WriterMemory, ExhaustedLibraryHeapRaisesBadAllocInsteadOfDroppingNodes)
{
    SmallBlocksHeap heap;
    ASSERT_TRUE(heap.installed) << "blocks of the writing library still alive: " << IFXLiveBlockCount();
    U3D_Writer writer;
    ModelData_Assembly assembly{Base_UTF16String("Many")};
    // Each part is small, so no mesh comes near the limit. A table of 3000 entries, however,
    // passes 65536 bytes from 22 bytes an entry on.
    for (int i = 0; i < 3000; ++i) {
        assembly.AddInstance(ModelData_Instance(MakePart(("P" + std::to_string(i)).c_str())));
    }
    ModelData_Model model;
    model.AddRoot(assembly);
    EXPECT_THROW(writer.Transfer(model, ModelData_SceneGraphElementFilter()), std::bad_alloc);
    EXPECT_FALSE(static_cast<U3D_WriterImpl*>(writer.Impl())->GetOutputModel());
}

// Not even the library's registry fits: the scene cannot be made, for want of memory.
TEST(WriterMemory, LibraryHeapWithNoRoomForTheSceneRaisesBadAlloc)
{
    // Even the smallest request is refused, so the failure comes while the scene is being set up,
    // before any part is converted.
    SmallBlocksHeap heap(&NoBlocks, &NoReallocs);
    ASSERT_TRUE(heap.installed) << "blocks of the writing library still alive: " << IFXLiveBlockCount();
    U3D_Writer writer;
    ModelData_Model model;
    model.AddRoot(MakePart("P"));
    EXPECT_THROW(writer.Transfer(model, ModelData_SceneGraphElementFilter()), std::bad_alloc);
    // A start that failed must not stay counted, or the registry would seem to be running for
    // whatever uses it next.
    EXPECT_EQ(IFXComponentRegistry::StartCount(), 0u);
}

} // namespace
