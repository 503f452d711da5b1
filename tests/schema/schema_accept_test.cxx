/*
 * Walks schema entities with visitors and checks which are visited, in what order and through
 * which VisitEnter overload. Accept presents an entity to the visitor and goes on to the entities
 * it owns only if the answer is true; null children are skipped, and entities held through
 * references are not entered. TestRecordingVisitor gives the answer it was constructed with and
 * logs type, address and a general flag for each visit. That flag tells the overload for
 * U3DSchema_BaseEntity from one for the entity's own type.
 */
#include <TestRecordingVisitor.hxx>

#include <U3DBase_VoidEntityVisitor.hxx>
#include <U3DSchema_CLODBaseMeshContinuation.hxx>
#include <U3DSchema_CLODMeshDeclaration.hxx>
#include <U3DSchema_CLODModifier.hxx>
#include <U3DSchema_GroupNode.hxx>
#include <U3DSchema_LightNode.hxx>
#include <U3DSchema_LitTextureShader.hxx>
#include <U3DSchema_MaterialResource.hxx>
#include <U3DSchema_ModelNode.hxx>
#include <U3DSchema_ModifierChain.hxx>
#include <U3DSchema_PointSetDeclaration.hxx>
#include <U3DSchema_ShadingModifier.hxx>
#include <U3DSchema_TextureDeclaration.hxx>
#include <U3DSchema_ViewNode.hxx>
#include <U3DSchema_ViewResource.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <typeindex>
#include <vector>

using namespace quelt::internal;
using quelt::testing::TestRecordingVisitor;
using boost::intrusive_ptr;

namespace {

// Builds a tree of 11 entities: the mesh, its description, its data, and two faces with three
// corners each.
intrusive_ptr<U3DSchema_CLODBaseMeshContinuation> MeshWithTwoFaces()
{
    intrusive_ptr<U3DSchema_CLODBaseMeshContinuation> mesh(new U3DSchema_CLODBaseMeshContinuation());
    mesh->description = new U3DSchema_BaseMeshDescription();
    mesh->data = new U3DSchema_BaseMeshData();
    for (int f = 0; f < 2; ++f) {
        intrusive_ptr<U3DSchema_BaseFace> face(new U3DSchema_BaseFace());
        for (int c = 0; c < 3; ++c) {
            face->corners.push_back(new U3DSchema_BaseCornerInfo());
        }
        mesh->data->faces.push_back(face);
    }
    return mesh;
}

// Fills the child records at both levels. Only the shading description is optional, which leaves
// one null child in the middle of the walk when withShading is false.
intrusive_ptr<U3DSchema_CLODMeshDeclaration> FilledDeclaration(bool withShading)
{
    intrusive_ptr<U3DSchema_CLODMeshDeclaration> decl(new U3DSchema_CLODMeshDeclaration());
    decl->maxMeshDescription = new U3DSchema_MaxMeshDescription();
    if (withShading) {
        decl->maxMeshDescription->shadingDescription = new U3DSchema_ShadingDescription();
    }
    decl->clodDescription = new U3DSchema_CLODDescription();
    decl->resourceDescription = new U3DSchema_ResourceDescription();
    decl->resourceDescription->qualityFactors = new U3DSchema_QualityFactors();
    decl->resourceDescription->inverseQuantization = new U3DSchema_InverseQuantization();
    decl->resourceDescription->resourceParameters = new U3DSchema_ResourceParameters();
    decl->skeletonDescription = new U3DSchema_SkeletonDescription();
    return decl;
}

// Reduces the log to types, so that a whole walk can be compared with one expected list. Which
// object was visited has to be checked separately through the entity addresses.
std::vector<std::type_index> Types(const TestRecordingVisitor& visitor)
{
    std::vector<std::type_index> types;
    for (const auto& visit : visitor.visits) {
        types.push_back(visit.type);
    }
    return types;
}

// Wraps the type in std::type_index because std::type_info can be neither copied nor stored in a
// vector.
template <typename T>
std::type_index T_()
{
    return std::type_index(typeid(T));
}

} // namespace

