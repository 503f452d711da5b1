#include <U3DModelWG_OccurrenceCounter.hxx>

#include <U3DModelWG_PolyRepresentationConverter.hxx>

#include <Base_Allocator.hxx>
#include <Base_WriterParametersImpl.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_RepresentationSelector.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

namespace quelt {
namespace internal {

namespace {

template <typename T>
using Vector = std::vector<T, Base_Allocator<T>>;

// A target is an assembly or instance by its number, or a part by its number with PartFlag. Nothing
// stands for an element the walk skips, which is never kept as a target.
constexpr std::uint32_t PartFlag = 0x80000000u;
constexpr std::uint32_t Nothing = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t Saturated = std::numeric_limits<std::uint64_t>::max();

std::uint64_t SaturatingSum(std::uint64_t a, std::uint64_t b)
{
    return a > Saturated - b ? Saturated : a + b;
}

struct Tally
{
    std::uint64_t parts = 0;
    std::uint64_t elements = 0;
    std::uint64_t weight = 0;

    void Add(const Tally& other)
    {
        parts = SaturatingSum(parts, other.parts);
        elements = SaturatingSum(elements, other.elements);
        weight = SaturatingSum(weight, other.weight);
    }
};

// The assemblies, instances and parts that the walk can reach, each once, with what each assembly or
// instance leads to: an assembly to its instances, an instance to its reference (what the walk skips,
// such as the elements the filter keeps out, is left out, so that a walk that meets a node many
// times scans only what it enters); and the weight of each part.
class ElementGraph
{
public:
    struct Node
    {
        bool isAssembly = false;
        std::size_t firstTarget = 0; // in targets
        std::size_t targetCount = 0;
    };

    ElementGraph(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter,
                 const U3DModelWG_OccurrenceCounter::PartWeight& partWeight)
        : myFilter(filter), myPartWeight(partWeight)
    {
        for (const ModelData_SceneGraphElement& root : model.Roots()) {
            Keep(roots, TargetOf(root));
        }
        // Nodes are numbered as they are met; each is expanded once, after its number.
        for (std::size_t n = 0; n < elements.size(); ++n) {
            // Copies: meeting a new element grows both lists.
            const ModelData_SceneGraphElement element = elements[n];
            const std::size_t first = targets.size();
            if (nodes[n].isAssembly) {
                for (const ModelData_Instance& instance : ModelData_Assembly::Cast(element).Instances()) {
                    Keep(targets, TargetOf(instance));
                }
            } else {
                Keep(targets, TargetOf(ModelData_Instance::Cast(element).Reference()));
            }
            nodes[n].firstTarget = first;
            nodes[n].targetCount = targets.size() - first;
        }
    }

    Vector<std::uint32_t> roots;
    Vector<Node> nodes;
    Vector<std::uint32_t> targets;
    Vector<std::uint64_t> partWeights; // by part number

    // Too many elements to number: not counted.
    bool overflowed = false;

private:
    static void Keep(Vector<std::uint32_t>& into, std::uint32_t target)
    {
        if (target != Nothing) {
            into.push_back(target);
        }
    }

    std::uint32_t TargetOf(const ModelData_SceneGraphElement& element)
    {
        if (element.IsNull() || !myFilter.Admits(element)) {
            return Nothing;
        }
        const ModelData_BaseObject::IdType type = element.TypeId();
        const bool isPart = type == ModelData_Part::GetTypeId();
        const bool isAssembly = type == ModelData_Assembly::GetTypeId();
        if (!isPart && !isAssembly && type != ModelData_Instance::GetTypeId()) {
            return Nothing;
        }
        const auto found = numbers.find(element.Object());
        if (found != numbers.end()) {
            return found->second;
        }
        const std::size_t count = isPart ? partWeights.size() : nodes.size();
        if (count >= PartFlag - 1) {
            overflowed = true;
            return Nothing;
        }
        const std::uint32_t number = static_cast<std::uint32_t>(count) | (isPart ? PartFlag : 0u);
        numbers.emplace(element.Object(), number);
        if (isPart) {
            partWeights.push_back(myPartWeight ? myPartWeight(ModelData_Part::Cast(element)) : 0);
        } else {
            elements.push_back(element);
            nodes.push_back(Node{isAssembly, 0, 0});
        }
        return number;
    }

