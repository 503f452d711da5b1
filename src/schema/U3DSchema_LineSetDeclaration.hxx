/*
 * Ties the name and chain index of a line set to counted handles for its descriptions, which the
 * declaration shares in owning but does not include in a visit.
 */
#ifndef QUELTU3D_U3DSCHEMA_LINESETDECLARATION_HXX
#define QUELTU3D_U3DSCHEMA_LINESETDECLARATION_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>
#include <U3DSchema_LineSetDescription.hxx>
#include <U3DSchema_SetResourceDescription.hxx>
#include <U3DSchema_SkeletonDescription.hxx>

#include <Base_Allocator.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace quelt {
namespace internal {

// A line set declaration block; accepted and never filled.
class QUELTU3D_EXPORT U3DSchema_LineSetDeclaration : public U3DSchema_BaseEntity
{
public:
    U3DSchema_LineSetDeclaration() = default;
    ~U3DSchema_LineSetDeclaration() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    Base_String name;
    std::uint32_t chainIndex = 0;
    // The handles start null, so test them before use. An entity stored in one lives at least as
    // long as the handle holds it, yet Accept does not lead a visitor to it.
    boost::intrusive_ptr<U3DSchema_LineSetDescription> setDescription;
    boost::intrusive_ptr<U3DSchema_SetResourceDescription> resourceDescription;
    boost::intrusive_ptr<U3DSchema_SkeletonDescription> skeletonDescription;
};

} // namespace internal
} // namespace quelt

#endif
