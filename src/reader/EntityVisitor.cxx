/*
 * Links entities by replacing stored names with handles from the context's name maps. Each visit
 * changes only the references of its own entity, so a model node reaches its material through
 * links made in separate visits: node to modifier, modifier to shader, shader to material. Those
 * visits can come in any order.
 */
#include <EntityVisitor.hxx>

namespace quelt {
namespace internal {

namespace {

// Replaces a name by the entity registered under it; a name that finds none stays.
template <typename T>
void Resolve(U3DSchema_EntityRef<T>& reference, const U3DRM_NameMap<T>& map)
{
    // A reference that holds no name is left as it is, so visiting an entity again does not undo a
    // link.
    const Base_String* name = U3DSchema_RefName(reference);
    if (!name) {
        return;
    }
    const auto found = map.find(*name);
    if (found != map.end()) {
        reference = found->second;
    }
}

} // namespace

EntityVisitor::EntityVisitor(const U3DRM_DriverContext& context) : contextCopy(context) {}

bool EntityVisitor::VisitEnter(U3DSchema_LitTextureShader& shader)
{
    Resolve(shader.material, contextCopy.materials);
    return false;
}

bool EntityVisitor::VisitEnter(U3DSchema_ShadingModifier& modifier)
{
    for (auto& shader : modifier.shaders) {
        Resolve(shader, contextCopy.litTextureShaders);
    }
    return false;
}

bool EntityVisitor::VisitEnter(U3DSchema_ModelNode& node)
{
    ResolveParents(node);
    U3DSchema_ModelResource& resource = *node.resource;
    // The node takes the last shading modifier of the chains it led.
    const auto chain = contextCopy.modifierChains.find(node.name);
    // Chains are found by the node's own name. With two shading modifiers in a chain the later one
    // overwrites the earlier; with none, the resource keeps the modifier it had.
    if (chain != contextCopy.modifierChains.end()) {
        for (const auto& entity : chain->second) {
            if (U3DSchema_ShadingModifier* modifier = dynamic_cast<U3DSchema_ShadingModifier*>(entity.get())) {
                resource.shadingModifier = boost::intrusive_ptr<U3DSchema_ShadingModifier>(modifier);
            }
        }
    }
    Resolve(resource.meshDeclaration, contextCopy.meshDeclarations);
    Resolve(resource.baseMesh, contextCopy.baseMeshContinuations);
    return false;
}

bool EntityVisitor::VisitEnter(U3DSchema_GroupNode& node)
{
    ResolveParents(node);
    return false;
}

void EntityVisitor::ResolveParents(U3DSchema_Node& node)
{
    for (auto& parent : node.parents) {
        Resolve(parent, contextCopy.groupNodes);
    }
}

} // namespace internal
} // namespace quelt
