/*
 * Hands out names from one counter per distinct source name. The counters live as long as the
 * generator, so names are numbered across all calls on the same object.
 */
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
    // Looked up before it is entered: a name met before costs no new map entry.
    auto found = counters.find(name);
    if (found == counters.end()) {
        // Starting at -1 makes the increment below give 0 for the first use.
        found = counters.emplace(name, -1).first;
    }
    const std::int32_t counter = ++found->second;
    if (!name.IsEmpty() && counter == 0) {
        return name;
    }
    return Base_UTF16String(WithSuffix(name.Units(), counter));
}

Base_UTF16String::UnitString U3DModelWG_UniqueNameGenerator::WithSuffix(const Base_UTF16String::UnitString& name,
                                                                        std::int32_t counter)
{
    static constexpr char16_t separator[] = u"_UID_";
    const std::string digits = std::to_string(counter);
    Base_UTF16String::UnitString result;
    // The 5 is the length of the separator without its terminator: "Bolt" with counter 12 takes 4
    // + 5 + 2 = 11 units.
    result.reserve(name.size() + 5 + digits.size());
    result.append(name).append(separator, 5);
    result.append(digits.begin(), digits.end());
    return result;
}

} // namespace internal
} // namespace quelt
