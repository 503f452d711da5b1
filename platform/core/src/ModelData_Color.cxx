/*
 * Reads and writes colour channels by index, refusing indices outside 0 to 3 with an exception.
 */
#include <ModelData_Color.hxx>

#include <Base_Exception.hxx>

#include <string>

namespace quelt {

namespace {

int CheckedChannel(int index)
{
    if (index < 0 || index > 3) {
        throw Base_Exception(Base_UTF16String("ModelData_Color: channel " + std::to_string(index)
                                              + " is outside 0 to 3"));
    }
    return index;
}

} // namespace

void ModelData_Color::SetValue(int index, const float& value)
{
    // The check runs before the array is accessed, so index 4 throws and leaves the colour
    // unchanged.
    myValues[CheckedChannel(index)] = value;
}

float ModelData_Color::Value(int index) const
{
    return myValues[CheckedChannel(index)];
}

} // namespace quelt
