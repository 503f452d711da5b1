#ifndef QUELTU3D_U3DSCHEMA_SHADINGMODIFIER_HXX
#define QUELTU3D_U3DSCHEMA_SHADINGMODIFIER_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>
#include <U3DSchema_EntityRef.hxx>
#include <U3DSchema_LitTextureShader.hxx>

#include <Base_Allocator.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// A shading modifier block: the shaders of the node that its chain leads.
class QUELTU3D_EXPORT U3DSchema_ShadingModifier : public U3DSchema_BaseEntity
{
public:
    U3DSchema_ShadingModifier() = default;
    ~U3DSchema_ShadingModifier() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    Base_String name; // the modifier's name as read
    std::uint32_t chainIndex = 0;
    std::uint32_t attributes = 0;
    std::uint32_t shaderListCount = 0;
    std::uint32_t shaderCount = 0;
    Base_Vector<U3DSchema_EntityRef<U3DSchema_LitTextureShader>> shaders; // the kept shader names, in file order
};

} // namespace internal
} // namespace quelt

#endif
