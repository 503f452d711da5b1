/*
 * Builds small decoded models in memory, converts them to ModelData and checks the resulting
 * assembly tree. Convert() runs the whole chain: the builder arranges the nodes under a root, the
 * visitor walks them and the converter collects the model. The tests then read instances,
 * transformations, names, appearances and representations, or flatten the tree to text with
 * Outline. Because children follow the bind order, the order of the list given to Bound() decides
 * which instance has which index.
 */
#include <TestEntities.hxx>

#include <U3DModelG_PolyRepresentationProvider.hxx>
#include <U3DModelG_ProductStructureConverter.hxx>
#include <U3DModelG_ProductStructureVisitorWithConverter.hxx>
#include <U3DModelG_StructuredModel.hxx>
#include <U3DModelG_StructuredModelBuilder.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace quelt;
using namespace quelt::internal;
using namespace quelt::testing;

namespace {

// What the reader's Transfer does: build, convert from the root, hand out the converted model.
ModelData_Model Convert(const U3DBase_Model& decoded, double lengthScale = 1.0)
{
    const auto structured = U3DModelG_StructuredModelBuilder::Build(decoded);
    // The scale belongs to the converter, which also holds the result, so Model() is read only
    // after Accept() has finished the walk.
    U3DModelG_ProductStructureConverter converter(lengthScale);
    U3DModelG_ProductStructureVisitorWithConverter visitor(converter, structured);
    structured->Accept(visitor);
    return converter.Model();
}

// Binds the entities in the order listed. Tests that index Instances() or compare outlines depend
// on that order.
std::shared_ptr<U3DBase_Model> Bound(std::initializer_list<boost::intrusive_ptr<U3DSchema_BaseEntity>> entities)
{
    auto model = std::make_shared<U3DBase_Model>();
    for (const auto& entity : entities) {
        model->Bind(entity);
    }
    return model;
}

// Checks what holds for each conversion here: one root, an assembly named "unnamed", with the
// file's top nodes as its instances.
ModelData_Assembly SingleRoot(const ModelData_Model& model)
{
    EXPECT_EQ(model.NumberOfRoots(), 1u);
    const ModelData_Assembly root = ModelData_Assembly::Cast(model.Roots().at(0));
    EXPECT_EQ(root.Name(), Base_UTF16String("unnamed"));
    return root;
}

// Instance names with the names of what they place, one line per instance, depth first.
class Outline : public ModelData_Model::ElementVisitor
{
public:
    std::vector<std::string> lines;
    bool VisitEnter(const ModelData_Instance& i) override
    {
        // One space of indent per level, so group S placed under A gives " S:S" and a part P in it
        // "  P:P".
        lines.push_back(std::string(depth, ' ') + i.Name().ToUTF8() + ":" + i.Reference().Name().ToUTF8());
        // VisitLeave undoes this, which keeps siblings at the same indent.
        ++depth;
        return depth < 50; // a cycle would show up as a runaway outline
    }
    void VisitLeave(const ModelData_Instance&) override { --depth; }

private:
    std::size_t depth = 0;
};

std::vector<std::string> OutlineOf(const ModelData_Model& model)
{
    Outline outline;
    model.Accept(outline);
    return outline.lines;
}

// Compares with a tolerance because the values may have gone through a length scale. The ASSERT
// inside ends this helper only; the calling test goes on.
void ExpectTranslation(const ModelData_Instance& instance, double x, double y, double z)
{
    ASSERT_TRUE(instance.HasTransformation());
    double tx, ty, tz;
    instance.Transformation().TranslationPart(tx, ty, tz);
    EXPECT_NEAR(tx, x, 1e-9);
    EXPECT_NEAR(ty, y, 1e-9);
    EXPECT_NEAR(tz, z, 1e-9);
}

} // namespace

TEST(U3DModelG_ProductStructureConverter, AFileWithoutNodesGivesTheEmptyAssemblyUnnamed)
{
    const ModelData_Model model = Convert(U3DBase_Model());
    EXPECT_EQ(SingleRoot(model).NumberOfInstances(), 0u);
    // The name "unnamed" belongs to the root assembly; the model itself stays without a name.
    EXPECT_TRUE(model.Name().IsEmpty());
}

