#include <U3DRM_NodeDriver.hxx>

#include <U3DRM_DriverContext.hxx>
#include <U3DRM_PlainReader.hxx>
#include <U3DSchema_GroupNode.hxx>
#include <U3DSchema_Node.hxx>

#include <array>
#include <utility>

namespace quelt {
namespace internal {

void U3DRM_NodeDriver::DoPaste(const Base_ByteView& data, boost::intrusive_ptr<U3DSchema_BaseEntity>& entity,
                               U3DRM_DriverContext& context)
{
    U3DSchema_Node& node = static_cast<U3DSchema_Node&>(*entity);
    U3DRM_PlainReader reader(context.decompressor, data);
    reader.ReadString(node.name);
    node.parentCount = reader.Read<std::int32_t>();
    if (node.parentCount < 1) {
        return;
    }

    // A count beyond what the data can hold belongs to a damaged block: read the entries
    // that can lie in the data and stop there.
    const std::uint64_t entryCount = reader.CapCount(static_cast<std::uint64_t>(node.parentCount),
                                                     MinimumParentEntryBytes);
    Base_Vector<U3DSchema_EntityRef<U3DSchema_GroupNode>> parents;
    for (std::uint64_t i = 0; i < entryCount && reader.Remaining() >= MinimumParentEntryBytes; ++i) {
        Base_String parentName;
        reader.ReadString(parentName);
        const auto entry = static_cast<std::uint32_t>(node.parentTransforms.size());
        if (parentName.empty()) {
            node.worldEntries.push_back(entry);
        } else {
            parents.emplace_back(std::move(parentName));
            node.parentEntries.push_back(entry);
        }
        std::array<float, 16> transform;
        for (float& value : transform) {
            value = reader.Read<float>();
        }
        node.parentTransforms.push_back(transform);
    }
    if (!parents.empty()) {
        node.parents = std::move(parents);
    }
}

} // namespace internal
} // namespace quelt
