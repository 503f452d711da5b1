#ifndef QUELTU3D_U3DSCHEMA_BASEMESHDATA_HXX
#define QUELTU3D_U3DSCHEMA_BASEMESHDATA_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>
#include <U3DSchema_BaseFace.hxx>

#include <Base_Allocator.hxx>

#include <boost/intrusive_ptr.hpp>

#include <array>

namespace quelt {
namespace internal {

// The arrays and faces of a CLOD base mesh continuation, in file order.
class QUELTU3D_EXPORT U3DSchema_BaseMeshData : public U3DSchema_BaseEntity
{
public:
    U3DSchema_BaseMeshData() = default;
    ~U3DSchema_BaseMeshData() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    Base_Vector<std::array<float, 3>> positions; // x, y, z
    Base_Vector<std::array<float, 3>> normals; // x, y, z
    Base_Vector<std::array<float, 4>> diffuseColors; // r, g, b, a
    Base_Vector<std::array<float, 4>> specularColors; // r, g, b, a
    Base_Vector<std::array<float, 4>> textureCoords; // u, v, s, t
    Base_Vector<boost::intrusive_ptr<U3DSchema_BaseFace>> faces;
};

} // namespace internal
} // namespace quelt

#endif
