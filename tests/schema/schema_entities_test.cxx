/*
 * Checks who keeps schema entities alive and what a fresh one holds. Handles count references on
 * the entity itself, a model adds one count for each Bind, and an entity reference holds either a
 * name or a handle. Destruction is seen through derived probe types whose destructors increment an
 * int in the test body. That int is declared before the model and the handles, since the
 * destructors still write to it while these go.
 */
#include <U3DBase_Model.hxx>
#include <U3DSchema_BaseEntity.hxx>
#include <U3DSchema_CLODMeshDeclaration.hxx>
#include <U3DSchema_GroupNode.hxx>
#include <U3DSchema_LitTextureShader.hxx>
#include <U3DSchema_MaterialResource.hxx>
#include <U3DSchema_ModelNode.hxx>
#include <U3DSchema_ModifierChain.hxx>
#include <U3DSchema_ShadingDescription.hxx>

#include <U3DBase_EntityVisitor.hxx>

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

using namespace quelt::internal;
using boost::intrusive_ptr;
using quelt::Base_String;

namespace {

// Counts its destructions so that tests can see when the last handle goes.
class ProbeEntity : public U3DSchema_BaseEntity
{
public:
    explicit ProbeEntity(int& destroyed) : myDestroyed(destroyed) {}
    ~ProbeEntity() override { ++myDestroyed; }
    void Accept(U3DBase_EntityVisitor& visitor) override { visitor.VisitEnter(*this); }

private:
    // Held by reference, so the counter must outlive the last handle to the probe, including those
    // a model holds.
    int& myDestroyed;
};

} // namespace

TEST(SchemaEntities, NewGroupNodeIsEmptyAndHeldByOneHandle)
{
    intrusive_ptr<U3DSchema_GroupNode> node = NewGroupNodeEntity();
    // Fatal on failure, because the lines below dereference the handle.
    ASSERT_TRUE(node);
    // One count means that the factory keeps no handle of its own.
    EXPECT_EQ(node->RefCount(), 1u);
    EXPECT_TRUE(node->name.empty());
    EXPECT_EQ(node->parentCount, 0);
    EXPECT_TRUE(node->parents.empty());
    EXPECT_TRUE(node->parentTransforms.empty());
}

TEST(SchemaEntities, NewEntitiesAreZeroInitialised)
{
    intrusive_ptr<U3DSchema_ModelNode> node(new U3DSchema_ModelNode());
    EXPECT_TRUE(node->name.empty());
    EXPECT_EQ(node->parentCount, 0);
    EXPECT_FALSE(node->resource);
    EXPECT_EQ(node->visibility, 0u);

    intrusive_ptr<U3DSchema_LitTextureShader> shader(new U3DSchema_LitTextureShader());
    EXPECT_EQ(shader->alphaTestReference, 0.0f);
    EXPECT_FALSE(shader->textureInfo);
    // A fresh reference already holds a name, though an empty one, and not a null handle.
    ASSERT_NE(U3DSchema_RefName(shader->material), nullptr);
    EXPECT_TRUE(U3DSchema_RefName(shader->material)->empty());

    intrusive_ptr<U3DSchema_MaterialResource> material(new U3DSchema_MaterialResource());
    for (float v : material->diffuse) {
        EXPECT_EQ(v, 0.0f);
    }
    intrusive_ptr<U3DSchema_ShadingDescription> shading(new U3DSchema_ShadingDescription());
    // The optional keeps "not set" apart from a value that happens to be zero or empty.
    EXPECT_FALSE(shading->textureCoordDimensions.has_value());

    intrusive_ptr<U3DSchema_ModifierChain> chain(new U3DSchema_ModifierChain());
    EXPECT_TRUE(chain->boundingSphere.empty());
    EXPECT_TRUE(chain->boundingBox.empty());
}

