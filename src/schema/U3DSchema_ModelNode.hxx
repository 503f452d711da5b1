#ifndef QUELTU3D_U3DSCHEMA_MODELNODE_HXX
#define QUELTU3D_U3DSCHEMA_MODELNODE_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_ModelResource.hxx>
#include <U3DSchema_Node.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace quelt {
namespace internal {

// A model node block: a node that places a mesh resource.
class QUELTU3D_EXPORT U3DSchema_ModelNode : public U3DSchema_Node
{
public:
    U3DSchema_ModelNode() = default;
    ~U3DSchema_ModelNode() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    boost::intrusive_ptr<U3DSchema_ModelResource> resource; // the model resource record; set by the model node driver
    std::uint32_t visibility = 0; // Model Visibility as read
};

} // namespace internal
} // namespace quelt

#endif
