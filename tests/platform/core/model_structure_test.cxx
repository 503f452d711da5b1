/*
 * Exercises the scene graph classes: structure, shared handles, transformations, appearances,
 * lazily fed representations and the walks over a model. The objects act as handles to shared
 * data, so a change made through one copy is seen through another. Small visitors and providers
 * defined here record or count the calls they get, and the tests compare those records with an
 * order or a number worked out by hand. Several tests build structures that are shared many times
 * over, very deep or looped, where a walk has to end and still reach what it should.
 */
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>
#include <ModelData_RepresentationSelector.hxx>
#include <ModelData_RepresentationTouchVisitor.hxx>
#include <ModelData_RepresentationVisitorApplier.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>
#include <ModelG_WriterHelper.hxx>

#include <Base_Exception.hxx>
#include <Base_ProgressStatus.hxx>

#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quelt;

namespace {

// Flattens a walk into a list of strings, so that order and nesting can be checked with one
// comparison. The two VisitEnter overloads also steer the walk: their result decides whether the
// content of the element is visited.
class RecordingVisitor : public ModelData_Model::ElementVisitor
{
public:
    std::vector<std::string> events;
    std::string refuse; // an assembly or instance whose content is not entered

    void VisitPart(const ModelData_Part& p) override { events.push_back("part " + p.Name().ToUTF8()); }
    bool VisitEnter(const ModelData_Instance& i) override { return Enter("instance", i); }
    bool VisitEnter(const ModelData_Assembly& a) override { return Enter("assembly", a); }
    void VisitLeave(const ModelData_Instance& i) override { events.push_back("leave " + i.Name().ToUTF8()); }
    void VisitLeave(const ModelData_Assembly& a) override { events.push_back("leave " + a.Name().ToUTF8()); }

private:
    bool Enter(const char* kind, const ModelData_BaseObject& o)
    {
        // Recorded before the decision is made, so a refused element still shows up in the events.
        events.push_back(std::string(kind) + " " + o.Name().ToUTF8());
        return o.Name().ToUTF8() != refuse;
    }
};

// Hides elements by name. Unlike a refusal in the visitor, which happens after the element was
// reported, this keeps the visitor from hearing of the element.
class NotNamed : public ModelData_SceneGraphElementFilter
{
public:
    explicit NotNamed(const char* name) : myName(name) {}
    bool Admits(const ModelData_SceneGraphElement& e) const override { return e.Name() != myName; }

private:
    Base_UTF16String myName;
};

// root "top" holding instance "i1" of assembly "sub" (instance "i2" of part "p") and instance "i3" of "p".
ModelData_Model SmallModel()
{
    // One part handle goes into both instances, so a walk meets "p" on two paths although a single
    // part exists.
    ModelData_Part part("p");
    ModelData_Assembly sub("sub");
    sub.AddInstance(ModelData_Instance(part, "i2"));
    ModelData_Assembly top("top");
    top.AddInstance(ModelData_Instance(sub, "i1"));
    top.AddInstance(ModelData_Instance(part, "i3"));
    ModelData_Model model("m");
    model.AddRoot(top);
    return model;
}

// Stands in for a costly conversion: each successful feed adds one triangle set, so the size of
// the representation tells how many feeds succeeded, and the counter tells how many were tried.
class CountingProvider : public ModelData_PolyRepresentationImpl::Provider
{
public:
    using ModelData_PolyRepresentationImpl::Provider::Feed;
    mutable int feeds = 0;
    bool fail = false;
    void Feed(ModelData_PolyRepresentation& r, Base_ProgressStatus&) const override
    {
        // Counted before the throw, so a failed attempt is included.
        ++feeds;
        if (fail) {
            throw Base_Exception(Base_UTF16String("feed failed"));
        }
        r.Add(ModelData_IndexedTriangleSet());
    }
};

} // namespace

