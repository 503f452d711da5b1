// The occurrence count that an export checks before converting: it must equal what the model's walk
// visits, and stay quick where the walk would visit an exponential number of paths.

#include <TestExportScenes.hxx>

#include <U3DModelWG_OccurrenceCounter.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace quelt;
using namespace quelt::internal;
using namespace quelt::testing;

void Cut(std::vector<ModelData_Instance>& links)
{
    for (ModelData_Instance& link : links) {
        link.SetReference(ModelData_SceneGraphElement());
    }
}

// What the walk itself visits.
class VisitCounter : public ModelData_Model::ElementVisitor
{
public:
    std::uint64_t parts = 0;
    std::uint64_t elements = 0;

    void VisitPart(const ModelData_Part&) override { ++parts; }
    bool VisitEnter(const ModelData_Instance&) override { return ++elements, true; }
    bool VisitEnter(const ModelData_Assembly&) override { return ++elements, true; }
};

class NameFilter : public ModelData_SceneGraphElementFilter
{
public:
    explicit NameFilter(std::string excluded) : name(std::move(excluded)) {}
    bool Admits(const ModelData_SceneGraphElement& element) const override
    {
        return element.Name().ToUTF8() != name;
    }

private:
    std::string name;
};

ModelData_Model Roots(const std::vector<ModelData_SceneGraphElement>& roots)
{
    ModelData_Model model("M");
    for (const auto& root : roots) {
        model.AddRoot(root);
    }
    return model;
}

// `levels` assemblies named prefix + level, each holding the one below twice, over `bottom`: 2^levels
// occurrences of it.
ModelData_Assembly Tower(const ModelData_SceneGraphElement& bottom, int levels, const std::string& prefix)
{
    ModelData_SceneGraphElement below = bottom;
    ModelData_Assembly top;
    for (int level = 0; level < levels; ++level) {
        top = ModelData_Assembly(Base_UTF16String(prefix + std::to_string(level)));
        top.AddInstance(ModelData_Instance(below));
        top.AddInstance(ModelData_Instance(below));
        below = top;
    }
    return top;
}

ModelData_Assembly SharedTower(int levels)
{
    return Tower(MakePart("Leaf"), levels, "L");
}

// `count` assemblies, each holding a part and an instance of every other one: the walk follows every
// order of them. The instances between them go into `links`, to be cut once the test is done (a cycle
// of handles is never released).
std::vector<ModelData_Assembly> EachHoldingAllOthers(int count, std::vector<ModelData_Instance>& links)
{
    std::vector<ModelData_Assembly> assemblies;
    for (int i = 0; i < count; ++i) {
        assemblies.emplace_back(Base_UTF16String("C" + std::to_string(i)));
        assemblies.back().AddInstance(ModelData_Instance(MakePart("P")));
    }
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            if (i != j) {
                links.emplace_back(assemblies[j]);
                assemblies[i].AddInstance(links.back());
            }
        }
    }
    return assemblies;
}