TEST(U3DModelG_ProductStructureConverter, PlacesNodesWithTheirMatricesAndScalesOnlyTheTranslation)
{
    auto a = Group("A");
    Matrix m = Translation(1000, 0, -2000);
    // The first column becomes (0, 1, 0) and the second (-1, 0, 0), so x turns into y. Elements 12
    // to 14 keep the translation.
    m[0] = 0; m[1] = 1; m[4] = -1; m[5] = 0; // a quarter turn about z, column by column
    // The empty parent name stands for the world, which puts A directly under the root with this
    // matrix.
    AddNamedParent(*a, "", m);
    auto part = ModelNode("P");
    AddParent(*part, a, Translation(0, 500, 0));
    auto loose = ModelNode("loose"); // no parent entry: identity under the root
    const ModelData_Model model = Convert(*Bound({a, part, loose}), 0.001);

    const ModelData_Assembly root = SingleRoot(model);
    ASSERT_EQ(root.NumberOfInstances(), 2u);
    const ModelData_Instance ia = root.Instances()[0];
    EXPECT_EQ(ia.Name(), Base_UTF16String("A")) << "an instance is named after the node it places";
    // With the scale 0.001, 1000 becomes 1 and -2000 becomes -2. The rotation below must come out
    // unscaled.
    ExpectTranslation(ia, 1, 0, -2);
    double r[9];
    ia.Transformation().RotationPart(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]);
    // RotationPart hands out the values row by row, while the matrix above is stored by columns:
    // m[1] = 1 shows up as r[3] and m[4] = -1 as r[1].
    const double expected[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    for (int k = 0; k < 9; ++k) {
        EXPECT_NEAR(r[k], expected[k], 1e-9) << k;
    }
    const ModelData_Assembly assemblyA = ModelData_Assembly::Cast(ia.Reference());
    ASSERT_EQ(assemblyA.NumberOfInstances(), 1u) << "the part hangs under A and not under unnamed";
    // The matrix is relative to the parent: 500 scaled gives 0.5 along y, without A's turn or
    // offset mixed in.
    ExpectTranslation(assemblyA.Instances()[0], 0, 0.5, 0);
    EXPECT_EQ(assemblyA.Instances()[0].Reference().Name(), Base_UTF16String("P"));

    const ModelData_Instance il = root.Instances()[1];
    ExpectTranslation(il, 0, 0, 0);
    il.Transformation().RotationPart(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]);
    // The diagonal of a rotation matrix adds up to 3 only when there is no turn.
    EXPECT_EQ(r[0] + r[4] + r[8], 3.0) << "identity";
}

TEST(U3DModelG_ProductStructureConverter, NamesPartsUpToTheirFirstZeroByteAndKeepsOtherNamesWhole)
{
    auto a = Group("");
    // The explicit length keeps the zero byte and what follows it; a plain literal would be cut at
    // the zero.
    a->name = Base_String("G\0x", 3);
    auto part = ModelNode("");
    part->name = Base_String("P\0tail", 6);
    AddParent(*part, a);
    auto twin = Group("G"); // two groups of one name make two assemblies
    auto twin2 = Group("G");
    const ModelData_Model model = Convert(*Bound({a, part, twin, twin2}));
    const ModelData_Assembly root = SingleRoot(model);
    ASSERT_EQ(root.NumberOfInstances(), 3u);
    EXPECT_EQ(root.Instances()[0].Name().Length(), 3u);
    const ModelData_Assembly g = ModelData_Assembly::Cast(root.Instances()[0].Reference());
    EXPECT_EQ(g.Name().Length(), 3u);
    // The same node name gives two results: the part is cut to "P", while the instance that places
    // it keeps all 6 characters.
    EXPECT_EQ(g.Instances()[0].Reference().Name(), Base_UTF16String("P"));
    EXPECT_EQ(g.Instances()[0].Name().Length(), 6u);
    // Assemblies are told apart by their node, not by their name.
    EXPECT_NE(root.Instances()[1].Reference(), root.Instances()[2].Reference());
}

