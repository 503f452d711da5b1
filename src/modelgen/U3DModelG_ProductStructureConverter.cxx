/*
 * Turns a decoded node graph into a model of assemblies, parts and instances, one visit at a time.
 * A visit names a node and the parent it was reached through: the first visit builds and caches
 * the element, and every visit tries to link it under that parent. A parent must therefore be
 * converted before its children. A node may list the same parent at several positions, so a record
 * of used positions gives successive visits successive matrices. The length scale acts in two
 * places: on meshes through their provider, and on placement translations here.
 */
#include <U3DModelG_ProductStructureConverter.hxx>

#include <U3DModelG_Helper.hxx>
#include <U3DModelG_PolyRepresentationProvider.hxx>

#include <U3DSchema_LitTextureShader.hxx>
#include <U3DSchema_ModelResource.hxx>
#include <U3DSchema_ShadingModifier.hxx>

#include <ModelData_Instance.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_Transformation.hxx>

#include <Standard_ConstructionError.hxx>

#include <gp.hxx>
#include <gp_Mat.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>
#include <memory>

namespace quelt {
namespace internal {

namespace {

ModelData_Color ColorOf(const std::array<float, 3>& rgb, float opacity)
{
    ModelData_Color color;
    color.SetValue(0, rgb[0]);
    color.SetValue(1, rgb[1]);
    color.SetValue(2, rgb[2]);
    color.SetValue(3, opacity);
    return color;
}

// The one opacity of the material becomes the fourth component of all four colours.
ModelData_MaterialObject MakeMaterialObject(const U3DSchema_MaterialResource& material)
{
    ModelData_MaterialObject object;
    object.SetAmbientColor(ColorOf(material.ambient, material.opacity));
    object.SetDiffuseColor(ColorOf(material.diffuse, material.opacity));
    object.SetSpecularColor(ColorOf(material.specular, material.opacity));
    object.SetEmissionColor(ColorOf(material.emissive, material.opacity));
    // Reflectivity is a fraction and shininess a percentage here: 0.25 gives 25.
    object.SetShininess(material.reflectivity * 100.0f);
    return object;
}

} // namespace

U3DModelG_ProductStructureConverter::U3DModelG_ProductStructureConverter(double lengthScale)
    : model(Base_UTF16String()), lengthScale(lengthScale)
{
}

U3DModelG_ProductStructureConverter::~U3DModelG_ProductStructureConverter() = default;

// Elements are cached by node address, so the nodes must stay alive as long as the converter is in
// use.
void U3DModelG_ProductStructureConverter::Convert(U3DSchema_GroupNode& node, const U3DSchema_GroupNode* parent)
{
    auto found = assemblies.find(&node);
    if (found == assemblies.end()) {
        found = assemblies.emplace(&node, ConvertedAssembly{ModelData_Assembly(Base_UTF16String(node.name)), {}}).first;
        IndexParentPositions(node);
    }
    const ModelData_Assembly assembly = found->second.assembly;
    LinkToParents(node, assembly, parent, found->second.placements);
}

void U3DModelG_ProductStructureConverter::Convert(U3DSchema_ModelNode& node, const U3DSchema_GroupNode* parent)
{
    auto found = parts.find(&node);
    if (found == parts.end()) {
        // Part names end at the first zero byte of the node name; assembly and instance names do not.
        ModelData_Part part(Base_UTF16String(node.name.c_str()));
        const boost::intrusive_ptr<U3DSchema_CLODBaseMeshContinuation> baseMesh =
            node.resource ? U3DModelG_Helper::GetFromVariant(node.resource->baseMesh) : nullptr;
        // Without a resolved base mesh the node still becomes a part, with no representation, so
        // its name and placements are kept.
        if (baseMesh) {
            ModelData_PolyRepresentation representation;
            representation.AddProvider(ProviderFor(baseMesh));
            part.AddRepresentation(representation);
        }
        found = parts.emplace(&node, ConvertedPart{part, MaterialObjectFor(node), {}}).first;
        IndexParentPositions(node);
    }
    ModelData_Part part = found->second.part;
    // Every visit gives the part an appearance of its own, made from the material found on the first.
    if (const ModelData_MaterialObject* material = found->second.material) {
        part.SetAppearance(ModelData_Appearance(*material));
    }
    LinkToParents(node, part, parent, found->second.placements);
}

// One provider per mesh address lets all nodes showing a mesh share its triangle set. The provider
// holds the mesh, so the address cannot be reused by another mesh while the entry exists.
std::shared_ptr<U3DModelG_PolyRepresentationProvider> U3DModelG_ProductStructureConverter::ProviderFor(
    const boost::intrusive_ptr<U3DSchema_CLODBaseMeshContinuation>& baseMesh)
{
    auto found = providers.find(baseMesh.get());
    if (found == providers.end()) {
        found = providers.emplace(baseMesh.get(), std::make_shared<U3DModelG_PolyRepresentationProvider>(baseMesh, lengthScale))
                    .first;
    }
    return found->second;
}

namespace {

// The parent positions of a node: never more than its count, and never beyond its list.
std::size_t ParentPositions(const U3DSchema_Node& node)
{
    // The negative count is raised to 0 before the cast; cast directly, -1 would become a huge
    // number and let the whole list through. Three parents with a count of 2 give 2.
    return std::min(node.parents.size(), static_cast<std::size_t>(std::max(node.parentCount, 0)));
}

// The entry (the index of the matrix) of a parent position.
std::size_t EntryOf(const U3DSchema_Node& node, std::size_t position)
{
    // A position beyond the entry list is its own entry: with entries {0, 2}, position 1 gives 2
    // and position 3 gives 3.
    return position < node.parentEntries.size() ? node.parentEntries[position] : position;
}

} // namespace

// Groups the positions of a node with many parents by parent, in ascending order, so that later
// visits need not scan the list again. It must run once per node: a second run would append the
// same positions and allow extra placements. Shorter lists are left to TakeScannedPosition.
void U3DModelG_ProductStructureConverter::IndexParentPositions(const U3DSchema_Node& node)
{
    const std::size_t positions = ParentPositions(node);
    if (positions <= ScannedPositions) {
        return;
    }
    for (std::size_t position = 0; position < positions; ++position) {
        if (const U3DSchema_GroupNode* parent = U3DSchema_RefTarget(node.parents[position])) {
            placementSlots[Placement(&node, parent)].positions.push_back(static_cast<std::uint32_t>(position));
        }
    }
}

void U3DModelG_ProductStructureConverter::LinkToParents(const U3DSchema_Node& node,
                                                        const ModelData_SceneGraphElement& element,
                                                        const U3DSchema_GroupNode* parent, NodePlacements& placements)
{
    if (node.parents.empty()) {
        model.AddRoot(element);
        return;
    }
    if (!parent) {
        return;
    }
    // A parent that was not converted earlier has no assembly to receive the instance, so the
    // visit adds nothing.
    const auto assembly = assemblies.find(parent);
    if (assembly == assemblies.end()) {
        return;
    }
    // The entry is used up before its matrix is judged, so after a refused matrix the next visit
    // moves on to the next entry.
    const std::optional<std::size_t> entry = NextEntryUnder(node, *parent, placements);
    if (!entry) {
        return;
    }
    // A matrix that no rotation and scale can stand for leaves out this one placement, and with it
    // what lies below the node here; the node's other placements stay.
    const std::optional<ModelData_Transformation> transformation = PlacementTransformation(node, *entry);
    if (!transformation) {
        return;
    }
    ModelData_Instance instance(element, *transformation, Base_UTF16String(node.name));
    ModelData_Assembly(assembly->second.assembly).AddInstance(instance);
}

std::optional<std::size_t> U3DModelG_ProductStructureConverter::NextEntryUnder(const U3DSchema_Node& node,
                                                                              const U3DSchema_GroupNode& parent,
                                                                              NodePlacements& placements)
{
    // Stays true when the parent is named but all its positions are used. This keeps a node that
    // names the root from being placed again through its world entries.
    bool namesParent = false;
    if (ParentPositions(node) <= ScannedPositions) {
        if (const std::optional<std::size_t> position = TakeScannedPosition(node, parent, placements, namesParent)) {
            return EntryOf(node, *position);
        }
    } else if (const auto found = placementSlots.find(Placement(&node, &parent)); found != placementSlots.end()) {
        namesParent = true;
        PlacementSlots& slots = found->second;
        if (slots.taken < slots.positions.size()) {
            return EntryOf(node, slots.positions[slots.taken++]);
        }
    }
    // The root stands for the world: a node that does not name it reaches it through its entries of
    // empty name, each placing the node once.
    if (namesParent || !parent.parents.empty() || placements.worldEntriesTaken >= node.worldEntries.size()) {
        return std::nullopt;
    }
    // The count belongs to the node, not to the parent. With world entries {4, 7}, the first call
    // gives 4, the second 7, and a third ends at the check above.
    return node.worldEntries[placements.worldEntriesTaken++];
}

std::optional<std::size_t> U3DModelG_ProductStructureConverter::TakeScannedPosition(const U3DSchema_Node& node,
                                                                                   const U3DSchema_GroupNode& parent,
                                                                                   NodePlacements& placements,
                                                                                   bool& namesParent)
{
    const std::size_t positions = ParentPositions(node);
    for (std::size_t position = 0; position < positions; ++position) {
        if (U3DSchema_RefTarget(node.parents[position]) != &parent) {
            continue;
        }
        namesParent = true;
        // One bit per position in a 16-bit mask, so ScannedPositions must not exceed 16. For a
        // parent at positions 1 and 3 the mask goes from 0 to 2, then to 10, and a third visit
        // finds nothing.
        const auto bit = static_cast<std::uint16_t>(1u << position);
        if ((placements.positionsTaken & bit) == 0) {
            placements.positionsTaken |= bit;
            return position;
        }
    }
    return std::nullopt;
}

std::optional<ModelData_Transformation> U3DModelG_ProductStructureConverter::PlacementTransformation(
    const U3DSchema_Node& node, std::size_t entry) const
{
    // Stays the identity when the node has no matrix for this entry, so the node is placed without
    // a transformation.
    gp_Trsf trsf;
    if (entry < node.parentTransforms.size()) {
        // Stored column by column: element (row r, column c) is m[4c + r].
        const std::array<float, 16>& m = node.parentTransforms[entry];
        const gp_Mat linear(m[0], m[4], m[8], m[1], m[5], m[9], m[2], m[6], m[10]);
        // SetValues takes one uniform scale, the cube root of the determinant, and divides by it:
        // a doubling along each axis has determinant 8 and scale 2. A determinant near zero must
        // be turned away first.
        if (std::abs(linear.Determinant()) < gp::Resolution()) {
            return std::nullopt;
        }
        try {
            trsf.SetValues(m[0], m[4], m[8], m[12], m[1], m[5], m[9], m[13], m[2], m[6], m[10], m[14]);
        } catch (const Standard_ConstructionError&) {
            // Nearly dependent columns: the determinant passes, but the columns cannot be made orthogonal.
            return std::nullopt;
        }
    }
    // Only the translation is scaled, because the mesh points already carry the length scale. With
    // scale 10, a point at 1 moved by 2 becomes 10 + 20 = 30, which is 10 times 3.
    const gp_XYZ translation = trsf.TranslationPart() * lengthScale;
    trsf.SetTranslationPart(gp_Vec(translation));
    return ModelData_Transformation(trsf);
}

// Follows resource, shading modifier, shader and material; a link that is absent or still holds a
// name gives null, and the part then gets no appearance.
boost::intrusive_ptr<U3DSchema_MaterialResource> U3DModelG_ProductStructureConverter::FindMaterialResource(
    const U3DSchema_ModelNode& node)
{
    if (!node.resource) {
        return nullptr;
    }
    const boost::intrusive_ptr<U3DSchema_ShadingModifier> modifier =
        U3DModelG_Helper::GetFromVariant(node.resource->shadingModifier);
    if (!modifier) {
        return nullptr;
    }
    for (const U3DSchema_EntityRef<U3DSchema_LitTextureShader>& reference : modifier->shaders) {
        if (const boost::intrusive_ptr<U3DSchema_LitTextureShader> shader = U3DModelG_Helper::GetFromVariant(reference)) {
            // Only the first resolved shader counts, even when its material is not resolved.
            return U3DModelG_Helper::GetFromVariant(shader->material);
        }
    }
    return nullptr;
}

const ModelData_MaterialObject* U3DModelG_ProductStructureConverter::MaterialObjectFor(const U3DSchema_ModelNode& node)
{
    const boost::intrusive_ptr<U3DSchema_MaterialResource> material = FindMaterialResource(node);
    if (!material) {
        return nullptr;
    }
    // The name is the key, so the first material converted under a name serves all later ones of
    // that name.
    auto cached = materialCache.find(material->name);
    if (cached == materialCache.end()) {
        cached = materialCache.emplace(material->name, MakeMaterialObject(*material)).first;
    }
    // The parts cache keeps this pointer for later visits, so entries of materialCache must not be
    // moved or erased while the converter is in use.
    return &cached->second;
}

} // namespace internal
} // namespace quelt
