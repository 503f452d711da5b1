/*
 * Extends U3DSchema_Node with view settings, each kept as a separate entity behind an intrusive
 * pointer that starts null. Accept walks these pointers after entering the node.
 */
#ifndef QUELTU3D_U3DSCHEMA_VIEWNODE_HXX
#define QUELTU3D_U3DSCHEMA_VIEWNODE_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BackdropProperties.hxx>
#include <U3DSchema_EntityRef.hxx>
#include <U3DSchema_Node.hxx>
#include <U3DSchema_OverlayProperties.hxx>
#include <U3DSchema_ViewClipping.hxx>
#include <U3DSchema_ViewPort.hxx>
#include <U3DSchema_ViewProjection.hxx>
#include <U3DSchema_ViewResource.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace quelt {
namespace internal {

// A view node block; accepted and never filled.
class QUELTU3D_EXPORT U3DSchema_ViewNode : public U3DSchema_Node
{
public:
    U3DSchema_ViewNode() = default;
    ~U3DSchema_ViewNode() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    // A reference, not a child: Accept does not walk it, so a visitor reaches the resource some
    // other way.
    U3DSchema_EntityRef<U3DSchema_ViewResource> viewResource;
    std::uint32_t viewAttributes = 0;
    boost::intrusive_ptr<U3DSchema_ViewClipping> viewClipping;
    boost::intrusive_ptr<U3DSchema_ViewProjection> viewProjection;
    boost::intrusive_ptr<U3DSchema_ViewPort> viewPort;
    // Accept does not read this count or overlayCount; it passes on the single backdrop and
    // overlay pointers whatever the counts say.
    std::uint32_t backdropCount = 0;
    boost::intrusive_ptr<U3DSchema_BackdropProperties> backdrop;
    std::uint32_t overlayCount = 0;
    boost::intrusive_ptr<U3DSchema_OverlayProperties> overlay;
};

} // namespace internal
} // namespace quelt

#endif
