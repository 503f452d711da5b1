// How a model's product structure becomes the node hierarchy of the exported scene.

#include <TestExportFixture.hxx>

#include <U3DModelWG_Conversion.hxx>

#include <ModelAlgo_TransformationApplierImpl.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>

#include <IFXCoreServices.hxx>
#include <IFXResourceClient.hxx>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace quelt;
using namespace quelt::internal;
using namespace quelt::testing;

ModelData_Transformation Translation(double x, double y, double z)
{
    gp_Trsf trsf;
    trsf.SetTranslation(gp_Vec(x, y, z));
    return ModelData_Transformation(trsf);
}

// Export has to run first, as Children and Matrix read the scene it stores. GoogleTest builds a
// new fixture for each test, so every test starts with its own writer and generated numbers begin
// at 0 again.
class ExportSceneGraph : public ::testing::Test
{
protected:
    U3D_Writer writer;
    std::shared_ptr<U3DBase_WModel> scene;

    // Returns void because the ASSERT macros need it. The scene is fetched only after the transfer
    // has succeeded.
    void Export(const ModelData_Model& model)
    {
        ASSERT_TRUE(writer.Transfer(model, ModelData_SceneGraphElementFilter()));
        scene = SceneOf(writer);
        ASSERT_TRUE(scene);
    }

    // An empty name stands for the world node, the parent of the exported roots. A missing node
    // yields a marker text instead of an empty list, so it cannot pass for a node without
    // children.
    std::vector<std::string> Children(const std::string& node) const
    {
        IFXNode* found = node.empty() ? scene->WorldNode() : NodeNamed(*scene, node);
        return found ? ChildNames(*scene, found) : std::vector<std::string>{"<no node " + node + ">"};
    }

    IFXMatrix4x4 Matrix(const std::string& node) const { return MatrixOf(NodeNamed(*scene, node)); }
};

using Names = std::vector<std::string>;

TEST_F(ExportSceneGraph, RootPartIsAGroupOfItsTriangleSets)
{
    // A root part has no instance above it, so its node hangs directly under the world and keeps
    // the identity matrix.
    Export(ModelWithRoots({MakePart("P", 2)}));
    EXPECT_EQ(Children(""), Names{"P"});
    EXPECT_EQ(Matrix("P"), IFXMatrix4x4());
    EXPECT_EQ(Children("P"), (Names{"TriangleSet__UID_0", "TriangleSet__UID_1"}));
    EXPECT_TRUE(IsModelNode(NodeNamed(*scene, "TriangleSet__UID_0")));
}

TEST_F(ExportSceneGraph, UnnamedPlacementsOfAPartGetNumberedInstanceNodes)
{
    const ModelData_Part part = MakePart("P");
    ModelData_Assembly assembly("A");
    assembly.AddInstance(ModelData_Instance(part, Translation(1, 0, 0)));
    assembly.AddInstance(ModelData_Instance(part, Translation(0, 2, 0)));
    Export(ModelWithRoots({assembly}));

    EXPECT_EQ(Children(""), Names{"A"});
    // Instance names are numbered from 0 even at first use, whereas a named part keeps its plain
    // name first and gets _UID_1 when it occurs again.
    EXPECT_EQ(Children("A"), (Names{"P_Instance__UID_0", "P_Instance__UID_1"}));
    EXPECT_EQ(Children("P_Instance__UID_0"), Names{"P"});
    // Every occurrence gets nodes of its own names, but both draw on the one resource compiled first.
    EXPECT_EQ(Children("P_Instance__UID_1"), Names{"P_UID_1"});
    EXPECT_EQ(Children("P"), Names{"TriangleSet__UID_0"});
    EXPECT_EQ(Children("P_UID_1"), Names{"TriangleSet__UID_1"});
    // Elements 12, 13 and 14 hold the translation along x, y and z, because the matrix is stored
    // column by column.
    EXPECT_EQ(Matrix("P_Instance__UID_0")[12], 1.0f);
    EXPECT_EQ(Matrix("P_Instance__UID_1")[13], 2.0f);
    // The palette counts its entry 0 as well, so 2 means a single compiled mesh, at index 1. Both
    // model nodes below must refer to that index.
    EXPECT_EQ(Palette(*scene, IFX_PALETTE_MODEL_RESOURCE)->GetCount(), 2u);
    for (const char* model : {"TriangleSet__UID_0", "TriangleSet__UID_1"}) {
        const auto client = U3DBase_QueryInterface<IFXResourceClient>(NodeNamed(*scene, model), IID_IFXResourceClient);
        ASSERT_TRUE(client) << model;
        EXPECT_EQ(client->GetResourceIndex(), 1u) << model;
    }
}

