#include <U3DRM_GroupNodeDriver.hxx>

#include <U3DRM_DriverContext.hxx>
#include <U3DRM_NodeDriver.hxx>
#include <U3DRM_ParserHelper.hxx>
#include <U3DSchema_GroupNode.hxx>

namespace quelt {
namespace internal {

void U3DRM_GroupNodeDriver::Paste(Base_ByteView& data, boost::intrusive_ptr<U3DSchema_BaseEntity>& entity,
                                  U3DRM_DriverContext& context) const
{
    U3DRM_NodeDriver::DoPaste(data, entity, context);
    boost::intrusive_ptr<U3DSchema_GroupNode> node(static_cast<U3DSchema_GroupNode*>(entity.get()));
    // Groups such as cameras and the ground are left out, so that their children find no parent.
    if (U3DRM_ParserHelper::IsNotSupportedGroup(node->name)) {
        return;
    }
    context.groupNodes.emplace(node->name, node);
    context.model->Bind(entity);
}

boost::intrusive_ptr<U3DSchema_BaseEntity> U3DRM_GroupNodeDriver::CreateEntity()
{
    return NewGroupNodeEntity();
}

} // namespace internal
} // namespace quelt