TEST(ModelData_Model, AcceptWalksDepthFirstInNestedPairs)
{
    const ModelData_Model model = SmallModel();
    RecordingVisitor all;
    model.Accept(all);
    // "part p" is listed twice, once under i2 and once under i3: Accept follows each path and does
    // not skip an element because it was seen elsewhere.
    const std::vector<std::string> expected = {
        "assembly top", "instance i1", "assembly sub", "instance i2", "part p", "leave i2", "leave sub",
        "leave i1", "instance i3", "part p", "leave i3", "leave top"};
    EXPECT_EQ(all.events, expected);

    RecordingVisitor refusing;
    refusing.refuse = "i1";
    model.Accept(refusing);
    const std::vector<std::string> skipped = {"assembly top", "instance i1", "leave i1", "instance i3",
                                              "part p", "leave i3", "leave top"};
    EXPECT_EQ(refusing.events, skipped) << "a refused enter still gets its leave, and nothing inside";

    RecordingVisitor filtered;
    // The filter drops "sub" with neither an enter nor a leave, and "i2" and its part go with it.
    // Instance i1 itself is admitted, so its own pair of events remains, with nothing in between.
    model.Accept(filtered, NotNamed("sub"));
    const std::vector<std::string> withoutSub = {"assembly top", "instance i1", "leave i1", "instance i3",
                                                 "part p", "leave i3", "leave top"};
    EXPECT_EQ(filtered.events, withoutSub);
}

TEST(ModelData_Model, HandlesShareObjectsAndMergeAppendsTheSameRoots)
{
    ModelData_Model target("target");
    EXPECT_TRUE(target.IsEmpty());
    // A default-constructed part is a null handle. AddRoot answers false for it, whereas
    // AddInstance throws when it is given a null instance.
    EXPECT_FALSE(target.AddRoot(ModelData_Part()));

    const ModelData_Model source = SmallModel();
    // The same source goes in twice and gives 1 + 1 = 2 roots, so duplicates are kept. The name of
    // the source, "m", does not replace the name of the target.
    target.Merge(source, Base_ProgressStatus());
    target.Merge(source, Base_ProgressStatus());
    ASSERT_EQ(target.NumberOfRoots(), 2u);
    EXPECT_EQ(target.Roots()[0], source.Roots()[0]) << "merging shares the elements, it does not copy them";
    EXPECT_EQ(target.Name(), Base_UTF16String("target"));

    // Copying a model copies the handle and not the data, so the new name given through alias is
    // read back through target.
    ModelData_Model alias = target;
    alias.SetName("renamed");
    EXPECT_EQ(target.Name(), Base_UTF16String("renamed"));

    // Cast reports a type that does not match by returning a null handle instead of throwing, so
    // its result has to be tested with IsNull. The cast of this assembly to a part below is such a
    // case.
    const ModelData_Assembly top = ModelData_Assembly::Cast(target.Roots()[0]);
    ASSERT_FALSE(top.IsNull());
    EXPECT_EQ(top.TypeId(), ModelData_Assembly::GetTypeId());
    EXPECT_TRUE(ModelData_Part::Cast(top).IsNull());
    // Instances keep the order in which they were added: index 0 is i1 and index 1 is i3, which
    // refers to the part directly.
    const ModelData_Instance i3 = top.Instances()[1];
    EXPECT_FALSE(i3.HasTransformation());
    EXPECT_EQ(i3.Reference().TypeId(), ModelData_Part::GetTypeId());
}

TEST(ModelData_Model, NullHandlesAnswerEmptyAndRefuseChanges)
{
    // Queries on a null handle give neutral answers such as 0 or an empty name. Calls that would
    // change something throw, because there is no object to take the change.
    const ModelData_Part part;
    EXPECT_TRUE(part.IsNull());
    EXPECT_EQ(part.TypeId(), 0u);
    EXPECT_TRUE(part.Name().IsEmpty());
    EXPECT_TRUE(part.Appearance().IsNull());
    EXPECT_EQ(part.NumberOfRepresentations(), 0u);
    ModelData_Assembly assembly;
    EXPECT_THROW(assembly.AddInstance(ModelData_Instance(part)), Base_Exception);
    // The reverse of the case above: here the assembly is real and the instance is null, so both
    // sides of the call are covered.
    ModelData_Assembly real("a");
    EXPECT_THROW(real.AddInstance(ModelData_Instance()), Base_Exception);
    ModelData_Part p("p");
    // The types differ, so Cast yields a null representation, and that is what AddRepresentation
    // refuses.
    EXPECT_THROW(p.AddRepresentation(ModelData_PolyRepresentation::Cast(p)), Base_Exception);
}

