/*
 * Maps a triangle set with an optional colour to the palette entry compiled for it. Find and
 * Insert both build their key through MakeKey, so a lookup matches exactly what was stored.
 */
#include <U3DModelWG_MeshResourceCache.hxx>

#include <IFXVector4.hxx>

#include <cstring>

namespace quelt {
namespace internal {

bool U3DModelWG_MeshResourceCache::Key::operator==(const Key& other) const
{
    // Sets match by object, not by content: equal triangles in two objects make two keys. The flag
    // tells no colour from the colour 0, 0, 0, 0, whose bits are the same.
    return triangleSet.Impl() == other.triangleSet.Impl() && hasColor == other.hasColor &&
           colorBits == other.colorBits;
}

std::size_t U3DModelWG_MeshResourceCache::KeyHash::operator()(const Key& key) const noexcept
{
    // Leaving hasColor out can only cause a collision, which operator== settles; equal keys still
    // hash alike.
    std::size_t hash = std::hash<const void*>()(key.triangleSet.Impl());
    for (const std::uint32_t bits : key.colorBits) {
        hash = hash * 31 + bits;
    }
    return hash;
}

U3DModelWG_MeshResourceCache::Key U3DModelWG_MeshResourceCache::MakeKey(
    const ModelData_IndexedTriangleSet& triangleSet, const std::shared_ptr<IFXVector4>& color)
{
    Key key{triangleSet, color != nullptr, {}};
    if (color) {
        const float values[4] = {color->x, color->y, color->z, color->w};
        // Comparing bits makes 0.0 and -0.0 different keys, while a NaN matches itself.
        std::memcpy(key.colorBits.data(), values, sizeof(values));
    }
    return key;
}

const std::uint32_t* U3DModelWG_MeshResourceCache::Find(const ModelData_IndexedTriangleSet& triangleSet,
                                                        const std::shared_ptr<IFXVector4>& color) const
{
    const auto found = entries.find(MakeKey(triangleSet, color));
    // Points into the map: inserting other keys leaves it valid, even when the table grows.
    return found == entries.end() ? nullptr : &found->second;
}

void U3DModelWG_MeshResourceCache::Insert(const ModelData_IndexedTriangleSet& triangleSet,
                                          const std::shared_ptr<IFXVector4>& color, std::uint32_t entry)
{
    entries.insert_or_assign(MakeKey(triangleSet, color), entry);
}

} // namespace internal
} // namespace quelt
