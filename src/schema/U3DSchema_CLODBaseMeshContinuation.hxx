#ifndef QUELTU3D_U3DSCHEMA_CLODBASEMESHCONTINUATION_HXX
#define QUELTU3D_U3DSCHEMA_CLODBASEMESHCONTINUATION_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>
#include <U3DSchema_BaseMeshData.hxx>
#include <U3DSchema_BaseMeshDescription.hxx>

#include <Base_Allocator.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace quelt {
namespace internal {

// A CLOD base mesh continuation block: the mesh at its base resolution.
class QUELTU3D_EXPORT U3DSchema_CLODBaseMeshContinuation : public U3DSchema_BaseEntity
{
public:
    U3DSchema_CLODBaseMeshContinuation() = default;
    ~U3DSchema_CLODBaseMeshContinuation() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    Base_String name; // the mesh name as read
    std::uint32_t chainIndex = 0; // Chain Index as read
    boost::intrusive_ptr<U3DSchema_BaseMeshDescription> description; // the counts
    boost::intrusive_ptr<U3DSchema_BaseMeshData> data; // the arrays and faces
};

} // namespace internal
} // namespace quelt

#endif
