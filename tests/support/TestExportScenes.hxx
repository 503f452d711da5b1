/*
 * Builds small ModelData inputs for export tests and reads back the IFX scene that an export
 * produces. The Make functions stack up: triangle sets go into a representation, and the
 * representation into a part. The reading functions start from a U3DBase_WModel and go through its
 * node palette, which ties names to nodes, or from an IFXNode taken from that scene. They return
 * plain node pointers, so the scene has to outlive whatever a test keeps from them.
 */
#ifndef QUELTU3D_TESTS_TESTEXPORTSCENES_HXX
#define QUELTU3D_TESTS_TESTEXPORTSCENES_HXX

// Small models to export and ways to look into the scenes an export builds.

#include <U3DBase_IFXRef.hxx>
#include <U3DBase_WModel.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <IFXIdentifiers.hxx>
#include <IFXMatrix4x4.hxx>
#include <IFXModel.hxx>
#include <IFXNode.hxx>
#include <IFXPalette.hxx>
#include <IFXResourceClient.hxx>
#include <IFXSceneGraph.hxx>
#include <IFXString.hxx>

#include <string>
#include <vector>

namespace quelt {
namespace testing {

using quelt::internal::U3DBase_IFXRef;

// One triangle, or a fan of n triangles around the origin, with or without per-face normals.
inline quelt::ModelData_IndexedTriangleSet MakeTriangles(int triangles, bool withNormals)
{
    std::vector<quelt::ModelData_Point> points{{0.0, 0.0, 0.0}};
    std::vector<int> indices;
    // Runs one step past the triangle count because a fan of n triangles needs n + 2 points: the
    // origin and n + 1 on the rim. For 2 triangles the rim is (1, 0, 0.25), (2, 0.5, 0.25), (3, 1,
    // 0.25) and the indices are 0 1 2, 0 2 3. Seen along z, each triangle turns counterclockwise
    // with area 0.25, so none is degenerate.
    for (int i = 0; i <= triangles; ++i) {
        points.emplace_back(1.0 + i, 0.5 * i, 0.25);
    }
    for (int i = 0; i < triangles; ++i) {
        indices.insert(indices.end(), {0, i + 1, i + 2});
    }
    quelt::ModelData_IndexedTriangleSet set;
    set.AddCoordinates(points.data(), points.size(), indices.data(), indices.size());
    if (withNormals) {
        const quelt::ModelData_Vectorf up(0.0f, 0.0f, 1.0f);
        // Each corner names the single normal at index 0, which keeps the normal indices as many
        // as the coordinate indices.
        const std::vector<int> normalIndices(indices.size(), 0);
        set.AddNormals(&up, 1, normalIndices.data(), normalIndices.size());
    }
    return set;
}

// The unit cube: 8 vertices, 12 faces, no normals.
inline quelt::ModelData_IndexedTriangleSet MakeCube()
{
    const quelt::ModelData_Point points[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                              {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    // Two triangles per side, wound so that the right-hand normal points out of the cube. For
    // example 0, 2, 1 on the side z = 0 gives a normal along -z, and 4, 5, 6 on z = 1 gives one
    // along +z. Keep this order when editing.
    const int indices[36] = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                             1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
    quelt::ModelData_IndexedTriangleSet set;
    set.AddCoordinates(points, 8, indices, 36);
    return set;
}

inline quelt::ModelData_PolyRepresentation MakeRepresentation(std::vector<quelt::ModelData_IndexedTriangleSet> sets)
{
    quelt::ModelData_PolyRepresentation representation;
    for (const auto& set : sets) {
        representation.Add(set);
    }
    return representation;
}

// A part with one representation that holds triangleSets separate sets, each a single triangle
// without normals. The sets have equal geometry, so a test can tell them apart by count or order
// but not by shape.
inline quelt::ModelData_Part MakePart(const char* name, int triangleSets = 1)
{
    quelt::ModelData_Part part{quelt::Base_UTF16String(name)};
    std::vector<quelt::ModelData_IndexedTriangleSet> sets;
    for (int i = 0; i < triangleSets; ++i) {
        sets.push_back(MakeTriangles(1, false));
    }
    part.AddRepresentation(MakeRepresentation(sets));
    return part;
}

inline std::string ToUTF8(const IFXString& text)
{
    IFXArray<char> bytes;
    text.ToUTF8(bytes);
    return std::string(bytes.begin(), bytes.end());
}

inline U3DBase_IFXRef<IFXPalette> Palette(const quelt::internal::U3DBase_WModel& scene, std::uint32_t index)
{
    U3DBase_IFXRef<IFXPalette> palette;
    scene.SceneGraph()->GetPalette(index, palette.Slot());
    return palette;
}

// The name of the node palette entry that holds the node; empty when none does.
inline std::string NameOf(const quelt::internal::U3DBase_WModel& scene, IFXNode* node)
{
    const auto palette = Palette(scene, IFX_PALETTE_NODE);
    for (std::uint32_t id = 0; id < palette->GetCount(); ++id) {
        // Declared inside the loop so that an entry that yields no node leaves it null instead of
        // keeping the node of the entry before. Asking for IID_IFXNode makes the comparison below
        // one between pointers to the same interface.
        U3DBase_IFXRef<IFXNode> held;
        palette->GetEntryObjectAs(id, IID_IFXNode, held.Out());
        if (held.Get() == node) {
            IFXString name;
            palette->GetName(id, name);
            return ToUTF8(name);
        }
    }
    return std::string();
}

// The node of the entry of that exact name, or null (the palette keeps it alive).
inline IFXNode* NodeNamed(const quelt::internal::U3DBase_WModel& scene, const std::string& name)
{
    const auto palette = Palette(scene, IFX_PALETTE_NODE);
    std::uint32_t id = 0;
    const IFXString wanted = IFXString::FromUTF8(name.data(), name.size());
    if (IFXFailed(palette->Find(wanted, &id))) {
        return nullptr;
    }
    U3DBase_IFXRef<IFXNode> node;
    palette->GetEntryObjectAs(id, IID_IFXNode, node.Out());
    return node.Get();
}

// The direct children in index order. Each reference lasts for one pass of the loop, so the
// returned pointers own nothing and depend on the scene to keep the nodes.
inline std::vector<IFXNode*> ChildrenOf(IFXNode* node)
{
    std::vector<IFXNode*> children;
    for (std::uint32_t i = 0; i < node->GetNumberOfChildren(false); ++i) {
        U3DBase_IFXRef<IFXNode> child;
        node->GetChild(i, child.Slot());
        children.push_back(child.Get());
    }
    return children;
}

// Names in the order of ChildrenOf, one per child. A child that the node palette does not hold
// gives an empty string, so positions still match. Each name costs a scan of the palette, which is
// fine for small test scenes.
inline std::vector<std::string> ChildNames(const quelt::internal::U3DBase_WModel& scene, IFXNode* node)
{
    std::vector<std::string> names;
    for (IFXNode* child : ChildrenOf(node)) {
        names.push_back(NameOf(scene, child));
    }
    return names;
}

// Decides by asking the node for the IFXModel interface, not by its name or place in the tree.
inline bool IsModelNode(IFXNode* node)
{
    return quelt::internal::U3DBase_QueryInterface<IFXModel>(node, IID_IFXModel).Get() != nullptr;
}

inline IFXMatrix4x4 MatrixOf(IFXNode* node)
{
    IFXMatrix4x4 matrix;
    node->GetMatrix(0, matrix);
    return matrix;
}

} // namespace testing
} // namespace quelt

#endif
