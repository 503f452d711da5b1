#ifndef QUELTU3D_U3DSCHEMA_VIEWPROJECTION_HXX
#define QUELTU3D_U3DSCHEMA_VIEWPROJECTION_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <array>

namespace quelt {
namespace internal {

// Projection of a view node. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_ViewProjection : public U3DSchema_BaseEntity
{
public:
    U3DSchema_ViewProjection() = default;
    ~U3DSchema_ViewProjection() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::array<float, 3> projection{};
};

} // namespace internal
} // namespace quelt

#endif
