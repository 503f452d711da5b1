// The export scene, its node helpers, the name generator and the value conversions.

#include <TestExportScenes.hxx>

#include <U3DModelWG_Conversion.hxx>
#include <U3DModelWG_UniqueNameGenerator.hxx>
#include <U3DUtility_ModelHelper.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Transformation.hxx>

#include <IFXComponentRegistry.hxx>
#include <IFXCoreServices.hxx>

#include <gtest/gtest.h>



namespace {

using namespace quelt;
using namespace quelt::internal;
using namespace quelt::testing;

TEST(WriterScene, WorldNodeIsEntryZeroAndRegistryRunsPerScene)
{
    const std::uint32_t before = IFXComponentRegistry::StartCount();
    {
        const auto first = U3DBase_WModel::Create(2.5);
        auto second = U3DBase_WModel::Create(1.0);
        EXPECT_EQ(IFXComponentRegistry::StartCount(), before + 2);

        U3DBase_IFXRef<IFXNode> entryZero;
        first->NodePalette()->GetEntryObjectAs(0, IID_IFXNode, entryZero.Out());
        EXPECT_EQ(entryZero.Get(), first->WorldNode());
        EXPECT_EQ(first->WorldNode()->GetNumberOfChildren(false), 0u);

        second.reset();
        EXPECT_EQ(IFXComponentRegistry::StartCount(), before + 1);
        // The remaining scene still works: the registry creates components for it.
        EXPECT_NE(CreateIFXGroupNode(first->SceneGraph(), "G"), nullptr);
    }
    EXPECT_EQ(IFXComponentRegistry::StartCount(), before);
}

TEST(WriterScene, CoreServicesHoldProfileZeroAndTheUnits)
{
    const auto helperScene = U3DUtility_ModelHelper::CreateModel();
    const auto scaledScene = U3DBase_WModel::Create(0.001);
    std::uint32_t profile = 99;
    double units = 0.0;
    helperScene->CoreServices()->GetProfile(&profile);
    helperScene->CoreServices()->GetUnits(&units);
    EXPECT_EQ(profile, 0u);
    EXPECT_EQ(units, 1.0);
    scaledScene->CoreServices()->GetProfile(&profile);
    scaledScene->CoreServices()->GetUnits(&units);
    EXPECT_EQ(profile, 0u);
    EXPECT_EQ(units, 0.001);
}

TEST(WriterScene, InitializeKeepsTheRegistryRunningBetweenScenes)
{
    const std::uint32_t before = IFXComponentRegistry::StartCount();
    U3DUtility_ModelHelper::Initialize();
    { const auto scene = U3DUtility_ModelHelper::CreateModel(); }
    EXPECT_EQ(IFXComponentRegistry::StartCount(), before + 1);
    U3DUtility_ModelHelper::Uninitialize();
    EXPECT_EQ(IFXComponentRegistry::StartCount(), before);
}

TEST(WriterScene, GroupNodeLivesInItsPaletteEntryWithIdentityMatrix)
{
    const auto scene = U3DBase_WModel::Create(1.0);
    IFXNode* node = CreateIFXGroupNode(scene->SceneGraph(), "Bracket");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(NodeNamed(*scene, "Bracket"), node);
    EXPECT_EQ(MatrixOf(node), IFXMatrix4x4());
    // The palette entry holds the only reference: one more and one less leaves one.
    EXPECT_EQ(node->AddRef(), 2u);
    EXPECT_EQ(node->Release(), 1u);
}

TEST(WriterScene, RegisterNodeNameWithNullNodeLeavesAnEmptyEntry)
{
    const auto scene = U3DBase_WModel::Create(1.0);
    const std::uint32_t count = scene->NodePalette()->GetCount();
    RegisterNodeName(scene->SceneGraph(), nullptr, "Nothing");
    EXPECT_EQ(scene->NodePalette()->GetCount(), count + 1);
    EXPECT_EQ(NodeNamed(*scene, "Nothing"), nullptr);
    U3DBase_IFXRef<IFXNode> world;
    scene->NodePalette()->GetEntryObjectAs(0, IID_IFXNode, world.Out());
    EXPECT_EQ(world.Get(), scene->WorldNode());
}

TEST(WriterNames, UniqueNamesCountEachOwnNameApart)
{
    U3DModelWG_UniqueNameGenerator generator;
    const struct {
        const char* own;
        const char* expected;
    } cases[] = {
        {"Bolt", "Bolt"},
        {"Bolt", "Bolt_UID_1"},
        {"", "_UID_0"},
        {"Nut", "Nut"},
        {"Bolt", "Bolt_UID_2"},
        {"", "_UID_1"},
        // Only own names are counted: this one meets the generated name of the second Bolt.
        {"Bolt_UID_1", "Bolt_UID_1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(generator.UniqueName(ModelData_Assembly(Base_UTF16String(c.own))).ToUTF8(), c.expected)
            << "own name '" << c.own << "'";
    }
}

TEST(WriterConversion, MatrixIsColumnMajorWithTranslationAndUnscaled)
{
    gp_Trsf trsf;
    trsf.SetValues(0.0, -1.0, 0.0, 10.0,
                   1.0, 0.0, 0.0, -20.5,
                   0.0, 0.0, 1.0, 1e6);
    const IFXMatrix4x4 m = ToIFXMatrix(ModelData_Transformation(trsf));
    const float expected[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 10.0f, -20.5f, 1e6f, 1};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(m[i], expected[i]) << "element " << i;
    }
}

TEST(WriterConversion, ColorKeepsChannelOrderAndMissingColorIsEmpty)
{
    const auto color = ToIFXColor(ModelData_Appearance(ModelData_Color(0.1f, 0.2f, 0.3f, 0.4f)));
    ASSERT_TRUE(color);
    EXPECT_EQ(*color, IFXVector4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_FALSE(ToIFXColor(ModelData_Appearance()));
}

} // namespace
