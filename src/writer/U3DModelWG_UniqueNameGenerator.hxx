#ifndef QUELTU3D_U3DMODELWG_UNIQUENAMEGENERATOR_HXX
#define QUELTU3D_U3DMODELWG_UNIQUENAMEGENERATOR_HXX

#include <U3D_Export.hxx>

#include <Base_Allocator.hxx>
#include <Base_UTF16String.hxx>
#include <Base_UTF16StringHash.hxx>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

namespace quelt {

class ModelData_BaseObject;

namespace internal {

// Names scene nodes after the objects they come from, numbering repeats: the first object named
// Bolt keeps "Bolt", the next ones get "Bolt_UID_1", "Bolt_UID_2", ...; objects without a name get
// "_UID_0", "_UID_1", ... Only the objects' own names are counted, not the names given out.
class QUELTU3D_EXPORT U3DModelWG_UniqueNameGenerator
{
public:
    Base_UTF16String UniqueName(const ModelData_BaseObject& object);
    Base_UTF16String UniqueName(const Base_UTF16String& name);

private:
    // The name, "_UID_" and the counter in decimal digits.
    static Base_UTF16String::UnitString WithSuffix(const Base_UTF16String::UnitString& name, std::int32_t counter);

    using CounterMap = std::unordered_map<Base_UTF16String, std::int32_t, Base_UTF16StringHash,
                                          std::equal_to<Base_UTF16String>,
                                          Base_Allocator<std::pair<const Base_UTF16String, std::int32_t>>>;

    CounterMap counters;
};

} // namespace internal
} // namespace quelt

#endif
