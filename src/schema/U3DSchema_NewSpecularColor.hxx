#ifndef QUELTU3D_U3DSCHEMA_NEWSPECULARCOLOR_HXX
#define QUELTU3D_U3DSCHEMA_NEWSPECULARCOLOR_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <array>

namespace quelt {
namespace internal {

// A specular colour added at a resolution step. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_NewSpecularColor : public U3DSchema_BaseEntity
{
public:
    U3DSchema_NewSpecularColor() = default;
    ~U3DSchema_NewSpecularColor() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::array<float, 4> colorDifference{};
};

} // namespace internal
} // namespace quelt

#endif
