// Readying a model for export: loading the selected representations, the Y-up turn, the part list.

#include <TestExportScenes.hxx>

#include <U3DModelWG_Helper.hxx>
#include <U3D_WriterParameters.hxx>

#include <Base_ProgressStatus.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_RepresentationSelector.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>

#include <gtest/gtest.h>

namespace {

using namespace quelt;
using namespace quelt::internal;
using namespace quelt::testing;

// Feed runs only when the representation is loaded, so a representation's count of pending
// providers tells the tests whether loading reached it.
class OneTriangleProvider : public ModelData_PolyRepresentation::Provider
{
public:
    void Feed(ModelData_PolyRepresentation& representation) const override
    {
        representation.Add(MakeTriangles(1, false));
    }
};

// Each call creates a new provider, so loading one deferred representation leaves the others
// pending.
ModelData_PolyRepresentation Deferred()
{
    ModelData_PolyRepresentation representation;
    representation.AddProvider(std::make_shared<OneTriangleProvider>());
    return representation;
}

class SecondRepresentation : public ModelData_RepresentationSelector
{
public:
    ModelData_PolyRepresentation Select(const Base_Vector<ModelData_PolyRepresentation>& all) const override
    {
        // The size check guards the access at index 1. With fewer than two representations the
        // result is a cast from an unrelated type, not an element of the list.
        return all.size() > 1 ? all[1] : ModelData_PolyRepresentation::Cast(ModelData_Part());
    }
};

// Keeps handles to both representations next to the model that holds them, so a test can ask them
// for pending providers after the export code has worked on the model alone.
struct PreparedModel
{
    ModelData_Part part{Base_UTF16String("P")};
    ModelData_PolyRepresentation first = Deferred();
    ModelData_PolyRepresentation second = Deferred();
    ModelData_Model model{Base_UTF16String("M")};

    PreparedModel()
    {
        part.AddRepresentation(first);
        part.AddRepresentation(second);
        ModelData_Assembly assembly("A");
        assembly.AddInstance(ModelData_Instance(part));
        // The same part is placed a second time, which makes two occurrences of one part and
        // explains the part list of size 2 in both tests.
        assembly.AddInstance(ModelData_Instance(part, Base_UTF16String("Again")));
        model.AddRoot(assembly);
    }
};

TEST(ExportPrepare, LoadsTheSelectedRepresentationsInTheCallersModel)
{
    const struct {
        bool loadAll;
        // Providers still pending on the unselected representation: with loadAll false it stays
        // untouched and keeps its 1, with loadAll true it drops to 0.
        std::size_t firstPending;
    } cases[] = {{false, 1}, {true, 0}};
    for (const auto& c : cases) {
        // Loading changes the representations themselves, so each case builds a new model. With a
        // shared one, the second case would start with the selected representation already loaded.
        PreparedModel prepared;
        U3D_WriterParameters parameters;
        parameters.Impl()->SetRepresentationSelector(std::make_shared<SecondRepresentation>());
        parameters.Impl()->SetLoadAllRepresentations(c.loadAll);
        // PrepareParts may point the handle it gets at another model, so the test passes a copy
        // and compares it with the original afterwards. Without the Y-up turn both must still
        // share one Impl.
        ModelData_Model handle = prepared.model;
        const auto parts = U3DModelWG_Helper::PrepareParts(handle, parameters, ModelData_SceneGraphElementFilter(),
                                                           Base_ProgressStatus());
        EXPECT_EQ(prepared.second.NumberOfPendingProviders(), 0u) << "load all " << c.loadAll;
        EXPECT_EQ(prepared.first.NumberOfPendingProviders(), c.firstPending) << "load all " << c.loadAll;
        // One entry per occurrence: the progress of the walk counts every visit.
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(parts[0].first.Impl(), prepared.part.Impl());
        EXPECT_EQ(handle.Impl(), prepared.model.Impl());
    }
}

TEST(ExportPrepare, YUpPointsTheHandleAtATurnedCopy)
{
    PreparedModel prepared;
    U3D_WriterParameters parameters;
    parameters.UseOYAsUpAxis() = true;
    ModelData_Model handle = prepared.model;
    const auto parts =
        U3DModelWG_Helper::PrepareParts(handle, parameters, ModelData_SceneGraphElementFilter(), Base_ProgressStatus());
    EXPECT_NE(handle.Impl(), prepared.model.Impl());
    EXPECT_EQ(parts.size(), 2u);
    ASSERT_EQ(handle.NumberOfRoots(), 1u);
    // The turn is a single instance wrapped around the original root: its reference is the
    // caller's own assembly, so neither structure nor meshes are duplicated.
    const ModelData_Instance turned = ModelData_Instance::Cast(handle.Roots()[0]);
    ASSERT_FALSE(turned.IsNull());
    EXPECT_EQ(turned.Reference().Impl(), prepared.model.Roots()[0].Impl());
    // The caller's model still has its assembly as its only root.
    EXPECT_EQ(prepared.model.Roots()[0].TypeId(), ModelData_Assembly::GetTypeId());
}

} // namespace
