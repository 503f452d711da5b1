#ifndef QUELTU3D_U3DMODELG_PRODUCTSTRUCTURECONVERTER_HXX
#define QUELTU3D_U3DMODELG_PRODUCTSTRUCTURECONVERTER_HXX

#include <U3D_Export.hxx>

#include <U3DBase_NameHash.hxx>
#include <U3DSchema_CLODBaseMeshContinuation.hxx>
#include <U3DSchema_GroupNode.hxx>
#include <U3DSchema_MaterialResource.hxx>
#include <U3DSchema_ModelNode.hxx>
#include <U3DSchema_Node.hxx>

#include <Base_Allocator.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Transformation.hxx>

#include <boost/functional/hash.hpp>
#include <boost/intrusive_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace quelt {
namespace internal {

class U3DModelG_PolyRepresentationProvider;

// Makes the core objects of a node hierarchy: an assembly per group node, a part per model node, and an
// instance per placement of a node under one of its parents. It is handed nodes by the walk of
// U3DModelG_ProductStructureVisitorWithConverter, always through a parent that was converted before.
//
// Each parent position of a node stands for one placement: a node reached again through the same parent
// takes that parent's next position, and a position is never placed twice. Placements therefore follow
// the edges of the walk, which never re-enters a node on its current path, so the product structure it
// makes has no cycle even when the file's parent names have one.
class QUELTU3D_EXPORT U3DModelG_ProductStructureConverter
{
public:
    explicit U3DModelG_ProductStructureConverter(double lengthScale);
    ~U3DModelG_ProductStructureConverter();

    // parent is the group node the walk came from, null for the root of the hierarchy.
    void Convert(U3DSchema_GroupNode& node, const U3DSchema_GroupNode* parent = nullptr);
    void Convert(U3DSchema_ModelNode& node, const U3DSchema_GroupNode* parent = nullptr);

    // A handle to the converted model itself.
    ModelData_Model Model() const { return model; }

    // The material of the first resolved shader of the node's shading modifier, or null.
    static boost::intrusive_ptr<U3DSchema_MaterialResource> FindMaterialResource(const U3DSchema_ModelNode& node);

private:
    template <typename Key, typename Value, typename Hash = std::hash<Key>>
    using Map = std::unordered_map<Key, Value, Hash, std::equal_to<Key>, Base_Allocator<std::pair<const Key, Value>>>;
    using Placement = std::pair<const U3DSchema_Node*, const U3DSchema_GroupNode*>;
    // The parent positions of a node that name one parent, in order, and how many of them placements
    // have taken. Kept only for nodes of more than ScannedPositions positions.
    struct PlacementSlots
    {
        Base_Vector<std::uint32_t> positions;
        std::size_t taken = 0;
    };
    using PlacementMap = std::unordered_map<Placement, PlacementSlots, boost::hash<Placement>, std::equal_to<Placement>,
                                            Base_Allocator<std::pair<const Placement, PlacementSlots>>>;
    // What the placements of one node have taken: its world entries, and, for a node of at most
    // ScannedPositions parent positions, one bit per position.
    struct NodePlacements
    {
        std::uint32_t worldEntriesTaken = 0;
        std::uint16_t positionsTaken = 0;
    };
    // A node of few parent positions finds the next one of a parent by looking through them all, which
    // costs a bounded time per placement; a node of more has them indexed by parent on its first visit.
    // As many as NodePlacements has bits for.
    static constexpr std::size_t ScannedPositions = 8 * sizeof(NodePlacements::positionsTaken);
    struct ConvertedAssembly
    {
        ModelData_Assembly assembly;
        NodePlacements placements;
    };
    // A converted model node: its part, the material object of its shader, found on its first visit (an
    // entry of materialCache, or null for none), and its placements.
    struct ConvertedPart
    {
        ModelData_Part part;
        const ModelData_MaterialObject* material;
        NodePlacements placements;
    };

    // Groups the parent positions of a node of many by the parent they name, once, on the node's first
    // visit, so that each placement takes its position without looking through the others.
    void IndexParentPositions(const U3DSchema_Node& node);
    void LinkToParents(const U3DSchema_Node& node, const ModelData_SceneGraphElement& element,
                       const U3DSchema_GroupNode* parent, NodePlacements& placements);
    // The parent entry that the node's next placement under parent takes, if one is left.
    std::optional<std::size_t> NextEntryUnder(const U3DSchema_Node& node, const U3DSchema_GroupNode& parent,
                                              NodePlacements& placements);
    // The next position among few that names parent and is not taken yet, which it then takes; whether
    // any position names parent tells namesParent.
    static std::optional<std::size_t> TakeScannedPosition(const U3DSchema_Node& node, const U3DSchema_GroupNode& parent,
                                                          NodePlacements& placements, bool& namesParent);
    // The placement of an entry's matrix, its translation scaled; none for a singular matrix, or one whose
    // columns are too close to dependent to be made orthogonal. An entry without a matrix gives the identity.
    std::optional<ModelData_Transformation> PlacementTransformation(const U3DSchema_Node& node,
                                                                    std::size_t entry) const;
    // The material object of the node's material, made once per material name; null without a material.
    const ModelData_MaterialObject* MaterialObjectFor(const U3DSchema_ModelNode& node);
    // The one provider of every part whose model node shows the base mesh.
    std::shared_ptr<U3DModelG_PolyRepresentationProvider> ProviderFor(
        const boost::intrusive_ptr<U3DSchema_CLODBaseMeshContinuation>& baseMesh);

    // Declared in reverse order of release: the model goes first, then the cache and the maps.
    Map<const U3DSchema_GroupNode*, ConvertedAssembly> assemblies;
    Map<const U3DSchema_ModelNode*, ConvertedPart> parts;
    Map<Base_String, ModelData_MaterialObject, U3DBase_NameHash> materialCache; // names compared byte by byte
    ModelData_Model model;
    double lengthScale;
    // The parent positions of every visited node of many, per parent.
    PlacementMap placementSlots;
    Map<const U3DSchema_CLODBaseMeshContinuation*, std::shared_ptr<U3DModelG_PolyRepresentationProvider>> providers;
};

} // namespace internal
} // namespace quelt

#endif
