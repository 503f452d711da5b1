#ifndef QUELTU3D_U3DSCHEMA_MAXMESHDESCRIPTION_HXX
#define QUELTU3D_U3DSCHEMA_MAXMESHDESCRIPTION_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>
#include <U3DSchema_ShadingDescription.hxx>

#include <Base_Allocator.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace quelt {
namespace internal {

// The maximum mesh description of a CLOD mesh declaration.
class QUELTU3D_EXPORT U3DSchema_MaxMeshDescription : public U3DSchema_BaseEntity
{
public:
    U3DSchema_MaxMeshDescription() = default;
    ~U3DSchema_MaxMeshDescription() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::uint32_t meshAttributes = 0;
    std::uint32_t faceCount = 0;
    std::uint32_t positionCount = 0;
    std::uint32_t normalCount = 0;
    std::uint32_t diffuseColorCount = 0;
    std::uint32_t specularColorCount = 0;
    std::uint32_t textureCoordCount = 0;
    std::uint32_t shadingCount = 0;
    boost::intrusive_ptr<U3DSchema_ShadingDescription> shadingDescription; // the first shading description; null when there is none
    // Every shading description in block order (the first is also shadingDescription). The faces of the
    // base mesh of the same name choose one by its position, and it decides which indices their corners carry.
    Base_Vector<boost::intrusive_ptr<U3DSchema_ShadingDescription>> shadingDescriptions;
};

} // namespace internal
} // namespace quelt

#endif