TEST(ModelData_Transformation, GivesTheRotationRowByRowAndTheTranslation)
{
    gp_Trsf trsf;
    // SetValues takes a 3 by 4 matrix row by row, so the fourth, eighth and twelfth numbers are
    // the translation 10, 20, 30. The others make a quarter turn about Z that sends X to Y. Such a
    // matrix differs from its transpose, so mixing up rows and columns would show: r[1] must be -1
    // and r[3] must be 1.
    trsf.SetValues(0, -1, 0, 10, 1, 0, 0, 20, 0, 0, 1, 30);
    ModelData_Instance instance(ModelData_Part("p"), ModelData_Transformation(trsf), "i");
    ASSERT_TRUE(instance.HasTransformation());
    double r[9];
    instance.Transformation().RotationPart(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]);
    const double expected[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    for (int k = 0; k < 9; ++k) {
        // gp_Trsf keeps a scale factor apart and normalises the matrix, so the rotation may carry
        // rounding. The translation is stored as given and is compared exactly below.
        EXPECT_NEAR(r[k], expected[k], 1e-12) << k;
    }
    double x, y, z;
    instance.Transformation().TranslationPart(x, y, z);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(z, 30);
}

TEST(ModelData_Appearance, NullByDefaultAndColouredByItsMaterial)
{
    ModelData_Color color;
    EXPECT_TRUE(ModelData_Appearance().IsNull());
    // The return value tells whether there was a colour to give, so callers have to look at it
    // before they use the argument.
    EXPECT_FALSE(ModelData_Appearance().ToColor(color));

    ModelData_MaterialObject material;
    // The same float literals are used for the comparison, so exact equality holds even for 0.3f,
    // which has no exact binary form. The fourth component has to survive as well, both in the
    // colour and in the material read back.
    material.SetDiffuseColor(ModelData_Color(0.25f, 0.5f, 0.75f, 0.3f));
    material.SetShininess(50.0f);
    const ModelData_Appearance appearance(material);
    ASSERT_TRUE(appearance.ToColor(color));
    EXPECT_EQ(color, ModelData_Color(0.25f, 0.5f, 0.75f, 0.3f));
    ModelData_MaterialObject back;
    ASSERT_TRUE(appearance.Material(back));
    EXPECT_TRUE(back == material);

    // A colour has four components, numbered 0 to 3, so 4 and -1 are the nearest indices outside
    // the range at either end.
    EXPECT_THROW(color.SetValue(4, 1.0f), Base_Exception);
    EXPECT_THROW(color.Value(-1), Base_Exception);
}

TEST(ModelData_PolyRepresentation, FeedsEachProviderOnceOnFirstAccess)
{
    ModelData_PolyRepresentation representation;
    auto first = std::make_shared<CountingProvider>();
    auto second = std::make_shared<CountingProvider>();
    representation.AddProvider(first);
    representation.AddProvider(second);
    EXPECT_EQ(first->feeds, 0) << "nothing is built before the shapes are asked for";

    // The first Get runs both providers, and with one set from each the size is 2. The second Get
    // finds nothing pending; feeding again would give 4 here and raise the counters.
    EXPECT_EQ(representation.Get().Size(), 2u);
    EXPECT_EQ(representation.Get().Size(), 2u);
    EXPECT_EQ(first->feeds, 1);
    EXPECT_EQ(second->feeds, 1);
    // The one owner left is the local pointer of this test. Whatever a provider holds on to can
    // therefore be freed as soon as it has fed, even while the representation lives on.
    EXPECT_EQ(first.use_count(), 1) << "a provider that has fed is released";
    EXPECT_EQ(representation.Get().Element(0).TypeId(), ModelData_IndexedTriangleSet::GetTypeId());
    EXPECT_THROW(representation.Get().Element(2), Base_Exception);
    // A null provider is refused when it is added, not later when the shapes are asked for.
    EXPECT_THROW(representation.AddProvider(nullptr), Base_Exception);
}

