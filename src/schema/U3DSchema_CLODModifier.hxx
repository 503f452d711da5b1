/*
 * Holds the settings of a modifier block as plain values, with no handles to other entities, so a
 * visit stops at the block itself.
 */
#ifndef QUELTU3D_U3DSCHEMA_CLODMODIFIER_HXX
#define QUELTU3D_U3DSCHEMA_CLODMODIFIER_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <Base_Allocator.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// A CLOD modifier block; accepted and never filled.
class QUELTU3D_EXPORT U3DSchema_CLODModifier : public U3DSchema_BaseEntity
{
public:
    U3DSchema_CLODModifier() = default;
    ~U3DSchema_CLODModifier() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    // With nothing filled in, the name stays empty and the numbers 0; a modifierLevel of 0.0 is
    // therefore a default, not a level that was read.
    Base_String name;
    std::uint32_t chainIndex = 0;
    std::uint32_t attributes = 0;
    float automaticLevelOfDetail = 0.0f;
    float modifierLevel = 0.0f;
};

} // namespace internal
} // namespace quelt

#endif
