#ifndef QUELTU3D_U3DSCHEMA_VIEWRESOURCE_HXX
#define QUELTU3D_U3DSCHEMA_VIEWRESOURCE_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>
#include <U3DSchema_RenderInfo.hxx>

#include <Base_Allocator.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace quelt {
namespace internal {

// A view resource with its render passes. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_ViewResource : public U3DSchema_BaseEntity
{
public:
    U3DSchema_ViewResource() = default;
    ~U3DSchema_ViewResource() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    Base_String name;
    std::uint32_t passCount = 0;
    Base_Vector<boost::intrusive_ptr<U3DSchema_RenderInfo>> passes;
};

} // namespace internal
} // namespace quelt

#endif
