#ifndef QUELTU3D_U3DMODELWG_MESHRESOURCECACHE_HXX
#define QUELTU3D_U3DMODELWG_MESHRESOURCECACHE_HXX

#include <U3D_Export.hxx>

#include <Base_Allocator.hxx>
#include <ModelData_Part.hxx>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

struct IFXVector4;

namespace quelt {
namespace internal {

// The mesh resources compiled so far in one export, by part and colour: every further occurrence of
// a part draws on the resources of its first occurrence instead of compiling them again, so a part
// that occurs many times is written once.
class QUELTU3D_EXPORT U3DModelWG_MeshResourceCache
{
public:
    // The model resource palette entries of a representation's shapes, in list order; 0 for a shape
    // that gave no resource.
    using Entries = std::vector<std::uint32_t, Base_Allocator<std::uint32_t>>;

    // The entries compiled for the part in that colour (empty pointer: no colour), or null when
    // there are none yet.
    const Entries* Find(const ModelData_Part& part, const std::shared_ptr<IFXVector4>& color) const;

    void Insert(const ModelData_Part& part, const std::shared_ptr<IFXVector4>& color, Entries entries);

private:
    struct Key
    {
        // Held, so that the object cannot go and another take its address during the export.
        ModelData_Part part;
        bool hasColor = false;
        std::array<std::uint32_t, 4> colorBits{}; // compared bit for bit

        bool operator==(const Key& other) const;
    };
    struct KeyHash
    {
        std::size_t operator()(const Key& key) const noexcept;
    };

    static Key MakeKey(const ModelData_Part& part, const std::shared_ptr<IFXVector4>& color);

    std::unordered_map<Key, Entries, KeyHash, std::equal_to<Key>, Base_Allocator<std::pair<const Key, Entries>>>
        entriesByPart;
};

} // namespace internal
} // namespace quelt

#endif