// Parts that show one triangle set (as an import gives model nodes that name one mesh) share its
// resource; the same set in another colour is a resource of its own.
TEST_F(ExportSceneGraph, ATriangleSetShownBySeveralPartsIsCompiledOnce)
{
    // One representation object goes into all three parts; sharing depends on that identity, not
    // on three sets with equal coordinates.
    const ModelData_PolyRepresentation shared = MakeRepresentation({MakeTriangles(2, false)});
    ModelData_Assembly assembly("A");
    for (const char* name : {"P", "Q", "R"}) {
        ModelData_Part part{Base_UTF16String(name)};
        part.AddRepresentation(shared);
        if (std::string(name) == "R") {
            // P and Q export the set without a colour and can share entry 1, while the colour of R
            // asks for an entry of its own, 2.
            part.SetAppearance(ModelData_Appearance(ModelData_Color(1.0f, 0.0f, 0.0f, 1.0f)));
        }
        assembly.AddInstance(ModelData_Instance(part));
    }
    Export(ModelWithRoots({assembly}));

    EXPECT_EQ(Children("A"), (Names{"P", "Q", "R"}));
    EXPECT_EQ(Children("Q"), Names{"TriangleSet__UID_1"});
    EXPECT_EQ(Palette(*scene, IFX_PALETTE_MODEL_RESOURCE)->GetCount(), 3u) << "entry 0, the set, the red set";
    const std::pair<const char*, std::uint32_t> expected[] = {
        {"TriangleSet__UID_0", 1u}, {"TriangleSet__UID_1", 1u}, {"TriangleSet__UID_2", 2u}};
    for (const auto& [model, entry] : expected) {
        const auto client = U3DBase_QueryInterface<IFXResourceClient>(NodeNamed(*scene, model), IID_IFXResourceClient);
        ASSERT_TRUE(client) << model;
        EXPECT_EQ(client->GetResourceIndex(), entry) << model;
    }
}

TEST_F(ExportSceneGraph, InstancesWithAndWithoutNamesAndTransformations)
{
    ModelData_Assembly root("Root");
    // Named, no transformation: a node with the identity.
    root.AddInstance(ModelData_Instance(MakePart("Named"), Base_UTF16String("Holder")));
    // Unnamed, no transformation: no node, the part hangs under Root.
    root.AddInstance(ModelData_Instance(MakePart("Loose")));
    // Unnamed with a transformation of an unnamed assembly: a shadow node holds the content.
    ModelData_Assembly anonymous{Base_UTF16String()};
    anonymous.AddInstance(ModelData_Instance(MakePart("Inner")));
    // The anonymous assembly has no name to lend, so the node name is built from "Shadow" instead.
    root.AddInstance(ModelData_Instance(anonymous, Translation(0, 0, 3)));
    // Unnamed with a transformation of a named assembly: the assembly's node carries it.
    ModelData_Assembly sub("Sub");
    sub.AddInstance(ModelData_Instance(MakePart("Deep")));
    root.AddInstance(ModelData_Instance(sub, Translation(4, 0, 0)));
    Export(ModelWithRoots({root}));

    // Children keep the order in which the instances were added, whichever way their node came
    // about.
    EXPECT_EQ(Children("Root"), (Names{"Holder", "Loose", "Shadow_Instance__UID_0", "Sub"}));
    EXPECT_EQ(Matrix("Holder"), IFXMatrix4x4());
    EXPECT_EQ(Children("Holder"), Names{"Named"});
    EXPECT_EQ(Children("Shadow_Instance__UID_0"), Names{"Inner"});
    EXPECT_EQ(Matrix("Shadow_Instance__UID_0")[14], 3.0f);
    EXPECT_EQ(Children("Sub"), Names{"Deep"});
    EXPECT_EQ(Matrix("Sub")[12], 4.0f);
}

TEST_F(ExportSceneGraph, OneGeneratorNumbersAssembliesPartsAndTriangleSets)
{
    ModelData_Assembly first("A");
    first.AddInstance(ModelData_Instance(MakePart("A")));
    Export(ModelWithRoots({first, ModelData_Assembly("A")}));
    // The walk goes down before it goes on: the first root takes the plain A, the part inside it
    // A_UID_1, and the second root, reached last, A_UID_2.
    EXPECT_EQ(Children(""), (Names{"A", "A_UID_2"}));
    EXPECT_EQ(Children("A"), Names{"A_UID_1"});
    // The triangle set of the unnamed kind shares numbers with unnamed parts.
    EXPECT_EQ(Children("A_UID_1"), Names{"TriangleSet__UID_0"});
}

TEST_F(ExportSceneGraph, UnitCoefficientScalesNothing)
{
    // The coefficient is stored as the scene's units and the coordinates stay as they are: a shift
    // of 10 remains 10, not 0.01.
    writer.Parameters().SetUnitCoef(0.001);
    ModelData_Assembly assembly("A");
    assembly.AddInstance(ModelData_Instance(MakePart("P"), Translation(10, 20, 30), "I"));
    Export(ModelWithRoots({assembly}));
    EXPECT_EQ(Matrix("I")[12], 10.0f);
    double units = 0.0;
    scene->CoreServices()->GetUnits(&units);
    EXPECT_EQ(units, 0.001);
}