TEST(SchemaAccept, BaseMeshContinuationVisitsDepthFirstInChildOrder)
{
    auto mesh = MeshWithTwoFaces();
    TestRecordingVisitor visitor(true);
    mesh->Accept(visitor);

    std::vector<std::type_index> expected = {T_<U3DSchema_CLODBaseMeshContinuation>(),
                                             T_<U3DSchema_BaseMeshDescription>(), T_<U3DSchema_BaseMeshData>()};
    for (int f = 0; f < 2; ++f) {
        expected.push_back(T_<U3DSchema_BaseFace>());
        expected.insert(expected.end(), 3, T_<U3DSchema_BaseCornerInfo>());
    }
    EXPECT_EQ(Types(visitor), expected);
    EXPECT_FALSE(visitor.visits[0].general);
    // Types alone cannot tell the two faces apart, so addresses are compared. Mesh, description
    // and data take indices 0 to 2, the first face 3 and its corners 4 to 6, which puts the second
    // face at 7 and its first corner at 8.
    EXPECT_EQ(visitor.visits[3].entity, mesh->data->faces[0].get());
    EXPECT_EQ(visitor.visits[7].entity, mesh->data->faces[1].get());
    EXPECT_EQ(visitor.visits[8].entity, mesh->data->faces[1]->corners[0].get());
}

TEST(SchemaAccept, MeshDeclarationVisitsItsRecordsAndSkipsNullChildren)
{
    // Gives 9 visits with the shading description and 8 without. The records behind the null child
    // must still be visited.
    for (bool withShading : {true, false}) {
        auto decl = FilledDeclaration(withShading);
        TestRecordingVisitor visitor(true);
        decl->Accept(visitor);

        std::vector<std::type_index> expected = {T_<U3DSchema_CLODMeshDeclaration>(),
                                                 T_<U3DSchema_MaxMeshDescription>()};
        if (withShading) {
            expected.push_back(T_<U3DSchema_ShadingDescription>());
        }
        // The quality factors, inverse quantization and resource parameters belong to the resource
        // description, so they come before its sibling, the skeleton description.
        for (auto t : {T_<U3DSchema_CLODDescription>(), T_<U3DSchema_ResourceDescription>(),
                       T_<U3DSchema_QualityFactors>(), T_<U3DSchema_InverseQuantization>(),
                       T_<U3DSchema_ResourceParameters>(), T_<U3DSchema_SkeletonDescription>()}) {
            expected.push_back(t);
        }
        EXPECT_EQ(Types(visitor), expected) << withShading;
        for (const auto& visit : visitor.visits) {
            EXPECT_TRUE(visit.general);
        }
    }
}

TEST(SchemaAccept, ModelNodeVisitsItsResourceOnlyWhenAnsweredTrue)
{
    intrusive_ptr<U3DSchema_ModelNode> node(new U3DSchema_ModelNode());
    node->resource = new U3DSchema_ModelResource();

    // Answers false, which must keep the walk from reaching the resource even though it is set.
    TestRecordingVisitor refusing(false);
    node->Accept(refusing);
    ASSERT_EQ(refusing.visits.size(), 1u);
    EXPECT_EQ(refusing.visits[0].type, T_<U3DSchema_ModelNode>());
    EXPECT_FALSE(refusing.visits[0].general);

    TestRecordingVisitor accepting(true);
    node->Accept(accepting);
    ASSERT_EQ(accepting.visits.size(), 2u);
    EXPECT_EQ(accepting.visits[1].entity, node->resource.get());
    EXPECT_TRUE(accepting.visits[1].general);
}

TEST(SchemaAccept, ReferencesAreNeverFollowed)
{
    intrusive_ptr<U3DSchema_MaterialResource> material(new U3DSchema_MaterialResource());
    intrusive_ptr<U3DSchema_LitTextureShader> shader(new U3DSchema_LitTextureShader());
    // Stores the entity itself instead of a name, so the reference is already resolved and there
    // is something that could wrongly be followed.
    shader->material = material;
    shader->textureInfo = new U3DSchema_TextureInfo();
    intrusive_ptr<U3DSchema_ShadingModifier> modifier(new U3DSchema_ShadingModifier());
    modifier->shaders.push_back(shader);
    intrusive_ptr<U3DSchema_GroupNode> group = NewGroupNodeEntity();
    group->parents.push_back(NewGroupNodeEntity());

    // One visitor logs all three walks in a row. The shader appears once, from its own Accept and
    // not through the modifier; the material and the parent group do not appear. The texture info
    // does, because the shader owns it.
    TestRecordingVisitor visitor(true);
    modifier->Accept(visitor);
    shader->Accept(visitor);
    group->Accept(visitor);
    EXPECT_EQ(Types(visitor), (std::vector<std::type_index>{T_<U3DSchema_ShadingModifier>(),
                                                            T_<U3DSchema_LitTextureShader>(),
                                                            T_<U3DSchema_TextureInfo>(),
                                                            T_<U3DSchema_GroupNode>()}));
}

