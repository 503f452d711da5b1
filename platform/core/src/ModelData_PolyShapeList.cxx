/*
 * Gives checked access to the shapes of a list: an index at or beyond the size raises an exception
 * naming both numbers, so an empty list refuses even index 0.
 */
#include <ModelData_PolyShapeList.hxx>

#include <Base_Exception.hxx>

#include <string>

namespace quelt {

const ModelData_PolyShape& ModelData_PolyShapeList::Element(std::size_t index) const
{
    if (index >= myShapes.size()) {
        throw Base_Exception(Base_UTF16String("ModelData_PolyShapeList: index " + std::to_string(index)
                                              + " is not below the size " + std::to_string(myShapes.size())));
    }
    return myShapes[index];
}

} // namespace quelt
