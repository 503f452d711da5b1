#ifndef QUELTU3D_U3DMODELWG_OCCURRENCECOUNTER_HXX
#define QUELTU3D_U3DMODELWG_OCCURRENCECOUNTER_HXX

#include <U3D_Export.hxx>

#include <cstdint>
#include <string>

namespace quelt {

class ModelData_Model;
class ModelData_SceneGraphElementFilter;

namespace internal {

// Counts what a walk of a model with a filter (ModelData_Model::Accept) visits, without walking it:
// the export writes nodes for every visit, and an assembly shared at every level of a structure is
// visited once per path to it, which doubles with each level. Each assembly and instance is counted
// once and its count added wherever it occurs, so a shared structure costs its size, not its number of
// paths. Only inside a cycle (an assembly that holds itself, directly or further down) does the walk
// depend on the path it came by; there the paths are followed one by one, as the walk does, but never
// past the budget.
class QUELTU3D_EXPORT U3DModelWG_OccurrenceCounter
{
public:
    struct Counts
    {
        std::uint64_t parts = 0;    // part visits (saturating at the largest value)
        std::uint64_t elements = 0; // assembly and instance visits (saturating at the largest value)
        // True when the walk inside a cycle passed the budget, or would never end (an instance that
        // leads back to itself through no assembly), and counting stopped: the model visits more than
        // budget assemblies and instances, and both counts above are only lower bounds.
        bool overBudget = false;
    };

    static Counts Count(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter,
                        std::uint64_t budget);

    // The most part occurrences, and assembly and instance occurrences, that an export writes: each
    // becomes nodes of the scene, which has to fit in memory at once.
    static constexpr std::uint64_t MaxPartOccurrences = 1000000;
    static constexpr std::uint64_t MaxStructureOccurrences = 4 * MaxPartOccurrences;

    // Why the walk of the model is too large to export ("the model has N part occurrences; at most M
    // are exported"), or the empty string when it is not. Linear in the size of the model.
    static std::string RefusalReason(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter);

    U3DModelWG_OccurrenceCounter() = delete;
};

} // namespace internal
} // namespace quelt

#endif
