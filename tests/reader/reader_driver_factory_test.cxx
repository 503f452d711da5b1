/*
 * Checks which driver and which entity class belong to each block type. The main test walks a
 * table of types, makes two drivers and two entities for each through CreateDriver and
 * CreateEntity, and compares their dynamic types with the table. Types marked as dropped are also
 * pasted into a context shared by all rows, whose model must still be empty after the loop. The
 * second test covers values for which the factory has to return null.
 */
#include <U3DRM_BaseDriver.hxx>
#include <U3DRM_BlockType.hxx>
#include <U3DRM_DriverContext.hxx>
#include <U3DRM_DriverFactory.hxx>
#include <U3DRM_LightResourceDriver.hxx>

#include <U3DSchema_CLODBaseMeshContinuation.hxx>
#include <U3DSchema_CLODMeshDeclaration.hxx>
#include <U3DSchema_CLODModifier.hxx>
#include <U3DSchema_GroupNode.hxx>
#include <U3DSchema_LightNode.hxx>
#include <U3DSchema_LightResource.hxx>
#include <U3DSchema_LineSetContinuation.hxx>
#include <U3DSchema_LineSetDeclaration.hxx>
#include <U3DSchema_LitTextureShader.hxx>
#include <U3DSchema_MaterialResource.hxx>
#include <U3DSchema_ModelNode.hxx>
#include <U3DSchema_ModifierChain.hxx>
#include <U3DSchema_PointSetContinuation.hxx>
#include <U3DSchema_PointSetDeclaration.hxx>
#include <U3DSchema_PriorityUpdate.hxx>
#include <U3DSchema_ShadingModifier.hxx>
#include <U3DSchema_TextureContinuation.hxx>
#include <U3DSchema_TextureDeclaration.hxx>
#include <U3DSchema_ViewNode.hxx>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <typeindex>

using namespace quelt::internal;

namespace {

// One row of the table. The entity class is kept as a std::type_index, which can be copied and
// compared at run time, unlike std::type_info itself.
struct FactoryCase
{
    std::uint32_t type;
    std::type_index entity;
    // True when pasting such a block must leave the model without the entity.
    bool dropped;
};

// Keeps the table short: the static type of the template argument is turned into the value that
// typeid gives for a created entity.
template <typename T>
std::type_index T_()
{
    return std::type_index(typeid(T));
}

} // namespace

TEST(ReaderDriverFactory, EveryKnownTypeGetsItsDriverAndEntity)
{
    // ViewResource is listed with the entity of LightResource. The two types share a class on
    // purpose, and the last check of the test looks at the driver behind it.
    const FactoryCase cases[] = {
        {U3DRM_BlockType::ModifierChain, T_<U3DSchema_ModifierChain>(), false},
        {U3DRM_BlockType::PriorityUpdate, T_<U3DSchema_PriorityUpdate>(), true},
        {U3DRM_BlockType::GroupNode, T_<U3DSchema_GroupNode>(), false},
        {U3DRM_BlockType::ModelNode, T_<U3DSchema_ModelNode>(), false},
        {U3DRM_BlockType::LightNode, T_<U3DSchema_LightNode>(), true},
        {U3DRM_BlockType::ViewNode, T_<U3DSchema_ViewNode>(), true},
        {U3DRM_BlockType::CLODMeshDeclaration, T_<U3DSchema_CLODMeshDeclaration>(), false},
        {U3DRM_BlockType::PointSetDeclaration, T_<U3DSchema_PointSetDeclaration>(), true},
        {U3DRM_BlockType::LineSetDeclaration, T_<U3DSchema_LineSetDeclaration>(), true},
        {U3DRM_BlockType::CLODBaseMeshContinuation, T_<U3DSchema_CLODBaseMeshContinuation>(), false},
        {U3DRM_BlockType::PointSetContinuation, T_<U3DSchema_PointSetContinuation>(), true},
        {U3DRM_BlockType::LineSetContinuation, T_<U3DSchema_LineSetContinuation>(), true},
        {U3DRM_BlockType::ShadingModifier, T_<U3DSchema_ShadingModifier>(), false},
        {U3DRM_BlockType::CLODModifier, T_<U3DSchema_CLODModifier>(), true},
        {U3DRM_BlockType::LightResource, T_<U3DSchema_LightResource>(), true},
        {U3DRM_BlockType::ViewResource, T_<U3DSchema_LightResource>(), true},
        {U3DRM_BlockType::LitTextureShader, T_<U3DSchema_LitTextureShader>(), false},
        {U3DRM_BlockType::MaterialResource, T_<U3DSchema_MaterialResource>(), false},
        {U3DRM_BlockType::TextureDeclaration, T_<U3DSchema_TextureDeclaration>(), true},
        {U3DRM_BlockType::TextureContinuation, T_<U3DSchema_TextureContinuation>(), true},
    };
    // One model and one context serve the whole table, so an entity added by any of the dropped
    // types is still there when the model is checked after the loop.
    auto model = std::make_shared<U3DBase_Model>();
    U3DRM_DriverContext context(model, U3DRM_Decompressor());
    for (const FactoryCase& c : cases) {
        std::unique_ptr<U3DRM_BaseDriver> first = CreateDriver(c.type);
        std::unique_ptr<U3DRM_BaseDriver> second = CreateDriver(c.type);
        ASSERT_TRUE(first) << std::hex << c.type;
        // Each call has to make a new driver. The dynamic types are compared next, so the two
        // objects must also be of the same class.
        EXPECT_NE(first.get(), second.get());
        EXPECT_EQ(std::type_index(typeid(*first)), std::type_index(typeid(*second)));

        boost::intrusive_ptr<U3DSchema_BaseEntity> a = first->CreateEntity();
        boost::intrusive_ptr<U3DSchema_BaseEntity> b = first->CreateEntity();
        ASSERT_TRUE(a && b);
        EXPECT_NE(a, b);
        // Dereferencing the pointer makes typeid give the class of the created object, not the
        // base class that CreateEntity returns.
        EXPECT_EQ(std::type_index(typeid(*a)), c.entity) << std::hex << c.type;
        // The caller's pointer holds the only reference, so the driver has kept none for itself.
        EXPECT_EQ(a->RefCount(), 1u);

        if (c.dropped) {
            // Dropped types read nothing, even from an empty range, and keep their entity to the caller.
            quelt::Base_ByteView empty;
            // The view has no bytes, so a driver that tried to read a name or a count would have
            // nothing to take it from. Only dropped types are pasted here; the count staying at 1
            // shows that neither model nor context took a reference.
            first->Paste(empty, a, context);
            EXPECT_EQ(a->RefCount(), 1u);
        }
    }
    EXPECT_TRUE(model->entities.empty());
    // The temporary driver lives until the cast has been made, and only whether the result is null
    // is used afterwards.
    EXPECT_TRUE(dynamic_cast<U3DRM_LightResourceDriver*>(CreateDriver(U3DRM_BlockType::ViewResource).get()));
}

TEST(ReaderDriverFactory, UnknownTypesGetNoDriver)
{
    // Includes the two ends of the range, 0 and 0xFFFFFFFF. An unknown type has to give an empty
    // pointer and not an exception, so that the caller can decide what to do with the block.
    for (std::uint32_t type : {0x00443355u, 0xFFFFFF16u, 0xFFFFFF13u, 0xFFFFFF5Du, 0u, 0xFFFFFF3Cu, 0xFFFFFF56u,
                               0x00000100u, 0xFFFFFFFFu}) {
        EXPECT_FALSE(CreateDriver(type)) << std::hex << type;
    }
}