    const ModelData_SceneGraphElementFilter& myFilter;
    const U3DModelWG_OccurrenceCounter::PartWeight& myPartWeight;
    Vector<ModelData_SceneGraphElement> elements; // assemblies and instances, held while counting
    std::unordered_map<const void*, std::uint32_t, std::hash<const void*>, std::equal_to<const void*>,
                       Base_Allocator<std::pair<const void* const, std::uint32_t>>>
        numbers;
};

// The strongly connected components of the graph, by node (Tarjan's, with its own stack): two nodes
// share one when each leads to the other.
Vector<std::uint32_t> Components(const ElementGraph& graph)
{
    constexpr std::uint32_t Unvisited = std::numeric_limits<std::uint32_t>::max();
    const std::size_t count = graph.nodes.size();
    Vector<std::uint32_t> component(count, Unvisited);
    Vector<std::uint32_t> index(count, Unvisited);
    Vector<std::uint32_t> low(count, 0);
    Vector<bool> stacked(count, false);
    Vector<std::uint32_t> stack;
    struct Frame
    {
        std::uint32_t node;
        std::size_t next;
    };
    Vector<Frame> frames;
    std::uint32_t nextIndex = 0;
    std::uint32_t nextComponent = 0;

    for (std::uint32_t start = 0; start < count; ++start) {
        if (index[start] != Unvisited) {
            continue;
        }
        frames.push_back(Frame{start, 0});
        index[start] = low[start] = nextIndex++;
        stack.push_back(start);
        stacked[start] = true;
        while (!frames.empty()) {
            Frame& frame = frames.back();
            const ElementGraph::Node& node = graph.nodes[frame.node];
            if (frame.next < node.targetCount) {
                const std::uint32_t target = graph.targets[node.firstTarget + frame.next++];
                if ((target & PartFlag) != 0) {
                    continue;
                }
                if (index[target] == Unvisited) {
                    index[target] = low[target] = nextIndex++;
                    stack.push_back(target);
                    stacked[target] = true;
                    frames.push_back(Frame{target, 0});
                } else if (stacked[target]) {
                    low[frame.node] = std::min(low[frame.node], index[target]);
                }
                continue;
            }
            const std::uint32_t done = frame.node;
            frames.pop_back();
            if (!frames.empty()) {
                low[frames.back().node] = std::min(low[frames.back().node], low[done]);
            }
            if (low[done] == index[done]) {
                std::uint32_t member = 0;
                do {
                    member = stack.back();
                    stack.pop_back();
                    stacked[member] = false;
                    component[member] = nextComponent;
                } while (member != done);
                ++nextComponent;
            }
        }
    }
    return component;
}

// The walk's visits, following the walk: depth first, an assembly already on the current path not
// entered again. An element entered from outside its component is walked the same whatever the path
// (nothing on the path lies in its component), so its tally is taken once and reused; inside a
// component the paths are followed one by one, and every occurrence met there one by one (an element
// entered, a part, an element whose tally is reused) is a step counted against the budget, so that
// both the path and the work of scanning what each node leads to stay within the budget; a walk that
// would go on for ever is stopped as soon as it repeats.
class OccurrenceWalk
{
public:
    OccurrenceWalk(const ElementGraph& elementGraph, std::uint64_t stepBudget)
        : graph(elementGraph), budget(stepBudget), known(graph.nodes.size(), false), tallies(graph.nodes.size()),
          innermost(graph.nodes.size(), NotOnPath), component(Components(graph))
    {
    }

    // False when the budget ran out, or the walk would never end.
    bool Run(Tally& total)
    {
        for (const std::uint32_t root : graph.roots) {
            if ((root & PartFlag) != 0) {
                total.Add(PartTally(root));
            } else if (!Visit(root, total)) {
                return false;
            }
        }
        return true;
    }

private:
    static constexpr std::size_t NotOnPath = std::numeric_limits<std::size_t>::max();

    struct Frame
    {
        std::uint32_t node;
        std::size_t next;
        bool reusable;             // entered from outside its component
        std::size_t assemblies;    // assemblies on the path, this frame's own included
        std::size_t outerFrame;    // the node's frame further out on the path, or NotOnPath
        Tally tally;
    };

    // Adds the visits of the node's walk, entered from outside its component, to `into`.
    bool Visit(std::uint32_t start, Tally& into)
    {
        bool ends = Enter(start, true, false, into);
        while (ends && !frames.empty()) {
            Frame& frame = frames.back();
            const ElementGraph::Node& node = graph.nodes[frame.node];
            if (frame.next < node.targetCount) {
                const std::uint32_t target = graph.targets[node.firstTarget + frame.next++];
                // A frame entered from outside its component is scanned once; any other is scanned
                // as often as paths lead to it, and pays for each occurrence it meets.
                if ((target & PartFlag) == 0) {
                    const bool reusable = component[target] != component[frame.node];
                    ends = Enter(target, reusable, !(reusable && frame.reusable), frame.tally);
                } else if ((ends = frame.reusable || Step())) {
                    frame.tally.Add(PartTally(target));
                }
                continue;
            }
            const Frame done = frames.back();
            frames.pop_back();
            innermost[done.node] = done.outerFrame;
            if (done.reusable) {
                known[done.node] = true;
                tallies[done.node] = done.tally;
            }
            (frames.empty() ? into : frames.back().tally).Add(done.tally);
        }
        if (!ends) {
            frames.clear();
        }
        return ends;
    }

