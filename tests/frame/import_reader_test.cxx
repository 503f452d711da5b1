/*
 * Takes U3D_Reader through ReadFile and Transfer and checks what the reader holds between the two
 * calls. A successful read leaves a decoded U3DBase_Model in the reader's implementation, which
 * Kept fetches so that tests can compare it by address or count its entities. Transfer converts
 * that decoded model into a ModelData_Model and may be repeated. Triangle sets can be put off
 * until a representation is asked for its shapes, so some tests destroy the reader first, and
 * others switch the delay off and count the pending providers.
 */
#include <U3D_Reader.hxx>
#include <U3D_ReaderImpl.hxx>
#include <U3D_ReaderParameters.hxx>

#include <U3DBase_Model.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <Base_AnalyticsCollector.hxx>
#include <Base_Helper.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <TestBlocks.hxx>
#include <TestFileBuilder.hxx>
#include <TestFiles.hxx>
#include <TestHierarchyFiles.hxx>
#include <TestMeshFiles.hxx>

#include <Standard_Failure.hxx>

#include <TestProgressRecorder.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

using namespace quelt;
using quelt::testing::TestProgressRecorder;

namespace {

Base_UTF16String Corpus(const char* name)
{
    return Base_UTF16String(quelt::testing::CorpusPath(name));
}

Base_UTF16String WrittenFile(const char* name, const std::string& content)
{
    return Base_UTF16String(quelt::testing::WriteInputFile(name, content));
}

// Goes past the public interface to the implementation's decoded model. The cast is to a
// reference, so an implementation of another type throws std::bad_cast instead of giving a null
// pointer. The result is empty until a read has succeeded.
std::shared_ptr<internal::U3DBase_Model> Kept(const U3D_Reader& reader)
{
    return dynamic_cast<internal::U3D_ReaderImpl&>(*reader.Impl()).GetBaseModel();
}

// The name of the part under the single root of a model converted from a one-part file.
std::string PartName(const ModelData_Model& model, std::size_t root = 0)
{
    // at() throws when the transfer added fewer roots than the test expects.
    const ModelData_Assembly assembly = ModelData_Assembly::Cast(model.Roots().at(root));
    // A root with no instance or with several gives an empty name, so the caller's comparison
    // fails without indexing a missing instance.
    if (assembly.NumberOfInstances() != 1) {
        return "";
    }
    return assembly.Instances()[0].Reference().Name().ToUTF8();
}

} // namespace

// Covers a reader that has read nothing and one whose sole read threw: in both cases there is no
// decoded model to convert, and Transfer reports false instead of throwing.
TEST(U3D_ReaderImport, TransferNeedsASuccessfulRead)
{
    U3D_Reader reader;
    ModelData_Model model("mine");
    EXPECT_FALSE(reader.Transfer(model));
    EXPECT_TRUE(model.IsEmpty());
    EXPECT_FALSE(Kept(reader));

    // The length 4 is passed explicitly, so the string takes exactly those bytes; with the 60
    // filler characters the file has 64 bytes. Content that is not U3D throws, whereas the empty
    // file in the next test makes ReadFile return false.
    EXPECT_THROW(reader.ReadFile(WrittenFile("not_u3d.u3d", std::string("\x01\x02\x03\x04", 4) + std::string(60, 'x'))),
                 BaseError_UnexpectedFormat);
    EXPECT_FALSE(reader.Transfer(model));
}

// One good read is followed by four that fail in different ways: an empty file and an unsupported
// block return false, a zeroed header throws BaseError_UnexpectedFormat, and a missing path throws
// some exception. After each, the reader must still hold the very same decoded model.
TEST(U3D_ReaderImport, AFailedReadKeepsTheModelOfTheLastSuccessfulOne)
{
    U3D_Reader reader;
    ASSERT_TRUE(reader.ReadFile(Corpus("box_base.u3d")));
    // Holding this reference keeps the first model alive, so a newly decoded one cannot reuse its
    // address and pass the comparisons below by chance.
    const auto kept = Kept(reader);
    ASSERT_TRUE(kept);

    EXPECT_FALSE(reader.ReadFile(WrittenFile("empty.u3d", "")));
    const auto event = Base_AnalyticsCollector::GlobalInstance().FindEvent(reader.EventToken());
    ASSERT_TRUE(event);
    EXPECT_EQ(event->Param("format"), std::string("u3d")) << "analytics come before the file is touched";
    EXPECT_EQ(Kept(reader), kept);

    EXPECT_FALSE(reader.ReadFile(Corpus("box.u3d")));
    EXPECT_EQ(Kept(reader), kept);
    EXPECT_THROW(reader.ReadFile(WrittenFile("header_missing.u3d", std::string(64, '\0'))), BaseError_UnexpectedFormat);
    EXPECT_EQ(Kept(reader), kept);
    EXPECT_ANY_THROW(reader.ReadFile(Base_UTF16String(quelt::testing::InputPath("no/such.u3d"))));
    EXPECT_EQ(Kept(reader), kept);

    // The last read threw, yet the transfer works: it depends on a kept model and not on the
    // outcome of the latest ReadFile.
    ModelData_Model model;
    ASSERT_TRUE(reader.Transfer(model));
    EXPECT_EQ(PartName(model), "Box01");
}

