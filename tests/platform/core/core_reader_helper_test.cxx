/*
 * Checks that ModelG_ReaderHelper::FinalizeImport leaves representations unbuilt by default and,
 * with delayed conversion off, builds a shared one a single time. The test keeps its own handles
 * to two representations and their counting providers, and reads the outcome there after the call.
 * A new structure is made for each run, while the parameters and the status object carry over from
 * one run to the next.
 */
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>
#include <ModelG_ReaderHelper.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_ReaderParametersImpl.hxx>

#include <gtest/gtest.h>

#include <memory>

using namespace quelt;

namespace {

class CountingProvider : public ModelData_PolyRepresentationImpl::Provider
{
public:
    using ModelData_PolyRepresentationImpl::Provider::Feed;
    // Mutable because Feed is const and still has to count its calls.
    mutable int feeds = 0;
    void Feed(ModelData_PolyRepresentation& r, Base_ProgressStatus&) const override
    {
        ++feeds;
        r.Add(ModelData_IndexedTriangleSet());
    }
};

struct SharedStructure
{
    ModelData_Model model;
    ModelData_PolyRepresentation deep, shallow;
    std::shared_ptr<CountingProvider> deepFeeds = std::make_shared<CountingProvider>();
    std::shared_ptr<CountingProvider> shallowFeeds = std::make_shared<CountingProvider>();
};

// Assemblies 30 levels deep, each holding the next twice: 2^30 paths lead to the part at the bottom. A
// second part sits both under the root and at the bottom.
SharedStructure MakeSharedStructure()
{
    SharedStructure s;
    s.deep.AddProvider(s.deepFeeds);
    s.shallow.AddProvider(s.shallowFeeds);
    ModelData_Part deepPart("deep");
    deepPart.AddRepresentation(s.deep);
    ModelData_Part shallowPart("shallow");
    shallowPart.AddRepresentation(s.shallow);

    ModelData_Assembly level("bottom");
    level.AddInstance(ModelData_Instance(deepPart, "d"));
    level.AddInstance(ModelData_Instance(shallowPart, "s"));
    // Each pass doubles the paths but adds one assembly: 2 paths after the first pass, 4 after the
    // second, with 31 assemblies in the end.
    for (int i = 0; i < 30; ++i) {
        ModelData_Assembly above("level");
        above.AddInstance(ModelData_Instance(level, "a"));
        above.AddInstance(ModelData_Instance(level, "b"));
        // This rebinds the handle only; the former assembly lives on through the two instances
        // that refer to it.
        level = above;
    }
    level.AddInstance(ModelData_Instance(shallowPart, "top"));
    s.model.AddRoot(level);
    return s;
}

} // namespace

TEST(ModelG_ReaderHelper, EagerConversionBuildsEachPartOnceHoweverManyPathsLeadToIt)
{
    Base_ReaderParametersImpl parameters;
    Base_ProgressStatus status;
    SharedStructure delayed = MakeSharedStructure();
    ModelG_ReaderHelper::FinalizeImport(delayed.model, parameters, status);
    EXPECT_EQ(delayed.deepFeeds->feeds, 0);
    EXPECT_EQ(delayed.deep.NumberOfPendingProviders(), 1u);

    parameters.SetDelayedConversion(false);
    SharedStructure eager = MakeSharedStructure();
    ModelG_ReaderHelper::FinalizeImport(eager.model, parameters, status);
    EXPECT_EQ(eager.deepFeeds->feeds, 1);
    EXPECT_EQ(eager.shallowFeeds->feeds, 1);
    EXPECT_EQ(eager.deep.NumberOfPendingProviders(), 0u);
    EXPECT_EQ(eager.shallow.NumberOfPendingProviders(), 0u);

    // A cancelled status enters nothing more.
    SharedStructure cancelled = MakeSharedStructure();
    // Conversion is still eager here, so zero feeds can only come from the cancelled status. This
    // run comes last because the earlier ones use the same status object.
    status.Cancel();
    ModelG_ReaderHelper::FinalizeImport(cancelled.model, parameters, status);
    EXPECT_EQ(cancelled.deepFeeds->feeds, 0);
}
