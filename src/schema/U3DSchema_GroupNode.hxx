#ifndef QUELTU3D_U3DSCHEMA_GROUPNODE_HXX
#define QUELTU3D_U3DSCHEMA_GROUPNODE_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_Node.hxx>

#include <boost/intrusive_ptr.hpp>

namespace quelt {
namespace internal {

// A group node block: a node that only groups its children.
class QUELTU3D_EXPORT U3DSchema_GroupNode : public U3DSchema_Node
{
public:
    U3DSchema_GroupNode() = default;
    ~U3DSchema_GroupNode() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;
};

// A new empty group node held by the returned handle alone.
QUELTU3D_EXPORT boost::intrusive_ptr<U3DSchema_GroupNode> NewGroupNodeEntity();

} // namespace internal
} // namespace quelt

#endif