// Each kind reaches its own overload or the general one, exactly once, under the void visitor.
TEST(SchemaAccept, VoidVisitorGetsExactlyOneVisitPerEntity)
{
    // Counts the visits that arrive through the general overload and otherwise answers as the void
    // visitor does.
    struct CountingVoidVisitor : U3DBase_VoidEntityVisitor<0>
    {
        int general = 0;
        // Passes the call on after counting, so the base class still decides whether children are
        // entered. Declaring this overload hides the other VisitEnter overloads of the base, and
        // the using declaration brings them back into scope.
        bool VisitEnter(U3DSchema_BaseEntity& e) override
        {
            ++general;
            return U3DBase_VoidEntityVisitor<0>::VisitEnter(e);
        }
        using U3DBase_VoidEntityVisitor<0>::VisitEnter;
    };
    struct Case
    {
        // The common return type lets makers return a raw new pointer or an intrusive_ptr to a
        // derived type; both convert to a counted pointer to the base.
        std::function<intrusive_ptr<U3DSchema_BaseEntity>()> make;
        // True for kinds that have no overload of their own and so arrive as U3DSchema_BaseEntity.
        bool general;
    };
    const Case cases[] = {
        {[] { return MeshWithTwoFaces(); }, false},
        {[] { return FilledDeclaration(true); }, true},
        {[] { return NewGroupNodeEntity(); }, false},
        {[] {
             intrusive_ptr<U3DSchema_ModelNode> n(new U3DSchema_ModelNode());
             n->resource = new U3DSchema_ModelResource();
             return n;
         },
         false},
        {[] { return new U3DSchema_ShadingModifier(); }, false},
        {[] { return new U3DSchema_LitTextureShader(); }, false},
        {[] { return new U3DSchema_ModifierChain(); }, true},
        {[] { return new U3DSchema_ViewNode(); }, true},
        {[] {
             intrusive_ptr<U3DSchema_ViewResource> v(new U3DSchema_ViewResource());
             v->passes.push_back(new U3DSchema_RenderInfo());
             return v;
         },
         true},
    };
    for (const Case& c : cases) {
        CountingVoidVisitor visitor;
        auto entity = c.make();
        entity->Accept(visitor);
        // Entering children would change the count: the resource of a model node is a general
        // visit, so that case would give 1 instead of 0, and the filled declaration would give 9
        // instead of 1.
        EXPECT_EQ(visitor.general, c.general ? 1 : 0) << typeid(*entity).name();
    }
}

TEST(SchemaAccept, UnfilledEntitiesVisitOnlyThemselves)
{
    // Entities straight from their constructors, with no children set. Even a visitor that answers
    // true must then get a single visit.
    const std::function<intrusive_ptr<U3DSchema_BaseEntity>()> makers[] = {
        [] { return new U3DSchema_ViewNode(); },
        [] { return new U3DSchema_LightNode(); },
        [] { return new U3DSchema_PointSetDeclaration(); },
        [] { return new U3DSchema_CLODModifier(); },
        [] { return new U3DSchema_TextureDeclaration(); },
    };
    for (const auto& make : makers) {
        auto entity = make();
        TestRecordingVisitor visitor(true);
        entity->Accept(visitor);
        ASSERT_EQ(visitor.visits.size(), 1u);
        EXPECT_TRUE(visitor.visits[0].general);
        // The visitor is still alive here, so a count of 1 shows that neither the walk nor the log
        // holds on to the entity.
        EXPECT_EQ(entity->RefCount(), 1u);
    }
}
