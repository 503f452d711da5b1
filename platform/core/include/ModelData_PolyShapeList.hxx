#ifndef QUELTCORE_MODELDATA_POLYSHAPELIST_HXX
#define QUELTCORE_MODELDATA_POLYSHAPELIST_HXX

#include <Base_Allocator.hxx>
#include <ModelData_PolyShape.hxx>

#include <cstddef>

namespace quelt {

// The shapes of a polygonal representation, in the order they were added.
class ModelData_PolyShapeList
{
public:
    using const_iterator = Base_Vector<ModelData_PolyShape>::const_iterator;

    std::size_t Size() const noexcept { return myShapes.size(); }
    bool IsEmpty() const noexcept { return myShapes.empty(); }
    // Raises Base_Exception when index is not below Size.
    const ModelData_PolyShape& Element(std::size_t index) const;

    void Append(const ModelData_PolyShape& shape) { myShapes.push_back(shape); }

    const_iterator begin() const noexcept { return myShapes.begin(); }
    const_iterator end() const noexcept { return myShapes.end(); }

private:
    Base_Vector<ModelData_PolyShape> myShapes;
};

} // namespace quelt

#endif
