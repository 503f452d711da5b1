#ifndef QUELTU3D_U3DMODELWG_MESHRESOURCECACHE_HXX
#define QUELTU3D_U3DMODELWG_MESHRESOURCECACHE_HXX

#include <U3D_Export.hxx>

#include <Base_Allocator.hxx>
#include <ModelData_IndexedTriangleSet.hxx>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

struct IFXVector4;

namespace quelt {
namespace internal {

// The mesh resources compiled so far in one export, by triangle set and colour: a triangle set met
// again, in a further occurrence of its part or in another part that shows the same set, draws on
// the resource compiled the first time instead of being compiled and written again.
class QUELTU3D_EXPORT U3DModelWG_MeshResourceCache
{
public:
    // The model resource palette entry compiled for the set in that colour (empty pointer: no
    // colour): 0 when that compilation gave no resource, no value when the set was not met yet.
    const std::uint32_t* Find(const ModelData_IndexedTriangleSet& triangleSet,
                              const std::shared_ptr<IFXVector4>& color) const;

    void Insert(const ModelData_IndexedTriangleSet& triangleSet, const std::shared_ptr<IFXVector4>& color,
                std::uint32_t entry);

private:
    struct Key
    {
        // Held, so that the object cannot go and another take its address during the export.
        ModelData_IndexedTriangleSet triangleSet;
        bool hasColor = false;
        std::array<std::uint32_t, 4> colorBits{}; // compared bit for bit

        bool operator==(const Key& other) const;
    };
    struct KeyHash
    {
        std::size_t operator()(const Key& key) const noexcept;
    };

    static Key MakeKey(const ModelData_IndexedTriangleSet& triangleSet, const std::shared_ptr<IFXVector4>& color);

    std::unordered_map<Key, std::uint32_t, KeyHash, std::equal_to<Key>,
                       Base_Allocator<std::pair<const Key, std::uint32_t>>>
        entries;
};

} // namespace internal
} // namespace quelt

#endif
