#ifndef QUELTU3D_U3DRM_BASEDRIVER_HXX
#define QUELTU3D_U3DRM_BASEDRIVER_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <Base_ByteView.hxx>

#include <boost/intrusive_ptr.hpp>

namespace quelt {
namespace internal {

class U3DRM_DriverContext;

// Decoder of the blocks of one type. Drivers hold no state: CreateEntity makes the entity of
// the type, Paste fills it from one block's data (with its padding, without its metadata) and
// registers and binds it in the context as the type requires.
class QUELTU3D_EXPORT U3DRM_BaseDriver
{
public:
    virtual ~U3DRM_BaseDriver();

    // The data range may be advanced by drivers that use it as their read position.
    virtual void Paste(Base_ByteView& data, boost::intrusive_ptr<U3DSchema_BaseEntity>& entity,
                       U3DRM_DriverContext& context) const = 0;

    // A new entity in its default state, held by the returned handle alone.
    virtual boost::intrusive_ptr<U3DSchema_BaseEntity> CreateEntity() = 0;
};

} // namespace internal
} // namespace quelt

#endif