TEST(U3D_ReaderImport, ASecondReadReplacesTheFirstAndEachTransferConvertsAnew)
{
    U3D_Reader reader;
    ASSERT_TRUE(reader.ReadFile(Corpus("box_base.u3d")));
    ASSERT_TRUE(reader.ReadFile(Corpus("pointset.u3d")));
    ModelData_Model model;
    ASSERT_TRUE(reader.Transfer(model));
    ASSERT_TRUE(reader.Transfer(model));
    // Transfer appends to the target model, so two calls on one model give two roots. Both names
    // come from the second file; Box01 from the first must be gone.
    ASSERT_EQ(model.NumberOfRoots(), 2u);
    EXPECT_EQ(PartName(model, 0), "POINT_SET");
    EXPECT_EQ(PartName(model, 1), "POINT_SET");
    EXPECT_NE(model.Roots()[0], model.Roots()[1]) << "the second transfer makes new objects";

    Base_LengthUnit length = Base_LU_Meters;
    Base_AngleUnit angle = Base_AU_Degrees;
    ASSERT_TRUE(Base_Helper::OriginalFileUnits(model, length, angle));
    EXPECT_EQ(static_cast<int>(length), 2);
    EXPECT_EQ(static_cast<int>(angle), 0);
}

TEST(U3D_ReaderImport, ACancelledParseKeepsWhatItDecoded)
{
    U3D_Reader full;
    ASSERT_TRUE(full.ReadFile(Corpus("box_base.u3d")));
    // The complete entity count is the measure for the read that is stopped part way.
    const std::size_t allEntities = Kept(full)->entities.size();

    U3D_Reader reader;
    TestProgressRecorder observer(50.0);
    reader.ProgressStatus().Register(observer);
    // A cancelled read still returns true. What was decoded up to that point becomes the kept
    // model, which must hold fewer entities than the full one and still be convertible.
    ASSERT_TRUE(reader.ReadFile(Corpus("box_base.u3d")));
    // The observer is declared after the reader and is therefore destroyed before it.
    // Unregistering here also keeps it out of the transfer below.
    reader.ProgressStatus().Unregister(observer);
    ASSERT_TRUE(Kept(reader));
    EXPECT_LT(Kept(reader)->entities.size(), allEntities);
    ModelData_Model model;
    ASSERT_TRUE(reader.Transfer(model));
    EXPECT_EQ(ModelData_Assembly::Cast(model.Roots().at(0)).Name(), Base_UTF16String("unnamed"));

    // A cancel requested before ReadFile is not cleared when the read starts. The read returns
    // true and keeps a model with no entities, which is different from keeping no model.
    U3D_Reader cancelledFirst;
    cancelledFirst.ProgressStatus().Cancel();
    ASSERT_TRUE(cancelledFirst.ReadFile(Corpus("box_base.u3d")));
    EXPECT_TRUE(Kept(cancelledFirst)->entities.empty());
}

TEST(U3D_ReaderImport, MeshesAreBuiltAfterTheReaderIsGone)
{
    ModelData_Model model;
    {
        // The inner scope destroys the reader before any shape is requested, so the pending
        // provider must itself keep alive the decoded mesh and the length scale it needs.
        U3D_Reader reader;
        reader.Parameters().SetLengthScale(2.0);
        ASSERT_TRUE(reader.ReadFile(Corpus("box_base.u3d")));
        ASSERT_TRUE(reader.Transfer(model));
    }
    const ModelData_Part part = ModelData_Part::Cast(
        ModelData_Assembly::Cast(model.Roots().at(0)).Instances().at(0).Reference());
    ASSERT_EQ(part.NumberOfRepresentations(), 1u);
    const ModelData_PolyRepresentation representation = part.Representations()[0];
    // The count comes before Get(), since Get() is what makes the provider build its triangle set.
    EXPECT_EQ(representation.NumberOfPendingProviders(), 1u);
    ASSERT_EQ(representation.Get().Size(), 1u);
    const ModelData_IndexedTriangleSet set = ModelData_IndexedTriangleSet::Cast(representation.Get().Element(0));
    EXPECT_EQ(set.NumberOfFaces(), 12u);
    // Starting from 0 is enough because the box stands on z = 0 and reaches upwards. Its top is at
    // 40 in the file's units, so the scale of 2 gives 80.
    double highestZ = 0;
    for (const ModelData_Point& p : set.Coordinates()) {
        highestZ = std::max(highestZ, p.Z());
    }
    EXPECT_NEAR(highestZ, 80.0, 1e-4) << "positions carry the reader's length scale";
}

