#ifndef QUELTCORE_MODELDATA_POLYVERTEXSET_HXX
#define QUELTCORE_MODELDATA_POLYVERTEXSET_HXX

#include <Base_Allocator.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PolyShape.hxx>

#include <cstddef>

namespace quelt {

class ModelData_PolyVertexSetImpl;

// A polygonal shape over an array of vertex coordinates, with its own appearance.
class ModelData_PolyVertexSet : public ModelData_PolyShape
{
public:
    ModelData_PolyVertexSet() noexcept = default;

    static ModelData_PolyVertexSet Cast(const ModelData_BaseObject& object);

    // 0 for a null set.
    std::size_t NumberOfVertices() const noexcept;
    // Raises Base_Exception when index is not below NumberOfVertices.
    const ModelData_Point& Coordinate(std::size_t index) const;
    // Empty for a null set.
    const Base_Vector<ModelData_Point>& Coordinates() const noexcept;

    ModelData_Appearance Appearance() const;
    void SetAppearance(const ModelData_Appearance& appearance);

protected:
    explicit ModelData_PolyVertexSet(ModelData_PolyVertexSetImpl* impl) noexcept;
    ModelData_PolyVertexSetImpl* VertexSetImpl() const noexcept;
};

} // namespace quelt

#endif