TEST(ModelData_PolyRepresentation, AFailingProviderStaysPendingAndRaisesAgain)
{
    ModelData_PolyRepresentation representation;
    auto failing = std::make_shared<CountingProvider>();
    failing->fail = true;
    representation.AddProvider(failing);
    EXPECT_THROW(representation.Get(), Base_Exception);
    EXPECT_EQ(representation.NumberOfPendingProviders(), 1u);
    // The representation holds this very provider, so clearing the flag changes the outcome of the
    // next Get. The failed attempt threw before it added anything, hence a size of 1 after the
    // retry and a feed count of 2.
    failing->fail = false;
    EXPECT_EQ(representation.Get().Size(), 1u);
    EXPECT_EQ(failing->feeds, 2);
}

TEST(ModelData_PartImpl, SelectsTheFirstRepresentationByDefault)
{
    ModelData_Part part("p");
    // With nothing to choose from, the default selection gives a null handle and does not throw.
    EXPECT_TRUE(part.PartImpl()->Representation().IsNull());
    ModelData_PolyRepresentation a, b;
    part.AddRepresentation(a);
    part.AddRepresentation(b);
    EXPECT_EQ(part.PartImpl()->Representation(), a);

    // A selector passed by pointer replaces the default choice and is given the list of
    // representations of the part. Calling back() needs a list that is not empty, which the two
    // additions above ensure.
    class Last : public ModelData_RepresentationSelector
    {
    public:
        ModelData_PolyRepresentation Select(const Base_Vector<ModelData_PolyRepresentation>& r) const override
        {
            return r.back();
        }
    } last;
    EXPECT_EQ(part.PartImpl()->Representation(&last), b);
}

TEST(ModelData_Model, DeepStructuresAreWalkedAndReleasedWithoutRecursion)
{
    // Deep enough that a walk or a release calling itself once or more per level would be likely
    // to exhaust the stack.
    constexpr int depth = 200000;
    ModelData_Model model;
    {
        // The inner scope ends the local handles, so that the model alone keeps the chain alive
        // and its reassignment at the end releases the whole of it.
        ModelData_Assembly level("level");
        model.AddRoot(level);
        // The chain grows downward from a root that is already in the model. After each pass level
        // stands for the newest assembly, and the model sees the additions because it shares the
        // same objects.
        for (int i = 0; i < depth; ++i) {
            ModelData_Assembly next("level");
            level.AddInstance(ModelData_Instance(next, "i"));
            level = next;
        }
        level.AddInstance(ModelData_Instance(ModelData_Part("bottom"), "i"));
    }
    class Counter : public ModelData_Model::ElementVisitor
    {
    public:
        long assemblies = 0, leaves = 0, parts = 0;
        // The count is at least 1 after the increment, so the answer is true and the walk goes on
        // down.
        bool VisitEnter(const ModelData_Assembly&) override { return ++assemblies > 0; }
        void VisitLeave(const ModelData_Assembly&) override { ++leaves; }
        void VisitPart(const ModelData_Part&) override { ++parts; }
    } counter;
    model.Accept(counter);
    // The loop makes 200000 assemblies and the root was there before, hence 200001. An equal
    // number of leaves shows that the way back up is complete too.
    EXPECT_EQ(counter.assemblies, depth + 1);
    EXPECT_EQ(counter.leaves, depth + 1);
    EXPECT_EQ(counter.parts, 1);
    model = ModelData_Model(); // the whole chain goes here
}

TEST(ModelData_Model, AnAssemblyOnTheCurrentPathIsNotEnteredAgain)
{
    ModelData_Assembly loop("loop");
    // The instance is kept in a variable because the loop is cut through it at the end.
    ModelData_Instance back(loop, "back");
    loop.AddInstance(back);
    ModelData_Model model;
    model.AddRoot(loop);
    RecordingVisitor visitor;
    model.Accept(visitor);
    // The instance is entered, but the assembly it refers to is already open on the path, so the
    // second arrival at "loop" leaves no event at all.
    const std::vector<std::string> expected = {"assembly loop", "instance back", "leave back", "leave loop"};
    EXPECT_EQ(visitor.events, expected);
    back.SetReference(ModelData_SceneGraphElement()); // a loop of handles would never be released
}