TEST(SchemaEntities, EntitiesCanBeNeitherCopiedNorAssigned)
{
    static_assert(!std::is_copy_constructible<U3DSchema_GroupNode>::value, "entities are not copyable");
    static_assert(!std::is_copy_assignable<U3DSchema_MaterialResource>::value, "entities are not assignable");
    static_assert(std::is_abstract<U3DSchema_BaseEntity>::value, "the base entity is abstract");
    // The checks above are made when the test is compiled, so nothing is left to verify at run
    // time.
    SUCCEED();
}

TEST(SchemaEntities, ModelKeepsBoundEntitiesAliveInBindOrder)
{
    int destroyed = 0;
    auto model = std::make_shared<U3DBase_Model>();
    {
        intrusive_ptr<U3DSchema_BaseEntity> a(new ProbeEntity(destroyed));
        intrusive_ptr<U3DSchema_BaseEntity> b(new ProbeEntity(destroyed));
        model->Bind(a);
        model->Bind(b);
        // Binding an entity again appends another entry, so two entities give three entries.
        model->Bind(a);
        ASSERT_EQ(model->entities.size(), 3u);
        EXPECT_EQ(model->entities[0], a);
        EXPECT_EQ(model->entities[1], b);
        EXPECT_EQ(model->entities[2], a);
        // The local handle plus entries 0 and 2 make three.
        EXPECT_EQ(a->RefCount(), 3u);
    }
    EXPECT_EQ(destroyed, 0);
    // The local handle went with the scope: 3 - 1 = 2.
    EXPECT_EQ(model->entities[0]->RefCount(), 2u);
    model.reset();
    // Three entries but two objects: the probe bound twice is destroyed once, with its last entry.
    EXPECT_EQ(destroyed, 2);
}

TEST(SchemaEntities, ReferenceResolvesOnlyThroughItsHandle)
{
    intrusive_ptr<U3DSchema_MaterialResource> material(new U3DSchema_MaterialResource());
    U3DSchema_EntityRef<U3DSchema_MaterialResource> reference;
    EXPECT_EQ(U3DSchema_RefTarget(reference), nullptr);

    reference = Base_String("Box010");
    // Holding a name does not look up an entity, so there is still no target.
    EXPECT_EQ(U3DSchema_RefTarget(reference), nullptr);
    ASSERT_NE(U3DSchema_RefName(reference), nullptr);
    EXPECT_EQ(*U3DSchema_RefName(reference), "Box010");

    // The handle replaces the name, which can no longer be read afterwards.
    reference = material;
    EXPECT_EQ(U3DSchema_RefTarget(reference), material.get());
    EXPECT_EQ(U3DSchema_RefName(reference), nullptr);
    EXPECT_EQ(material->RefCount(), 2u);
}

TEST(SchemaEntities, ParentCyclesDoNotOutliveTheModel)
{
    struct ProbeGroup : U3DSchema_GroupNode
    {
        explicit ProbeGroup(int& destroyed) : myDestroyed(destroyed) {}
        ~ProbeGroup() override { ++myDestroyed; }
        int& myDestroyed;
    };
    int destroyed = 0;
    {
        // Declared before the handles, so it is destroyed after them; by then only the model and
        // the parent links hold the groups.
        U3DBase_Model model;
        intrusive_ptr<U3DSchema_GroupNode> self(new ProbeGroup(destroyed));
        intrusive_ptr<U3DSchema_GroupNode> a(new ProbeGroup(destroyed));
        intrusive_ptr<U3DSchema_GroupNode> b(new ProbeGroup(destroyed));
        // A group that is its own parent, then two that are each other's: counting alone would
        // never bring these to zero.
        self->parents.push_back(self);
        a->parents.push_back(b);
        b->parents.push_back(a);
        model.Bind(self);
        model.Bind(a);
        model.Bind(b);
    }
    // All three go only if the parent links are cut when the model is destroyed.
    EXPECT_EQ(destroyed, 3);
}
