#include <U3DModelWG_MeshResourceCache.hxx>

#include <IFXVector4.hxx>

#include <cstring>

namespace quelt {
namespace internal {

bool U3DModelWG_MeshResourceCache::Key::operator==(const Key& other) const
{
    return part.Impl() == other.part.Impl() && hasColor == other.hasColor && colorBits == other.colorBits;
}

std::size_t U3DModelWG_MeshResourceCache::KeyHash::operator()(const Key& key) const noexcept
{
    std::size_t hash = std::hash<const void*>()(key.part.Impl());
    for (const std::uint32_t bits : key.colorBits) {
        hash = hash * 31 + bits;
    }
    return hash;
}

U3DModelWG_MeshResourceCache::Key U3DModelWG_MeshResourceCache::MakeKey(const ModelData_Part& part,
                                                                        const std::shared_ptr<IFXVector4>& color)
{
    Key key{part, color != nullptr, {}};
    if (color) {
        const float values[4] = {color->x, color->y, color->z, color->w};
        std::memcpy(key.colorBits.data(), values, sizeof(values));
    }
    return key;
}

const U3DModelWG_MeshResourceCache::Entries* U3DModelWG_MeshResourceCache::Find(
    const ModelData_Part& part, const std::shared_ptr<IFXVector4>& color) const
{
    const auto found = entriesByPart.find(MakeKey(part, color));
    return found == entriesByPart.end() ? nullptr : &found->second;
}

void U3DModelWG_MeshResourceCache::Insert(const ModelData_Part& part, const std::shared_ptr<IFXVector4>& color,
                                          Entries entries)
{
    entriesByPart.insert_or_assign(MakeKey(part, color), std::move(entries));
}

} // namespace internal
} // namespace quelt