TEST(U3DModelG_ProductStructureConverter, AppearanceComesFromTheFirstResolvedShader)
{
    auto first = Material("M", 0.3f);
    auto sameName = Material("M", 0.9f);
    auto other = Material("N", 0.4f);
    auto p1 = ModelNode("p1"); // unresolved, S1 (M), S2 (N): M
    Shade(*p1, {Shader(first), Shader(other)});
    // The first resolved shader decides even when it has no material: the search does not go on to
    // the second shader and its N.
    auto p2 = ModelNode("p2"); // S1 without material, S2 (N): none
    Shade(*p2, {Shader(nullptr), Shader(other)});
    auto p3 = ModelNode("p3"); // a second material named M: the values of the first
    Shade(*p3, {Shader(sameName)});
    auto p4 = ModelNode("p4"); // no shading modifier
    // p1 is bound before p3, so the material named M is first met with diffuse 0.3, and p3's 0.9
    // is not used.
    const ModelData_Model model = Convert(*Bound({p1, p2, p3, p4}));
    const ModelData_Assembly root = SingleRoot(model);
    ASSERT_EQ(root.NumberOfInstances(), 4u);

    // Keyed by instance name, so that the checks below read by part and not by position.
    std::map<std::string, ModelData_Appearance> appearances;
    for (const ModelData_Instance& instance : root.Instances()) {
        appearances[instance.Name().ToUTF8()] = instance.Reference().Appearance();
    }
    ModelData_MaterialObject m1, m3;
    ASSERT_TRUE(appearances["p1"].Material(m1));
    EXPECT_FLOAT_EQ(m1.DiffuseColor().Value(0), 0.3f);
    for (const ModelData_Color& c : {m1.AmbientColor(), m1.DiffuseColor(), m1.SpecularColor(), m1.EmissionColor()}) {
        EXPECT_EQ(c.Value(3), 0.25f) << "opacity is every colour's fourth value";
    }
    EXPECT_EQ(m1.AmbientColor(), ModelData_Color(0.1f, 0.2f, 0.3f, 0.25f));
    EXPECT_EQ(m1.SpecularColor(), ModelData_Color(0.7f, 0.8f, 0.9f, 0.25f));
    EXPECT_EQ(m1.EmissionColor(), ModelData_Color(0.01f, 0.02f, 0.03f, 0.25f));
    EXPECT_EQ(m1.Shininess(), 50.0f);
    EXPECT_TRUE(appearances["p2"].IsNull());
    ASSERT_TRUE(appearances["p3"].Material(m3));
    EXPECT_TRUE(m3 == m1) << "materials are cached by name: the first one's values";
    // The two appearances hold equal materials, yet compare as different because each part has an
    // object of its own.
    EXPECT_NE(appearances["p3"], appearances["p1"]) << "each part still gets its own appearance";
    EXPECT_TRUE(appearances["p4"].IsNull());
}

// A node placed several times keeps the appearance of its material on every placement; one without a
// material gets none on any.
TEST(U3DModelG_ProductStructureConverter, ANodePlacedSeveralTimesKeepsTheAppearanceOfItsMaterial)
{
    auto a = Group("A");
    auto b = Group("B");
    AddNamedParent(*a, "");
    AddNamedParent(*b, "");
    auto shaded = ModelNode("shaded");
    Shade(*shaded, {Shader(Material("M", 0.3f))});
    auto plain = ModelNode("plain");
    Shade(*plain, {Shader(nullptr)});
    // Both nodes get three parent entries, two of them in A, which covers repeats within one group
    // as well as across groups.
    for (auto* node : {shaded.get(), plain.get()}) {
        AddParent(*node, a, Translation(1, 0, 0));
        AddParent(*node, b, Translation(2, 0, 0));
        AddParent(*node, a, Translation(3, 0, 0));
    }
    const ModelData_Model model = Convert(*Bound({a, b, shaded, plain}));
    std::size_t placements = 0;
    for (const ModelData_Instance& group : SingleRoot(model).Instances()) {
        for (const ModelData_Instance& instance : ModelData_Assembly::Cast(group.Reference()).Instances()) {
            ++placements;
            // The appearance is read from the part behind each instance, so a later placement must
            // not lose or replace what the first one set.
            const ModelData_Appearance appearance = instance.Reference().Appearance();
            ModelData_MaterialObject material;
            if (instance.Name().ToUTF8() == "plain") {
                EXPECT_TRUE(appearance.IsNull());
                continue;
            }
            ASSERT_TRUE(appearance.Material(material));
            EXPECT_FLOAT_EQ(material.DiffuseColor().Value(0), 0.3f);
        }
    }
    // Two nodes times three entries. The count also proves that the loops above really reached the
    // checks.
    EXPECT_EQ(placements, 6u);
}

