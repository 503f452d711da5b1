#ifndef QUELTU3D_U3DSCHEMA_BASEFACE_HXX
#define QUELTU3D_U3DSCHEMA_BASEFACE_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseCornerInfo.hxx>
#include <U3DSchema_BaseEntity.hxx>

#include <Base_Allocator.hxx>

#include <boost/container/static_vector.hpp>
#include <boost/intrusive_ptr.hpp>

#include <cstddef>
#include <cstdint>

namespace quelt {
namespace internal {

// One face of a base mesh. Faces are made by the million, so their memory comes from the entity
// pool and the corner list is held within the face.
class QUELTU3D_EXPORT U3DSchema_BaseFace : public U3DSchema_BaseEntity
{
public:
    using CornerList = boost::container::static_vector<boost::intrusive_ptr<U3DSchema_BaseCornerInfo>, 3>;

    U3DSchema_BaseFace() = default;
    ~U3DSchema_BaseFace() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    static void* operator new(std::size_t size);
    static void operator delete(void* pointer, std::size_t size) noexcept;

    std::uint32_t shadingId = 0;
    CornerList corners; // three corners once decoded
};

} // namespace internal
} // namespace quelt

#endif