TEST(WriterOccurrences, CountsWhatTheWalkVisits)
{
    const ModelData_Part part = MakePart("P");
    ModelData_Assembly flat("Flat");
    for (int i = 0; i < 3; ++i) {
        flat.AddInstance(ModelData_Instance(part));
    }
    // Two assemblies that hold each other, each with a part of its own, both roots.
    ModelData_Assembly a("A"), b("B");
    a.AddInstance(ModelData_Instance(MakePart("Pa")));
    b.AddInstance(ModelData_Instance(MakePart("Pb")));
    std::vector<ModelData_Instance> links{ModelData_Instance(b), ModelData_Instance(a)};
    a.AddInstance(links[0]);
    b.AddInstance(links[1]);
    // A shared cycle met along two ways from outside.
    ModelData_Assembly outer("Outer");
    outer.AddInstance(ModelData_Instance(a));
    outer.AddInstance(ModelData_Instance(SharedTower(3)));
    outer.AddInstance(ModelData_Instance(b));
    // Instances of instances, and of nothing.
    ModelData_Assembly chained("Chained");
    chained.AddInstance(ModelData_Instance(ModelData_Instance(ModelData_Instance(part))));
    chained.AddInstance(ModelData_Instance(ModelData_SceneGraphElement()));
    const std::vector<ModelData_Assembly> complete = EachHoldingAllOthers(4, links);

    struct Case
    {
        const char* what;
        ModelData_Model model;
        const ModelData_SceneGraphElementFilter* filter;
    };
    const ModelData_SceneGraphElementFilter all;
    const NameFilter withoutB("B");
    const Case cases[] = {
        {"a root part", Roots({part}), &all},
        {"one assembly, three instances", Roots({flat}), &all},
        {"shared at every level", Roots({SharedTower(6)}), &all},
        {"a root instance", Roots({ModelData_Instance(SharedTower(2))}), &all},
        {"two assemblies holding each other", Roots({a, b}), &all},
        {"a cycle met from outside twice", Roots({outer, outer}), &all},
        {"the filter keeps one assembly out", Roots({outer, a}), &withoutB},
        {"instances of instances and of nothing", Roots({chained}), &all},
        {"four assemblies each holding the others", Roots({complete[0], complete[2]}), &all},
    };
    for (const Case& c : cases) {
        VisitCounter walked;
        c.model.Accept(walked, *c.filter);
        const auto counted = U3DModelWG_OccurrenceCounter::Count(c.model, *c.filter, 1000000);
        EXPECT_FALSE(counted.overBudget) << c.what;
        EXPECT_EQ(counted.parts, walked.parts) << c.what;
        EXPECT_EQ(counted.elements, walked.elements) << c.what;
    }
    Cut(links);
}

