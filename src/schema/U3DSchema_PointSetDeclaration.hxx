/*
 * Defines the entity for a point set declaration, which keeps its counts, quality factors and
 * skeleton in three separately owned entities.
 */
#ifndef QUELTU3D_U3DSCHEMA_POINTSETDECLARATION_HXX
#define QUELTU3D_U3DSCHEMA_POINTSETDECLARATION_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>
#include <U3DSchema_PointSetDescription.hxx>
#include <U3DSchema_PointSetResourceDescription.hxx>
#include <U3DSchema_SkeletonDescription.hxx>

#include <Base_Allocator.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace quelt {
namespace internal {

// A point set declaration block; accepted and never filled.
class QUELTU3D_EXPORT U3DSchema_PointSetDeclaration : public U3DSchema_BaseEntity
{
public:
    U3DSchema_PointSetDeclaration() = default;
    ~U3DSchema_PointSetDeclaration() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    Base_String name;
    std::uint32_t chainIndex = 0;
    // This pointer and the two after it start null, so a default-built declaration has no counts,
    // quality factors or skeleton to read; test each one separately before use.
    boost::intrusive_ptr<U3DSchema_PointSetDescription> setDescription;
    boost::intrusive_ptr<U3DSchema_PointSetResourceDescription> resourceDescription;
    boost::intrusive_ptr<U3DSchema_SkeletonDescription> skeletonDescription;
};

} // namespace internal
} // namespace quelt

#endif
