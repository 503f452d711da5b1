#include <U3DRM_ModelNodeDriver.hxx>

#include <U3DRM_DriverContext.hxx>
#include <U3DRM_NodeDriver.hxx>
#include <U3DSchema_ModelNode.hxx>
#include <U3DSchema_ModelResource.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

void U3DRM_ModelNodeDriver::Paste(Base_ByteView& data, boost::intrusive_ptr<U3DSchema_BaseEntity>& entity,
                                  U3DRM_DriverContext& context) const
{
    U3DRM_NodeDriver::DoPaste(data, entity, context);
    boost::intrusive_ptr<U3DSchema_ModelNode> node(static_cast<U3DSchema_ModelNode*>(entity.get()));
    U3DRM_Decompressor& reader = context.decompressor;

    // Reading goes on where the node part ended.
    boost::intrusive_ptr<U3DSchema_ModelResource> resource(new U3DSchema_ModelResource());
    std::uint16_t nameLength = 0;
    reader.Read(nameLength);
    Base_String resourceName;
    reader.ReadString(resourceName, nameLength);
    resource->baseMesh = resourceName;
    resource->meshDeclaration = resourceName;
    node->resource = resource;
    reader.Read(node->visibility);

    // An invisible node is left out of the model; a modifier chain may still be led by it.
    if (node->visibility == 0) {
        return;
    }
    context.modelNodes.emplace(node->name, node);
    context.model->Bind(entity);
}

boost::intrusive_ptr<U3DSchema_BaseEntity> U3DRM_ModelNodeDriver::CreateEntity()
{
    return boost::intrusive_ptr<U3DSchema_BaseEntity>(new U3DSchema_ModelNode());
}

} // namespace internal
} // namespace quelt
