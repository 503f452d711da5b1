#ifndef QUELTU3D_U3DSCHEMA_RENDERINFO_HXX
#define QUELTU3D_U3DSCHEMA_RENDERINFO_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>
#include <U3DSchema_FogProperties.hxx>

#include <Base_Allocator.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace quelt {
namespace internal {

// One render pass of a view resource. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_RenderInfo : public U3DSchema_BaseEntity
{
public:
    U3DSchema_RenderInfo() = default;
    ~U3DSchema_RenderInfo() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    Base_String rootNodeName;
    std::uint32_t renderAttributes = 0;
    boost::intrusive_ptr<U3DSchema_FogProperties> fog;
};

} // namespace internal
} // namespace quelt

#endif
