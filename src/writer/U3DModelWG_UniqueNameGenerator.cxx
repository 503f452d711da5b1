#include <U3DModelWG_UniqueNameGenerator.hxx>

#include <ModelData_BaseObject.hxx>

#include <string>

namespace quelt {
namespace internal {

Base_UTF16String U3DModelWG_UniqueNameGenerator::UniqueName(const ModelData_BaseObject& object)
{
    return UniqueName(object.Name());
}

Base_UTF16String U3DModelWG_UniqueNameGenerator::UniqueName(const Base_UTF16String& name)
{
    std::int32_t& counter = counters.emplace(name, -1).first->second;
    ++counter;
    if (!name.IsEmpty() && counter == 0) {
        return name;
    }
    return name + Base_UTF16String("_UID_") + Base_UTF16String(std::to_string(counter));
}

} // namespace internal
} // namespace quelt
