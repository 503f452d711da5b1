#ifndef QUELTCORE_MODELDATA_INDEXEDTRIANGLESET_HXX
#define QUELTCORE_MODELDATA_INDEXEDTRIANGLESET_HXX

#include <Base_Allocator.hxx>
#include <ModelData_BaseVector.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PolyVertexSet.hxx>

#include <cstddef>

namespace quelt {

class ModelData_IndexedTriangleSetImpl;

// Triangles over indexed arrays: coordinates, optional normals and colour sets, each with three
// indices per triangle, one for each corner.
//
// Every Add call appends an array and its indices; the indices count from the start of the array that is
// given with them. A set never holds an index outside its array: an Add call whose indices are negative
// or not below its array's size, or whose index count is not a multiple of three, raises Base_Exception and
// leaves the set as it was.
class ModelData_IndexedTriangleSet : public ModelData_PolyVertexSet
{
public:
    // A new, empty triangle set.
    ModelData_IndexedTriangleSet();

    static IdType GetTypeId() noexcept;
    // A null set when the object is not a triangle set.
    static ModelData_IndexedTriangleSet Cast(const ModelData_BaseObject& object);

    void AddCoordinates(const ModelData_Point* points, std::size_t numberOfPoints,
                        const int* indices, std::size_t numberOfIndices);
    void AddNormals(const ModelData_Vectorf* normals, std::size_t numberOfNormals,
                    const int* indices, std::size_t numberOfIndices);
    // Each call adds one colour set.
    void AddColors(const ModelData_Color* colors, std::size_t numberOfColors,
                   const int* indices, std::size_t numberOfIndices);

    // The same, taking over filled arrays: into a set that holds no such array yet they move without a
    // copy, and are left empty. Indices are checked as above; on an exception the set stays as it was.
    void AddCoordinates(Base_Vector<ModelData_Point>&& points, Base_Vector<int>&& indices);
    void AddNormals(Base_Vector<ModelData_Vectorf>&& normals, Base_Vector<int>&& indices);
    void AddColors(Base_Vector<ModelData_Color>&& colors, Base_Vector<int>&& indices);

    // The read operations raise Base_Exception for a face, corner (0 to 2), set or array index out of range.
    std::size_t NumberOfFaces() const noexcept;
    int CoordinateIndex(std::size_t face, int corner) const;
    const Base_Vector<int>& CoordinateIndices() const noexcept;

    bool HasNormals() const noexcept;
    std::size_t NumberOfNormals() const noexcept;
    const ModelData_Vectorf& Normal(std::size_t index) const;
    int NormalIndex(std::size_t face, int corner) const;
    const Base_Vector<ModelData_Vectorf>& Normals() const noexcept;
    const Base_Vector<int>& NormalIndices() const noexcept;

    std::size_t NumberOfColorSets() const noexcept;
    std::size_t NumberOfColors(std::size_t set) const;
    const ModelData_Color& Color(std::size_t set, std::size_t index) const;
    int ColorIndex(std::size_t set, std::size_t face, int corner) const;

private:
    explicit ModelData_IndexedTriangleSet(ModelData_IndexedTriangleSetImpl* impl) noexcept;
    ModelData_IndexedTriangleSetImpl* SetImpl() const noexcept;
    ModelData_IndexedTriangleSetImpl& CheckedSetImpl(const char* operation) const;
};

} // namespace quelt

#endif
