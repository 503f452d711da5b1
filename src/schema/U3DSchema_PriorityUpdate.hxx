#ifndef QUELTU3D_U3DSCHEMA_PRIORITYUPDATE_HXX
#define QUELTU3D_U3DSCHEMA_PRIORITYUPDATE_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// A priority update block; accepted and never filled.
class QUELTU3D_EXPORT U3DSchema_PriorityUpdate : public U3DSchema_BaseEntity
{
public:
    U3DSchema_PriorityUpdate() = default;
    ~U3DSchema_PriorityUpdate() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::uint32_t newPriority = 0;
};

} // namespace internal
} // namespace quelt

#endif
