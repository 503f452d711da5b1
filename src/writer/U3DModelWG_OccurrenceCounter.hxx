#ifndef QUELTU3D_U3DMODELWG_OCCURRENCECOUNTER_HXX
#define QUELTU3D_U3DMODELWG_OCCURRENCECOUNTER_HXX

#include <U3D_Export.hxx>

#include <cstdint>
#include <functional>
#include <string>

namespace quelt {

class ModelData_Model;
class ModelData_Part;
class ModelData_SceneGraphElementFilter;

namespace internal {

// Counts what a walk of a model with a filter (ModelData_Model::Accept) visits, without walking it:
// the export writes nodes for every visit, and an assembly shared at every level of a structure is
// visited once per path to it, which doubles with each level. Each assembly and instance is counted
// once and its count added wherever it occurs, so a shared structure costs its size, not its number of
// paths. Only inside a cycle (an assembly that holds itself, directly or further down) does the walk
// depend on the path it came by; there the paths are followed one by one, as the walk does, and every
// occurrence met on them counts against the budget, so that the count stops once that is passed.
class QUELTU3D_EXPORT U3DModelWG_OccurrenceCounter
{
public:
    // What each occurrence of a part adds to Counts::weight.
    using PartWeight = std::function<std::uint64_t(const ModelData_Part&)>;

    struct Counts
    {
        // Each saturates at the largest value.
        std::uint64_t parts = 0;    // part visits
        std::uint64_t elements = 0; // assembly and instance visits
        std::uint64_t weight = 0;   // the weights of the parts visited, once per visit
        // True when the walk inside a cycle passed the budget, or would never end (an instance that
        // leads back to itself through no assembly), and counting stopped: the model visits more than
        // budget assemblies, instances and parts, and the counts above are only lower bounds.
        bool overBudget = false;
    };

    // Each part's weight is asked for once, however often the part occurs.
    static Counts Count(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter,
                        std::uint64_t budget, const PartWeight& partWeight = PartWeight());

    // The most part occurrences that an export writes, and the most nodes: every assembly and
    // instance occurrence may become a group node, every part occurrence one, and each of its triangle
    // sets a model node. The whole scene is in memory before it is written, at about 300 bytes a
    // node with the writing.
    static constexpr std::uint64_t MaxPartOccurrences = 500000;
    static constexpr std::uint64_t MaxSceneNodes = 4 * MaxPartOccurrences;

    struct Verdict
    {
        std::uint64_t partOccurrences = 0; // exact unless refused
        // Why the export of the model would write too much ("the model has N part occurrences; at
        // most M are exported"), or empty when it would not.
        std::string refusal;
    };

    // Whether an export writes the model. Linear in the size of the model.
    static Verdict Judge(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter);

    U3DModelWG_OccurrenceCounter() = delete;
};

} // namespace internal
} // namespace quelt

#endif