TEST(U3DModelG_ProductStructureConverter, GivesARepresentationOnlyForAResolvedBaseMesh)
{
    auto withMesh = ModelNode("with");
    // Here the reference holds the mesh itself, below only a name. The name matches the mesh of
    // the other node, but the conversion does not look it up.
    withMesh->resource->baseMesh = BaseMesh("mesh");
    auto withoutMesh = ModelNode("without");
    withoutMesh->resource->baseMesh = Base_String("mesh");
    Shade(*withoutMesh, {Shader(Material("M", 1))});
    const ModelData_Model model = Convert(*Bound({withMesh, withoutMesh}), 2.5);
    const ModelData_Assembly root = SingleRoot(model);
    ASSERT_EQ(root.NumberOfInstances(), 2u);

    const ModelData_Part with = ModelData_Part::Cast(root.Instances()[0].Reference());
    ASSERT_EQ(with.NumberOfRepresentations(), 1u);
    const ModelData_PolyRepresentation representation = with.Representations()[0];
    // The provider is queued and has not run; calling Get() first would already have consumed it.
    EXPECT_EQ(representation.NumberOfPendingProviders(), 1u) << "the mesh is built on demand";

    const ModelData_Part without = ModelData_Part::Cast(root.Instances()[1].Reference());
    EXPECT_EQ(without.NumberOfRepresentations(), 0u);
    // The appearance does not depend on the mesh: a part without a representation still gets its
    // material.
    EXPECT_FALSE(without.Appearance().IsNull());
}

TEST(U3DModelG_ProductStructureConverter, ANodeUnderTwoParentsIsPlacedOncePerParentEntry)
{
    auto a = Group("A");
    auto b = Group("B");
    auto shared = Group("S");
    auto part = ModelNode("P");
    AddNamedParent(*a, "");
    AddNamedParent(*b, "");
    // S has three parent entries, two of them naming A, and each has its own matrix.
    AddParent(*shared, a, Translation(1, 0, 0));
    AddParent(*shared, b, Translation(2, 0, 0));
    AddParent(*shared, a, Translation(3, 0, 0));
    AddParent(*part, shared);
    const ModelData_Model model = Convert(*Bound({a, b, shared, part}));
    // P was added to S once, yet it is listed three times, since each placement of S shows the
    // same assembly again.
    const std::vector<std::string> expected = {"A:A", " S:S", "  P:P", " S:S", "  P:P", "B:B", " S:S", "  P:P"};
    EXPECT_EQ(OutlineOf(model), expected);
    const ModelData_Assembly assemblyA = ModelData_Assembly::Cast(SingleRoot(model).Instances()[0].Reference());
    // A's two placements take the first and third matrix of S, in entry order; the second belongs
    // to B.
    ExpectTranslation(assemblyA.Instances()[0], 1, 0, 0);
    ExpectTranslation(assemblyA.Instances()[1], 3, 0, 0);
    EXPECT_EQ(assemblyA.Instances()[0].Reference(), assemblyA.Instances()[1].Reference()) << "one assembly for S";
}

TEST(U3DModelG_ProductStructureConverter, ParentCyclesEndTheWalkAndLeaveNoCycleInTheModel)
{
    // X and P name each other as parents, each also hangs under a group reached from the root:
    // R holds X, Q holds P. Entering X from P and P from X must not close a loop.
    auto r = Group("R");
    auto q = Group("Q");
    auto x = Group("X");
    auto p = Group("P");
    auto self = Group("self");
    auto island1 = Group("island1"); // a cycle the root never reaches
    auto island2 = Group("island2");
    // The empty parent name puts R and Q directly under the root, which gives the walk two
    // separate ways into the cycle of X and P.
    AddNamedParent(*r, "");
    AddNamedParent(*q, "");
    AddParent(*x, p);
    AddParent(*x, r);
    AddParent(*p, x);
    AddParent(*p, q);
    AddParent(*self, self);
    AddParent(*self, r);
    // Each island has a parent that resolved, so neither is hung under the root as an orphan would
    // be.
    AddParent(*island1, island2);
    AddParent(*island2, island1);
    const ModelData_Model model = Convert(*Bound({r, q, x, p, self, island1, island2}));

    // From the root: R, X, P, whose child X is on the path and is not entered; self, which is its own
    // parent (not entered again); then Q and P, met a second time: placed under Q, not walked again.
    // The islands are never reached.
    const std::vector<std::string> expected = {"R:R", " X:X", "  P:P", " self:self", "Q:Q", " P:P"};
    // P has no child line under Q either: its assembly was filled on the first visit, when X was
    // skipped, and is reused as it is.
    EXPECT_EQ(OutlineOf(model), expected);
}
