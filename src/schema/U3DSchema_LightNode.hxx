#ifndef QUELTU3D_U3DSCHEMA_LIGHTNODE_HXX
#define QUELTU3D_U3DSCHEMA_LIGHTNODE_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_LightResource.hxx>
#include <U3DSchema_Node.hxx>

#include <boost/intrusive_ptr.hpp>

namespace quelt {
namespace internal {

// A light node block; accepted and never filled.
class QUELTU3D_EXPORT U3DSchema_LightNode : public U3DSchema_Node
{
public:
    U3DSchema_LightNode() = default;
    ~U3DSchema_LightNode() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    boost::intrusive_ptr<U3DSchema_LightResource> resource;
};

} // namespace internal
} // namespace quelt

#endif
