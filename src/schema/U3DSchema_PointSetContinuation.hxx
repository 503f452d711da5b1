/*
 * Defines the entity for a point set continuation, which shares ownership of its resolution range
 * and step descriptions through reference counts.
 */
#ifndef QUELTU3D_U3DSCHEMA_POINTSETCONTINUATION_HXX
#define QUELTU3D_U3DSCHEMA_POINTSETCONTINUATION_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>
#include <U3DSchema_PointDescription.hxx>
#include <U3DSchema_ResolutionRange.hxx>

#include <Base_Allocator.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace quelt {
namespace internal {

// A point set continuation block; accepted and never filled.
class QUELTU3D_EXPORT U3DSchema_PointSetContinuation : public U3DSchema_BaseEntity
{
public:
    U3DSchema_PointSetContinuation() = default;
    ~U3DSchema_PointSetContinuation() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    Base_String name;
    std::uint32_t chainIndex = 0;
    // Null by default, so test it before use.
    boost::intrusive_ptr<U3DSchema_ResolutionRange> resolutionRange;
    // Empty by default; an added element can itself be null, and Accept does not visit these
    // entries.
    Base_Vector<boost::intrusive_ptr<U3DSchema_PointDescription>> descriptions;
};

} // namespace internal
} // namespace quelt

#endif
