#ifndef QUELTU3D_U3DSCHEMA_NODE_HXX
#define QUELTU3D_U3DSCHEMA_NODE_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>
#include <U3DSchema_EntityRef.hxx>

#include <Base_Allocator.hxx>

#include <array>
#include <cstdint>

namespace quelt {
namespace internal {

class U3DSchema_GroupNode;

// Base of the four node entities: a name and the parent entries of the node block.
// A parent entry with an empty name adds a transform but no reference, so the two lists
// correspond by position only while no empty parent name comes first.
class QUELTU3D_EXPORT U3DSchema_Node : public U3DSchema_BaseEntity
{
public:
    ~U3DSchema_Node() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    Base_String name;
    std::int32_t parentCount = 0; // Parent Node Count as read
    Base_Vector<U3DSchema_EntityRef<U3DSchema_GroupNode>> parents;
    // 4x4 matrices column by column, translation in elements 12 to 14
    Base_Vector<std::array<float, 16>> parentTransforms;
    // Where each parent entry went, so that a placement finds its own matrix: parentEntries[k] is the
    // entry (the index into parentTransforms) of parents[k], and worldEntries lists the entries with an
    // empty name. parentEntries is empty when parents[k] simply takes parentTransforms[k], as after a
    // node was hung under the root.
    Base_Vector<std::uint32_t> parentEntries;
    Base_Vector<std::uint32_t> worldEntries;

protected:
    U3DSchema_Node();
};

} // namespace internal
} // namespace quelt

#endif