    Tally PartTally(std::uint32_t target) const { return Tally{1, 0, graph.partWeights[target & ~PartFlag]}; }

    // Counts a step of the walk inside a component; false once the budget ran out.
    bool Step() { return ++steps <= budget; }

    // False when entering the target would repeat the path so far without end: an instance met again
    // with no assembly between, which the walk would enter forever; or when the target's occurrence
    // is `paid` for and the budget ran out.
    bool Enter(std::uint32_t target, bool reusable, bool paid, Tally& into)
    {
        if (reusable && known[target]) {
            if (paid && !Step()) {
                return false;
            }
            into.Add(tallies[target]);
            return true;
        }
        const bool isAssembly = graph.nodes[target].isAssembly;
        const std::size_t assembliesAbove = frames.empty() ? 0 : frames.back().assemblies;
        const std::size_t outer = innermost[target];
        if (outer != NotOnPath) {
            if (isAssembly) {
                return true; // the walk does not enter an assembly it is inside of
            }
            if (frames[outer].assemblies == assembliesAbove) {
                return false;
            }
        }
        if (paid && !Step()) {
            return false;
        }
        innermost[target] = frames.size();
        frames.push_back(Frame{target, 0, reusable, assembliesAbove + (isAssembly ? 1 : 0), outer, Tally{0, 1, 0}});
        return true;
    }

    const ElementGraph& graph;
    const std::uint64_t budget;
    std::uint64_t steps = 0;
    Vector<bool> known;
    Vector<Tally> tallies;
    Vector<std::size_t> innermost; // by node: its innermost frame on the path, or NotOnPath
    const Vector<std::uint32_t> component;
    Vector<Frame> frames;
};

} // namespace

U3DModelWG_OccurrenceCounter::Counts U3DModelWG_OccurrenceCounter::Count(
    const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter, std::uint64_t budget,
    const PartWeight& partWeight)
{
    const ElementGraph graph(model, filter, partWeight);
    OccurrenceWalk walk(graph, budget);
    Tally total;
    Counts counts;
    counts.overBudget = !walk.Run(total) || graph.overflowed;
    counts.parts = total.parts;
    counts.elements = total.elements;
    counts.weight = total.weight;
    return counts;
}

U3DModelWG_OccurrenceCounter::Verdict U3DModelWG_OccurrenceCounter::Judge(const ModelData_Model& model,
                                                                         const ModelData_SceneGraphElementFilter& filter)
{
    // The triangle sets of the representation that the conversion exports (Map of a part).
    const std::shared_ptr<ModelData_RepresentationSelector> selector =
        Base_WriterParametersImpl().RepresentationSelector();
    const auto triangleSets = [&selector](const ModelData_Part& part) {
        return U3DModelWG_PolyRepresentationConverter::TriangleSetCount(
            part.PartImpl()->Representation(selector.get()));
    };
    const Counts counts = Count(model, filter, MaxSceneNodes, triangleSets);
    Verdict verdict;
    verdict.partOccurrences = counts.parts;
    // Past the budget the counts are lower bounds.
    const bool exact = !counts.overBudget;
    if (counts.parts > MaxPartOccurrences) {
        verdict.refusal = "the model has " + std::string(exact && counts.parts != Saturated ? "" : "at least ") +
               std::to_string(counts.parts) + " part occurrences; at most " + std::to_string(MaxPartOccurrences) +
               " are exported";
        return verdict;
    }
    const std::uint64_t nodes = SaturatingSum(SaturatingSum(counts.elements, counts.parts), counts.weight);
    if (!exact || nodes > MaxSceneNodes) {
        verdict.refusal = "the model has " + std::string(exact ? "" : "more than ") +
               std::to_string(exact ? nodes : MaxSceneNodes) +
               " occurrences of assemblies, instances, parts and triangle sets; at most " +
               std::to_string(MaxSceneNodes) + " are exported";
    }
    return verdict;
}

} // namespace internal
} // namespace quelt
