#ifndef QUELTU3D_U3DSCHEMA_MODIFIERCHAIN_HXX
#define QUELTU3D_U3DSCHEMA_MODIFIERCHAIN_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <Base_Allocator.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// A modifier chain block header; the blocks nested in it become entities of their own.
class QUELTU3D_EXPORT U3DSchema_ModifierChain : public U3DSchema_BaseEntity
{
public:
    U3DSchema_ModifierChain() = default;
    ~U3DSchema_ModifierChain() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    Base_String name;
    std::uint32_t chainType = 0;
    std::uint32_t attributes = 0; // which bounds follow
    Base_Vector<float> boundingSphere; // 4 values or none
    Base_Vector<float> boundingBox; // 6 values or none
    std::uint32_t modifierCount = 0;
};

} // namespace internal
} // namespace quelt

#endif
