/*
 * Fills the name tables of a driver context by hand, without parsing any bytes, and lets
 * EntityVisitor turn the names held by references into pointers to entities. Each test registers
 * entities, stores references as strings, calls Accept and reads the references back:
 * U3DSchema_RefTarget gives the entity of a resolved one, U3DSchema_RefName the name of one that
 * found no match. The tables have to be filled before Accept, because the lookup happens during
 * that call.
 */
#include <EntityVisitor.hxx>
#include <U3DRM_DriverContext.hxx>
#include <U3DSchema_CLODModifier.hxx>

#include <gtest/gtest.h>

#include <memory>

using namespace quelt;
using namespace quelt::internal;
using boost::intrusive_ptr;

namespace {

// Owns the context that the visitor looks names up in. Material and Node enter what they make into
// its tables, whereas Modifier only sets the name, so a test has to put the modifier in a chain or
// visit it directly.
struct Registry
{
    U3DRM_DriverContext context{std::make_shared<U3DBase_Model>(), U3DRM_Decompressor()};

    intrusive_ptr<U3DSchema_MaterialResource> Material(const char* name)
    {
        intrusive_ptr<U3DSchema_MaterialResource> m(new U3DSchema_MaterialResource());
        m->name = name;
        // A name already in the table keeps its first entry, so a second material of that name
        // would be returned but never found by a lookup.
        context.materials.emplace(m->name, m);
        return m;
    }
    intrusive_ptr<U3DSchema_ShadingModifier> Modifier(const char* name)
    {
        intrusive_ptr<U3DSchema_ShadingModifier> m(new U3DSchema_ShadingModifier());
        m->name = name;
        return m;
    }
    intrusive_ptr<U3DSchema_ModelNode> Node(const char* name, const char* resource)
    {
        intrusive_ptr<U3DSchema_ModelNode> n(new U3DSchema_ModelNode());
        n->name = name;
        n->resource = new U3DSchema_ModelResource();
        // Both references carry the same name but are looked up in separate tables, so one can
        // resolve while the other does not.
        n->resource->meshDeclaration = Base_String(resource);
        n->resource->baseMesh = Base_String(resource);
        context.modelNodes.emplace(n->name, n);
        return n;
    }
};

} // namespace

TEST(ReaderReferenceResolution, ShaderMaterialResolvesToTheRegisteredOne)
{
    Registry r;
    auto kept = r.Material("Box010");
    intrusive_ptr<U3DSchema_MaterialResource> later(new U3DSchema_MaterialResource());
    r.context.materials.emplace("Box010", later); // refused: the name is taken

    intrusive_ptr<U3DSchema_LitTextureShader> shader(new U3DSchema_LitTextureShader());
    shader->material = Base_String("Box010");
    intrusive_ptr<U3DSchema_LitTextureShader> unmatched(new U3DSchema_LitTextureShader());
    // Differs from the registered name in case only; names have to match exactly.
    unmatched->material = Base_String("box010");
    EntityVisitor visitor(r.context);
    shader->Accept(visitor);
    unmatched->Accept(visitor);
    EXPECT_EQ(U3DSchema_RefTarget(shader->material), kept.get());
    EXPECT_EQ(*U3DSchema_RefName(unmatched->material), "box010");
}

TEST(ReaderReferenceResolution, ModelNodeTakesTheLastShadingModifierOfItsChains)
{
    Registry r;
    auto node = r.Node("Box01", "Mesh");
    auto first = r.Modifier("S1");
    auto second = r.Modifier("S2");
    // Chains are keyed by the node's name. Of S1, S2 and the CLOD modifier, S2 is taken: a later
    // shading modifier replaces an earlier one, and the CLOD modifier at the end is passed over.
    auto& list = r.context.modifierChains["Box01"];
    list.push_back(first);
    list.push_back(second);
    list.push_back(new U3DSchema_CLODModifier());
    auto lone = r.Node("Lone", "Mesh");
    r.context.modifierChains["Lone"].push_back(new U3DSchema_CLODModifier());

    intrusive_ptr<U3DSchema_CLODMeshDeclaration> declaration(new U3DSchema_CLODMeshDeclaration());
    r.context.meshDeclarations.emplace("Mesh", declaration);

    EntityVisitor visitor(r.context);
    node->Accept(visitor);
    lone->Accept(visitor);
    EXPECT_EQ(U3DSchema_RefTarget(node->resource->shadingModifier), second.get());
    EXPECT_EQ(U3DSchema_RefTarget(node->resource->meshDeclaration), declaration.get());
    // No base mesh of that name: the same name stays unresolved in the other reference.
    EXPECT_EQ(*U3DSchema_RefName(node->resource->baseMesh), "Mesh");
    // With no shading modifier in its chain, the node's reference still holds a name rather than a
    // null target.
    ASSERT_NE(U3DSchema_RefName(lone->resource->shadingModifier), nullptr);
    EXPECT_TRUE(U3DSchema_RefName(lone->resource->shadingModifier)->empty());
}

TEST(ReaderReferenceResolution, EmptyNamesResolveOnlyWhenRegistered)
{
    Registry r;
    intrusive_ptr<U3DSchema_LitTextureShader> shader(new U3DSchema_LitTextureShader());
    intrusive_ptr<U3DSchema_ShadingModifier> modifier = r.Modifier("S");
    modifier->shaders.push_back(Base_String(""));
    modifier->shaders.push_back(Base_String("Named"));
    r.context.litTextureShaders.emplace("Named", shader);
    {
        EntityVisitor visitor(r.context);
        modifier->Accept(visitor);
    }
    EXPECT_TRUE(U3DSchema_RefName(modifier->shaders[0])->empty());
    EXPECT_EQ(U3DSchema_RefTarget(modifier->shaders[1]), shader.get());

    r.context.litTextureShaders.emplace("", shader);
    // In this second walk shaders[1] already holds its target and must keep it; only shaders[0]
    // still holds a name to look up.
    EntityVisitor visitor(r.context);
    modifier->Accept(visitor);
    EXPECT_EQ(U3DSchema_RefTarget(modifier->shaders[0]), shader.get());
}

TEST(ReaderReferenceResolution, ParentsResolveAgainstGroupNodes)
{
    Registry r;
    intrusive_ptr<U3DSchema_GroupNode> world = NewGroupNodeEntity();
    // The lookup goes by the table's key; the test never sets the name of this node itself.
    r.context.groupNodes.emplace("World", world);
    intrusive_ptr<U3DSchema_GroupNode> self = NewGroupNodeEntity();
    self->name = "Self";
    self->parents.push_back(Base_String("World"));
    // Stands between two names that resolve, so a failed lookup must not end the walk over the
    // parents.
    self->parents.push_back(Base_String("Missing"));
    self->parents.push_back(Base_String("Self")); // a cycle is resolved as it stands
    r.context.groupNodes.emplace("Self", self);

    EntityVisitor visitor(r.context);
    self->Accept(visitor);
    EXPECT_EQ(U3DSchema_RefTarget(self->parents[0]), world.get());
    EXPECT_EQ(*U3DSchema_RefName(self->parents[1]), "Missing");
    EXPECT_EQ(U3DSchema_RefTarget(self->parents[2]), self.get());
    self->parents.clear(); // break the cycle so the node can go
}