TEST(U3D_ReaderImport, WithoutDelayedConversionTheMeshesAreBuiltByTheTransfer)
{
    U3D_Reader reader;
    reader.Parameters().Impl()->SetDelayedConversion(false);
    ASSERT_TRUE(reader.ReadFile(Corpus("box_base.u3d")));
    ModelData_Model model;
    ASSERT_TRUE(reader.Transfer(model));
    const ModelData_Part part = ModelData_Part::Cast(
        ModelData_Assembly::Cast(model.Roots().at(0)).Instances().at(0).Reference());
    // No shapes have been requested yet, so a count of 0 means that the transfer itself ran the
    // provider. With the delay left on, the same file shows 1 here.
    EXPECT_EQ(part.Representations().at(0).NumberOfPendingProviders(), 0u);
}

// Group nodes 30 levels deep, each naming the one before twice as its parent, over a model node with a
// mesh: one assembly per level but 2^30 paths to the part, whose mesh the transfer builds once.
TEST(U3D_ReaderImport, WithoutDelayedConversionSharedAssembliesAreFinalizedOnce)
{
    using namespace quelt::testing;
    TestFileBuilder file;
    AddSharedGroupChain(file, 30, "triangle");
    AddMesh(file, TriangleMesh("triangle"));
    const std::string path = InputPath("shared_levels_eager.u3d");
    ASSERT_TRUE(file.WriteTo(path));

    U3D_Reader reader;
    reader.Parameters().Impl()->SetDelayedConversion(false);
    ASSERT_TRUE(reader.ReadFile(Base_UTF16String(path)));
    ModelData_Model model;
    ASSERT_TRUE(reader.Transfer(model));
    // Following the first instance on each level is enough, because both instances of a level
    // refer to the same assembly. That takes about 30 steps, while visiting every path would take
    // 2^30, over a billion. A level without instances makes at() throw, so the loop cannot run on
    // past a missing part.
    ModelData_SceneGraphElement element = model.Roots().at(0);
    while (element.TypeId() != ModelData_Part::GetTypeId()) {
        element = ModelData_Assembly::Cast(element).Instances().at(0).Reference();
    }
    const ModelData_Part part = ModelData_Part::Cast(element);
    ASSERT_EQ(part.NumberOfRepresentations(), 1u);
    EXPECT_EQ(part.Representations()[0].NumberOfPendingProviders(), 0u);
}

// Model nodes that show one mesh resource give parts that share one triangle set, built once, also when
// the parts' representations are fed in turn after the reader is gone.
TEST(U3D_ReaderImport, NodesThatShowOneMeshShareOneTriangleSet)
{
    using namespace quelt::testing;
    const TestBaseMesh mesh = TriangleMesh("plane");
    TestFileBuilder file;
    constexpr int nodes = 500;
    for (int i = 0; i < nodes; ++i) {
        // The nodes differ in name and translation but all name the resource "plane", so the parts
        // are distinct while the mesh behind them is one.
        file.Add(TestBlocks::ModelNode("n" + std::to_string(i),
                                          {TestParent{"", Translation(float(i), 0, 0)}}, "plane"));
    }
    AddMesh(file, mesh);
    const std::string path = quelt::testing::InputPath("shared_mesh.u3d");
    ASSERT_TRUE(file.WriteTo(path));

    ModelData_Model model;
    {
        U3D_Reader reader;
        ASSERT_TRUE(reader.ReadFile(Base_UTF16String(path)));
        ASSERT_TRUE(reader.Transfer(model));
    }
    const ModelData_Assembly root = ModelData_Assembly::Cast(model.Roots().at(0));
    ASSERT_EQ(root.NumberOfInstances(), std::size_t(nodes));
    const void* shared = nullptr;
    for (const ModelData_Instance& instance : root.Instances()) {
        const ModelData_Part part = ModelData_Part::Cast(instance.Reference());
        ASSERT_EQ(part.NumberOfRepresentations(), 1u);
        const ModelData_PolyShapeList shapes = part.Representations().at(0).Get();
        ASSERT_EQ(shapes.Size(), 1u);
        const ModelData_IndexedTriangleSet set = ModelData_IndexedTriangleSet::Cast(shapes.Element(0));
        EXPECT_EQ(set.NumberOfFaces(), 1u);
        // The first part sets the address that the other 499 are compared with. Identity is what
        // counts here: a separate set with equal content would fail.
        if (!shared) {
            shared = set.Impl();
        }
        EXPECT_EQ(set.Impl(), shared);
    }
}