TEST_F(ExportSceneGraph, YUpTurnsTheExportedRootsButNotTheCallersModel)
{
    writer.Parameters().UseOYAsUpAxis() = true;
    const ModelData_Part part = MakePart("P");
    const ModelData_Model model = ModelWithRoots({part});
    Export(model);

    ASSERT_EQ(model.NumberOfRoots(), 1u);
    EXPECT_EQ(model.Roots()[0].TypeId(), ModelData_Part::GetTypeId());
    // The turn is carried by an unnamed instance around the root part, so its node is named like
    // any unnamed placement of P.
    EXPECT_EQ(Children(""), Names{"P_Instance__UID_0"});
    EXPECT_EQ(Children("P_Instance__UID_0"), Names{"P"});
    EXPECT_EQ(Matrix("P_Instance__UID_0"), ToIFXMatrix(ModelAlgo_TransformationApplierImpl::OYAsAxisNormalTurn()));
    // +Z goes to +Y: column 2 (the image of Z) is (0, 1, 0).
    const IFXMatrix4x4 m = Matrix("P_Instance__UID_0");
    EXPECT_EQ(m[8], 0.0f);
    EXPECT_EQ(m[9], 1.0f);
    // Compared exactly: a cosine taken of a rounded quarter turn would leave about 6e-17 in the
    // next element instead of 0.
    EXPECT_EQ(m[10], 0.0f);
}

TEST_F(ExportSceneGraph, ProgressRunsOneUnitPerPartOccurrence)
{
    TestProgressRecorder recorder;
    writer.ProgressStatus().Register(recorder);
    const ModelData_Part part = MakePart("P");
    ModelData_Assembly assembly("A");
    for (int i = 0; i < 4; ++i) {
        // Four placements of one part count as four units of progress, although its mesh is
        // compiled once.
        assembly.AddInstance(ModelData_Instance(part));
    }
    Export(ModelWithRoots({assembly}));
    // The recorder is local to the test and the writer belongs to the fixture, so it is taken off
    // before it goes out of scope.
    writer.ProgressStatus().Unregister(recorder);
    // With four occurrences a unit is 100 / 4 = 25. Other values may be reported in between, so
    // each expected one is searched for in the list.
    for (double expected : {25.0, 50.0, 75.0, 100.0}) {
        EXPECT_NE(std::find(recorder.values.begin(), recorder.values.end(), expected), recorder.values.end())
            << expected;
    }
}

TEST_F(ExportSceneGraph, CancellingDuringTheWalkKeepsWhatWasMapped)
{
    // Cancels once the first of three parts is done, inside the assembly that made a node.
    TestProgressRecorder recorder(30.0);
    writer.ProgressStatus().Register(recorder);
    ModelData_Assembly assembly("A");
    assembly.AddInstance(ModelData_Instance(MakePart("First")));
    ModelData_Assembly inner("Inner");
    inner.AddInstance(ModelData_Instance(MakePart("Second")));
    assembly.AddInstance(ModelData_Instance(inner));
    // Export asserts that the transfer returns true: cancelling does not count as failure, and the
    // caller learns of it from WasCanceled.
    Export(ModelWithRoots({assembly, MakePart("Third")}));
    writer.ProgressStatus().Unregister(recorder);

    EXPECT_TRUE(writer.ProgressStatus().WasCanceled());
    EXPECT_EQ(Children(""), Names{"A"});
    EXPECT_EQ(Children("A"), Names{"First"});
    // Inner comes after the cancelled step, so it must be absent altogether, not left behind as an
    // empty node.
    EXPECT_EQ(NodeNamed(*scene, "Inner"), nullptr);
    EXPECT_EQ(NodeNamed(*scene, "Third"), nullptr);
}

// Refuses any element whose name equals the given one and admits the rest, unnamed elements
// included.
class RefuseNamed : public ModelData_SceneGraphElementFilter
{
public:
    explicit RefuseNamed(const char* name) : myName(name) {}
    bool Admits(const ModelData_SceneGraphElement& element) const override { return element.Name() != myName; }

private:
    Base_UTF16String myName;
};

TEST_F(ExportSceneGraph, FilterKeepsRefusedElementsAndTheirPlacementsOut)
{
    // The refused assembly's placement must not land on the next assembly.
    ModelData_Assembly root("Root");
    ModelData_Assembly hidden("Hidden");
    hidden.AddInstance(ModelData_Instance(MakePart("InHidden")));
    // The shift of a refused element has to be dropped with it. Were it kept for the next node,
    // Shown, which has no transformation, would end up at (9, 9, 9) instead of the identity.
    root.AddInstance(ModelData_Instance(hidden, Translation(9, 9, 9)));
    ModelData_Assembly shown("Shown");
    shown.AddInstance(ModelData_Instance(MakePart("InShown")));
    root.AddInstance(ModelData_Instance(shown));
    // Transfer is called directly because Export always passes the default filter; the scene then
    // has to be stored by hand before Children and Matrix can be used.
    ASSERT_TRUE(writer.Transfer(ModelWithRoots({root}), RefuseNamed("Hidden")));
    scene = SceneOf(writer);

    EXPECT_EQ(Children("Root"), Names{"Shown"});
    EXPECT_EQ(Matrix("Shown"), IFXMatrix4x4());
    // Refusing the assembly also keeps out its content, even though the filter would admit the
    // part by its own name.
    EXPECT_EQ(NodeNamed(*scene, "InHidden"), nullptr);
}

} // namespace