TEST(WriterOccurrences, SharingBeyondWhatCanBeWalkedIsCountedAtOnceAndSaturates)
{
    const auto sixty = U3DModelWG_OccurrenceCounter::Count(Roots({SharedTower(60)}),
                                                           ModelData_SceneGraphElementFilter(), 1000);
    EXPECT_FALSE(sixty.overBudget);
    EXPECT_EQ(sixty.parts, std::uint64_t(1) << 60);
    const auto seventy = U3DModelWG_OccurrenceCounter::Count(Roots({SharedTower(70)}),
                                                             ModelData_SceneGraphElementFilter(), 1000);
    EXPECT_EQ(seventy.parts, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(seventy.elements, std::numeric_limits<std::uint64_t>::max());
}

TEST(WriterOccurrences, PathsInsideACycleAreFollowedOnlyUpToTheBudget)
{
    // Ten assemblies that each hold all others: millions of orders, each one a path of the walk.
    std::vector<ModelData_Instance> links;
    const std::vector<ModelData_Assembly> complete = EachHoldingAllOthers(10, links);
    const auto counted = U3DModelWG_OccurrenceCounter::Count(Roots({complete[0]}),
                                                             ModelData_SceneGraphElementFilter(), 100000);
    EXPECT_TRUE(counted.overBudget);
    Cut(links);

    // An instance that places itself, and two instances that place each other: walks that never end,
    // stopped however large the budget.
    ModelData_Instance loop(MakePart("P"));
    loop.SetReference(loop);
    ModelData_Instance there(MakePart("P"));
    ModelData_Instance back(there);
    there.SetReference(back);
    EXPECT_TRUE(U3DModelWG_OccurrenceCounter::Count(Roots({there}), ModelData_SceneGraphElementFilter(),
                                                    std::numeric_limits<std::uint64_t>::max())
                    .overBudget);
    there.SetReference(ModelData_SceneGraphElement());
    EXPECT_TRUE(U3DModelWG_OccurrenceCounter::Count(Roots({loop}), ModelData_SceneGraphElementFilter(), 1000)
                    .overBudget);
    loop.SetReference(ModelData_SceneGraphElement());
}

TEST(WriterOccurrences, InsideACycleThePartsMetCountAgainstTheBudget)
{
    // Assemblies that each hold all others and many parts: every path inside the cycle meets the
    // parts of each assembly on it again. Counting only the assemblies and instances entered, the
    // count would scan hundreds of millions of part occurrences before its budget ran out.
    std::vector<ModelData_Instance> links;
    const std::vector<ModelData_Assembly> complete = EachHoldingAllOthers(10, links);
    for (ModelData_Assembly assembly : complete) {
        const ModelData_Part part = MakePart("Many");
        for (int i = 0; i < 20000; ++i) {
            assembly.AddInstance(ModelData_Instance(part));
        }
    }
    const ModelData_SceneGraphElementFilter all;
    EXPECT_TRUE(U3DModelWG_OccurrenceCounter::Count(Roots({complete[0]}), all, 100000).overBudget);
    EXPECT_EQ(U3DModelWG_OccurrenceCounter::Judge(Roots({complete[0]}), all).refusal,
              "the model has more than 2000000 occurrences of assemblies, instances, parts and triangle sets; at "
              "most 2000000 are exported");
    Cut(links);

    // Two assemblies holding each other, a hundred parts each: the walk from one enters the other
    // once and meets its hundred parts inside the cycle, where only four assemblies and instances
    // are entered; a budget of 50 is passed.
    ModelData_Assembly a("A"), b("B");
    for (int i = 0; i < 100; ++i) {
        a.AddInstance(ModelData_Instance(MakePart("Pa")));
        b.AddInstance(ModelData_Instance(MakePart("Pb")));
    }
    std::vector<ModelData_Instance> pair{ModelData_Instance(b), ModelData_Instance(a)};
    a.AddInstance(pair[0]);
    b.AddInstance(pair[1]);
    const auto within = U3DModelWG_OccurrenceCounter::Count(Roots({a}), all, 1000);
    EXPECT_FALSE(within.overBudget);
    EXPECT_EQ(within.parts, 200u);
    EXPECT_EQ(within.elements, 204u);
    EXPECT_TRUE(U3DModelWG_OccurrenceCounter::Count(Roots({a}), all, 50).overBudget);
    Cut(pair);
}

TEST(WriterOccurrences, TheReasonNamesTheCountAndTheLimit)
{
    const ModelData_SceneGraphElementFilter all;
    const auto within = U3DModelWG_OccurrenceCounter::Judge(Roots({SharedTower(18)}), all);
    EXPECT_EQ(within.refusal, "");
    EXPECT_EQ(within.partOccurrences, 262144u);
    EXPECT_EQ(U3DModelWG_OccurrenceCounter::Judge(Roots({SharedTower(19)}), all).refusal,
              "the model has 524288 part occurrences; at most 500000 are exported");
    EXPECT_EQ(U3DModelWG_OccurrenceCounter::Judge(Roots({SharedTower(70)}), all).refusal,
              "the model has at least 18446744073709551615 part occurrences; at most 500000 are exported");

    // Every occurrence of a part of many triangle sets writes a node for each set: 2^15 occurrences
    // of 60 sets are 1966080 model nodes, and with the 2^15 part nodes and the 3 * 2^15 - 3 assembly
    // and instance occurrences above them more than the export writes.
    EXPECT_EQ(U3DModelWG_OccurrenceCounter::Judge(Roots({Tower(MakePart("Sets", 60), 15, "S")}), all).refusal,
              "the model has 2097149 occurrences of assemblies, instances, parts and triangle sets; at most 2000000 "
              "are exported");

    // Structure without parts is bounded too: every named assembly occurrence is a node.
    EXPECT_EQ(U3DModelWG_OccurrenceCounter::Judge(Roots({Tower(ModelData_Assembly("Empty"), 24, "E")}), all).refusal,
              "the model has 67108861 occurrences of assemblies, instances, parts and triangle sets; at most "
              "2000000 are exported");

    ModelData_Instance loop(MakePart("P"));
    loop.SetReference(loop);
    EXPECT_EQ(U3DModelWG_OccurrenceCounter::Judge(Roots({loop}), all).refusal,
              "the model has more than 2000000 occurrences of assemblies, instances, parts and triangle sets; at "
              "most 2000000 are exported");
    loop.SetReference(ModelData_SceneGraphElement());
}

} // namespace
