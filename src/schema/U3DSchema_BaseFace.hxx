#ifndef QUELTU3D_U3DSCHEMA_BASEFACE_HXX
#define QUELTU3D_U3DSCHEMA_BASEFACE_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseCornerInfo.hxx>
#include <U3DSchema_BaseEntity.hxx>

#include <Base_Allocator.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace quelt {
namespace internal {

// One face of a base mesh.
class QUELTU3D_EXPORT U3DSchema_BaseFace : public U3DSchema_BaseEntity
{
public:
    U3DSchema_BaseFace() = default;
    ~U3DSchema_BaseFace() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::uint32_t shadingId = 0;
    Base_Vector<boost::intrusive_ptr<U3DSchema_BaseCornerInfo>> corners; // three corners once decoded
};

} // namespace internal
} // namespace quelt

#endif
