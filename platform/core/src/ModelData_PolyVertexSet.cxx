/*
 * Implements the handle to a set of vertices and their common appearance. Reading through a null
 * handle gives empty or default values, while SetAppearance goes through CheckedImpl first.
 * NumberOfVertices and Coordinate both build on Coordinates, so they share its handling of null.
 */
#include <ModelData_PolyVertexSet.hxx>

#include <Base_Exception.hxx>

#include "ModelData_PolyVertexSetImpl.hxx"

#include <string>

namespace quelt {

ModelData_PolyVertexSet::ModelData_PolyVertexSet(ModelData_PolyVertexSetImpl* impl) noexcept
    : ModelData_PolyShape(impl)
{
}

ModelData_PolyVertexSetImpl* ModelData_PolyVertexSet::VertexSetImpl() const noexcept
{
    return Impl<ModelData_PolyVertexSetImpl>();
}

// The match rests on the typed Impl call, not on comparing type ids as ModelData_Part::Cast does.
// When it yields null, the result is a default constructed set.
ModelData_PolyVertexSet ModelData_PolyVertexSet::Cast(const ModelData_BaseObject& object)
{
    auto* impl = object.Impl<ModelData_PolyVertexSetImpl>();
    return impl ? ModelData_PolyVertexSet(impl) : ModelData_PolyVertexSet();
}

std::size_t ModelData_PolyVertexSet::NumberOfVertices() const noexcept
{
    return Coordinates().size();
}

const Base_Vector<ModelData_Point>& ModelData_PolyVertexSet::Coordinates() const noexcept
{
    static const Base_Vector<ModelData_Point> none;
    const auto* impl = VertexSetImpl();
    return impl ? impl->coordinates : none;
}

const ModelData_Point& ModelData_PolyVertexSet::Coordinate(std::size_t index) const
{
    const Base_Vector<ModelData_Point>& coordinates = Coordinates();
    // With 3 vertices, indices 0 to 2 pass and 3 raises. A null handle has 0 coordinates, so every
    // index raises there.
    if (index >= coordinates.size()) {
        throw Base_Exception(Base_UTF16String("Coordinate: index " + std::to_string(index)
                                              + " is not below the number of vertices "
                                              + std::to_string(coordinates.size())));
    }
    return coordinates[index];
}

ModelData_Appearance ModelData_PolyVertexSet::Appearance() const
{
    const auto* impl = VertexSetImpl();
    return impl ? impl->appearance : ModelData_Appearance();
}

void ModelData_PolyVertexSet::SetAppearance(const ModelData_Appearance& appearance)
{
    CheckedImpl("SetAppearance");
    VertexSetImpl()->appearance = appearance;
}

} // namespace quelt