namespace {

class RepresentationCounter : public ModelData_RepresentationVisitor
{
public:
    // Runs on across walks: the first Apply brings it to 1 and the one over the looped model to 2.
    int calls = 0;
    void operator()(const ModelData_PolyRepresentation&) override { ++calls; }
};

} // namespace

// Forty levels of assemblies that each hold the one below twice: 2^40 paths. The walks that want
// each part once enter each assembly once.
TEST(ModelG_WriterHelper, WalksForEachPartOnceEnterASharedAssemblyOnce)
{
    ModelData_Part part("Leaf");
    part.AddRepresentation(ModelData_PolyRepresentation());
    // Typed as the general element handle because it holds the part at first and an assembly after
    // each pass.
    ModelData_SceneGraphElement below = part;
    for (int level = 0; level < 40; ++level) {
        ModelData_Assembly next(Base_UTF16String("L" + std::to_string(level)));
        next.AddInstance(ModelData_Instance(below));
        next.AddInstance(ModelData_Instance(below));
        below = next;
    }
    ModelData_Model model;
    model.AddRoot(below);

    ModelG_WriterHelper::PartList parts;
    EXPECT_EQ(ModelG_WriterHelper::AccumulateParts(model, ModelData_SceneGraphElementFilter(), parts, false), 1u);
    ASSERT_EQ(parts.size(), 1u);
    // One path is given for the part although many lead to it. It runs from the root down, so it
    // starts with L39, the last assembly made, and ends with the part. The instances were built
    // without a name and appear as a placeholder between the assemblies.
    EXPECT_EQ(TCollection_AsciiString(parts[0].second).ToCString(),
              std::string("L39/<unnamed>/L38/<unnamed>/L37/<unnamed>/L36/<unnamed>/L35/<unnamed>/L34/<unnamed>/L33/"
                          "<unnamed>/L32/<unnamed>/L31/<unnamed>/L30/<unnamed>/L29/<unnamed>/L28/<unnamed>/L27/"
                          "<unnamed>/L26/<unnamed>/L25/<unnamed>/L24/<unnamed>/L23/<unnamed>/L22/<unnamed>/L21/"
                          "<unnamed>/L20/<unnamed>/L19/<unnamed>/L18/<unnamed>/L17/<unnamed>/L16/<unnamed>/L15/"
                          "<unnamed>/L14/<unnamed>/L13/<unnamed>/L12/<unnamed>/L11/<unnamed>/L10/<unnamed>/L9/"
                          "<unnamed>/L8/<unnamed>/L7/<unnamed>/L6/<unnamed>/L5/<unnamed>/L4/<unnamed>/L3/<unnamed>/"
                          "L2/<unnamed>/L1/<unnamed>/L0/<unnamed>/Leaf"));

    RepresentationCounter counter;
    ModelData_RepresentationVisitorApplier::Apply(model, ModelData_SceneGraphElementFilter(), counter, nullptr, true,
                                                  Base_ProgressStatus());
    EXPECT_EQ(counter.calls, 1);

    // Two instances that place each other, beside the part: a walk that enters everything each time
    // never ends, these do.
    ModelData_Instance there(part);
    ModelData_Instance back(there);
    // Replaces the reference to the part given at construction and closes the loop. From here on
    // the part is reached through the first root alone, which is why one part is expected below.
    there.SetReference(back);
    ModelData_Model looped;
    looped.AddRoot(part);
    looped.AddRoot(there);
    parts.clear();
    EXPECT_EQ(ModelG_WriterHelper::AccumulateParts(looped, ModelData_SceneGraphElementFilter(), parts, false), 1u);
    ModelData_RepresentationVisitorApplier::Apply(looped, ModelData_SceneGraphElementFilter(), counter, nullptr, true,
                                                  Base_ProgressStatus());
    EXPECT_EQ(counter.calls, 2);
    there.SetReference(ModelData_SceneGraphElement()); // a loop of handles would never be released
}
