/*
 * Fills and reads a triangle set whose coordinates, normals and colours each have their own index
 * list, three indices per triangle. Every Add call checks the handle, then the whole input, and
 * only then stores; coordinates and normals accumulate in one array each, while each colour call
 * forms a separate set. List accessors return an empty list for a null handle, and single-element
 * accessors throw when the position is out of range.
 */
#include <ModelData_IndexedTriangleSet.hxx>

#include <Base_Exception.hxx>

#include "ModelData_IndexedTriangleSetImpl.hxx"

#include <limits>
#include <string>

namespace quelt {

namespace {

// Marked noreturn because the callers rely on it: the code after a failed check runs on the
// assumption that the check passed.
[[noreturn]] void Fail(const char* operation, const std::string& reason)
{
    throw Base_Exception(Base_UTF16String(std::string(operation) + ": " + reason));
}

// Checks one Add call before anything is appended, so that a refused call changes nothing.
void CheckIndexedArray(const char* operation, const void* array, std::size_t arraySize,
                       const int* indices, std::size_t numberOfIndices)
{
    if (arraySize != 0 && !array) {
        Fail(operation, "the array is null but its size is " + std::to_string(arraySize));
    }
    if (numberOfIndices != 0 && !indices) {
        Fail(operation, "the index list is null but its size is " + std::to_string(numberOfIndices));
    }
    if (numberOfIndices % 3 != 0) {
        Fail(operation, "the number of indices " + std::to_string(numberOfIndices)
                            + " is not a multiple of 3 (three corners per triangle)");
    }
    // Indices count from the array of this call, not from the elements already held: with 4
    // points, 0 to 3 are valid however many points the set has.
    for (std::size_t i = 0; i < numberOfIndices; ++i) {
        const int index = indices[i];
        if (index < 0 || static_cast<std::size_t>(index) >= arraySize) {
            Fail(operation, "index " + std::to_string(index) + " at position " + std::to_string(i)
                                + " is outside the array of " + std::to_string(arraySize) + " elements");
        }
    }
}

// Appends the array and its indices, shifted by the number of elements already held.
template <typename T>
void AppendIndexedArray(Base_Vector<T>& array, Base_Vector<int>& indexList, const T* elements,
                        std::size_t numberOfElements, const int* indices, std::size_t numberOfIndices)
{
    // Keeps the offset and every shifted index within int, since the largest shifted index is one
    // less than this sum.
    if (array.size() + numberOfElements > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Fail("ModelData_IndexedTriangleSet", "more elements than an int index can address");
    }
    const int offset = static_cast<int>(array.size());
    // Both lists get their room before either grows, so running out of memory here cannot leave
    // elements stored without their indices.
    array.reserve(array.size() + numberOfElements);
    indexList.reserve(indexList.size() + numberOfIndices);
    array.insert(array.end(), elements, elements + numberOfElements);
    for (std::size_t i = 0; i < numberOfIndices; ++i) {
        // With 4 elements already held, the indices 0, 1, 2 are stored as 4, 5, 6.
        indexList.push_back(indices[i] + offset);
    }
}

// Turns a face and corner into a place in the index list: face 2, corner 1 is position 7.
std::size_t CornerPosition(const char* operation, const Base_Vector<int>& indexList, std::size_t face, int corner)
{
    if (corner < 0 || corner > 2) {
        Fail(operation, "corner " + std::to_string(corner) + " is outside 0 to 2");
    }
    const std::size_t position = face * 3 + static_cast<std::size_t>(corner);
    // Compares the face rather than the position, because face * 3 can wrap around for a huge face
    // and look valid. A list of 12 indices allows faces 0 to 3.
    if (face >= indexList.size() / 3) {
        Fail(operation, "face " + std::to_string(face) + " is not below the number of indexed faces "
                            + std::to_string(indexList.size() / 3));
    }
    return position;
}

// Returns a reference into the array, which a later Add call may invalidate.
template <typename T>
const T& Element(const char* operation, const Base_Vector<T>& array, std::size_t index)
{
    if (index >= array.size()) {
        Fail(operation, "index " + std::to_string(index) + " is not below the size " + std::to_string(array.size()));
    }
    return array[index];
}

} // namespace

// Creates a real, empty set, so the handle is not null and can be filled at once.
ModelData_IndexedTriangleSet::ModelData_IndexedTriangleSet()
    : ModelData_PolyVertexSet(new ModelData_IndexedTriangleSetImpl())
{
}

ModelData_IndexedTriangleSet::ModelData_IndexedTriangleSet(ModelData_IndexedTriangleSetImpl* impl) noexcept
    : ModelData_PolyVertexSet(impl)
{
}

ModelData_BaseObject::IdType ModelData_IndexedTriangleSet::GetTypeId() noexcept
{
    return ModelData_TypeId_IndexedTriangleSet;
}

ModelData_IndexedTriangleSet ModelData_IndexedTriangleSet::Cast(const ModelData_BaseObject& object)
{
    // Uses the pointer constructor so that a mismatch gives a null handle; the default constructor
    // would create a new empty set instead.
    return ModelData_IndexedTriangleSet(object.TypeId() == GetTypeId()
                                            ? static_cast<ModelData_IndexedTriangleSetImpl*>(object.Impl())
                                            : nullptr);
}

// May return null; CheckedSetImpl is the counterpart for callers that need an object.
ModelData_IndexedTriangleSetImpl* ModelData_IndexedTriangleSet::SetImpl() const noexcept
{
    return static_cast<ModelData_IndexedTriangleSetImpl*>(Impl());
}

ModelData_IndexedTriangleSetImpl& ModelData_IndexedTriangleSet::CheckedSetImpl(const char* operation) const
{
    return static_cast<ModelData_IndexedTriangleSetImpl&>(CheckedImpl(operation));
}

void ModelData_IndexedTriangleSet::AddCoordinates(const ModelData_Point* points, std::size_t numberOfPoints,
                                                  const int* indices, std::size_t numberOfIndices)
{
    auto& impl = CheckedSetImpl("AddCoordinates");
    CheckIndexedArray("AddCoordinates", points, numberOfPoints, indices, numberOfIndices);
    AppendIndexedArray(impl.coordinates, impl.coordinateIndices, points, numberOfPoints, indices, numberOfIndices);
}

void ModelData_IndexedTriangleSet::AddNormals(const ModelData_Vectorf* normals, std::size_t numberOfNormals,
                                              const int* indices, std::size_t numberOfIndices)
{
    auto& impl = CheckedSetImpl("AddNormals");
    CheckIndexedArray("AddNormals", normals, numberOfNormals, indices, numberOfIndices);
    AppendIndexedArray(impl.normals, impl.normalIndices, normals, numberOfNormals, indices, numberOfIndices);
}

void ModelData_IndexedTriangleSet::AddColors(const ModelData_Color* colors, std::size_t numberOfColors,
                                             const int* indices, std::size_t numberOfIndices)
{
    auto& impl = CheckedSetImpl("AddColors");
    CheckIndexedArray("AddColors", colors, numberOfColors, indices, numberOfIndices);
    // Filled on the side and added last, so a refused call leaves no half-made set behind. As the
    // set starts empty, its indices are stored without a shift.
    ModelData_IndexedTriangleSetImpl::ColorSet set;
    AppendIndexedArray(set.colors, set.indices, colors, numberOfColors, indices, numberOfIndices);
    impl.colorSets.push_back(std::move(set));
}

namespace {

// Takes the arrays over when the set has none of its own yet, else appends a copy.
template <typename T>
void TakeIndexedArray(const char* operation, Base_Vector<T>& array, Base_Vector<int>& indexList,
                      Base_Vector<T>&& elements, Base_Vector<int>&& indices)
{
    // Nothing has been moved yet at this point, so a refused call leaves the caller's arrays
    // intact.
    CheckIndexedArray(operation, elements.data(), elements.size(), indices.data(), indices.size());
    // Elements can be held without any indices, and new indices must be shifted then too, so both
    // lists have to be empty for a takeover.
    if (!array.empty() || !indexList.empty()) {
        // The elements are copied here and the caller's arrays keep their content, unlike in the
        // takeover below.
        AppendIndexedArray(array, indexList, elements.data(), elements.size(), indices.data(), indices.size());
        return;
    }
    // The takeover bypasses AppendIndexedArray, so the same limit is applied here.
    if (elements.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Fail("ModelData_IndexedTriangleSet", "more elements than an int index can address");
    }
    array = std::move(elements);
    indexList = std::move(indices);
    // A moved-from vector has no guaranteed content in general; clearing makes the caller's arrays
    // reliably empty.
    elements.clear();
    indices.clear();
}

} // namespace

void ModelData_IndexedTriangleSet::AddCoordinates(Base_Vector<ModelData_Point>&& points, Base_Vector<int>&& indices)
{
    auto& impl = CheckedSetImpl("AddCoordinates");
    TakeIndexedArray("AddCoordinates", impl.coordinates, impl.coordinateIndices, std::move(points), std::move(indices));
}

void ModelData_IndexedTriangleSet::AddNormals(Base_Vector<ModelData_Vectorf>&& normals, Base_Vector<int>&& indices)
{
    auto& impl = CheckedSetImpl("AddNormals");
    TakeIndexedArray("AddNormals", impl.normals, impl.normalIndices, std::move(normals), std::move(indices));
}

void ModelData_IndexedTriangleSet::AddColors(Base_Vector<ModelData_Color>&& colors, Base_Vector<int>&& indices)
{
    auto& impl = CheckedSetImpl("AddColors");
    ModelData_IndexedTriangleSetImpl::ColorSet set;
    // The new set is empty, so this takes the arrays over and does not copy them.
    TakeIndexedArray("AddColors", set.colors, set.indices, std::move(colors), std::move(indices));
    impl.colorSets.push_back(std::move(set));
}

// Counts faces by coordinate indices alone, so points added without indices do not contribute.
std::size_t ModelData_IndexedTriangleSet::NumberOfFaces() const noexcept
{
    return CoordinateIndices().size() / 3;
}

const Base_Vector<int>& ModelData_IndexedTriangleSet::CoordinateIndices() const noexcept
{
    static const Base_Vector<int> none;
    const auto* impl = SetImpl();
    return impl ? impl->coordinateIndices : none;
}

int ModelData_IndexedTriangleSet::CoordinateIndex(std::size_t face, int corner) const
{
    const Base_Vector<int>& indices = CoordinateIndices();
    // A null handle ends up here with an empty list, so the error reported is a face out of range,
    // not a null handle.
    return indices[CornerPosition("CoordinateIndex", indices, face, corner)];
}

bool ModelData_IndexedTriangleSet::HasNormals() const noexcept
{
    // Looks at the indices: normals added without any give false here, although NumberOfNormals
    // counts them.
    return !NormalIndices().empty();
}

std::size_t ModelData_IndexedTriangleSet::NumberOfNormals() const noexcept
{
    return Normals().size();
}

const Base_Vector<ModelData_Vectorf>& ModelData_IndexedTriangleSet::Normals() const noexcept
{
    static const Base_Vector<ModelData_Vectorf> none;
    const auto* impl = SetImpl();
    return impl ? impl->normals : none;
}

const Base_Vector<int>& ModelData_IndexedTriangleSet::NormalIndices() const noexcept
{
    static const Base_Vector<int> none;
    const auto* impl = SetImpl();
    return impl ? impl->normalIndices : none;
}

const ModelData_Vectorf& ModelData_IndexedTriangleSet::Normal(std::size_t index) const
{
    return Element("Normal", Normals(), index);
}

int ModelData_IndexedTriangleSet::NormalIndex(std::size_t face, int corner) const
{
    const Base_Vector<int>& indices = NormalIndices();
    // Checked against the normal index list, which may cover fewer faces than the coordinates do.
    return indices[CornerPosition("NormalIndex", indices, face, corner)];
}

std::size_t ModelData_IndexedTriangleSet::NumberOfColorSets() const noexcept
{
    const auto* impl = SetImpl();
    // A null handle counts as no colour sets, while the other colour accessors throw for it.
    return impl ? impl->colorSets.size() : 0;
}

std::size_t ModelData_IndexedTriangleSet::NumberOfColors(std::size_t set) const
{
    return Element("NumberOfColors", CheckedSetImpl("NumberOfColors").colorSets, set).colors.size();
}

const ModelData_Color& ModelData_IndexedTriangleSet::Color(std::size_t set, std::size_t index) const
{
    // The inner call picks the set and the outer one the colour, so either index can be the one
    // reported.
    return Element("Color", Element("Color", CheckedSetImpl("Color").colorSets, set).colors, index);
}

int ModelData_IndexedTriangleSet::ColorIndex(std::size_t set, std::size_t face, int corner) const
{
    const Base_Vector<int>& indices = Element("ColorIndex", CheckedSetImpl("ColorIndex").colorSets, set).indices;
    return indices[CornerPosition("ColorIndex", indices, face, corner)];
}

} // namespace quelt
