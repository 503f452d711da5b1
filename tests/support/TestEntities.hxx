/*
 * Builds small scene graphs and meshes without running a parse. Group and ModelNode create nodes
 * that AddParent and AddNamedParent link upwards, while Material, Shader and Shade form the chain
 * from a colour set to a model node's resource. Face results go into the mesh that BaseMesh
 * starts. References are held either as entity pointers or as plain names, so both resolved and
 * unresolved cases can be set up.
 */
#ifndef QUELTU3D_TESTS_TESTENTITIES_HXX
#define QUELTU3D_TESTS_TESTENTITIES_HXX

// Decoded entities built by hand, as the parse and its reference resolution would leave them.

#include <TestRecords.hxx>

#include <U3DBase_Model.hxx>
#include <U3DSchema_BaseCornerInfo.hxx>
#include <U3DSchema_BaseFace.hxx>
#include <U3DSchema_BaseMeshData.hxx>
#include <U3DSchema_CLODBaseMeshContinuation.hxx>
#include <U3DSchema_GroupNode.hxx>
#include <U3DSchema_LitTextureShader.hxx>
#include <U3DSchema_MaterialResource.hxx>
#include <U3DSchema_ModelNode.hxx>
#include <U3DSchema_ModelResource.hxx>
#include <U3DSchema_ShadingModifier.hxx>

#include <boost/intrusive_ptr.hpp>

#include <array>
#include <cstdint>
#include <initializer_list>

namespace quelt {
namespace testing {

inline boost::intrusive_ptr<internal::U3DSchema_GroupNode> Group(const char* name)
{
    auto group = internal::NewGroupNodeEntity();
    group->name = name;
    return group;
}

// The node starts with no parents added and a fresh resource, which Shade writes to without
// checking it.
inline boost::intrusive_ptr<internal::U3DSchema_ModelNode> ModelNode(const char* name)
{
    boost::intrusive_ptr<internal::U3DSchema_ModelNode> node(new internal::U3DSchema_ModelNode());
    node->name = name;
    node->visibility = 3;
    node->resource = new internal::U3DSchema_ModelResource();
    return node;
}

// A parent entry resolved to parent.
inline void AddParent(internal::U3DSchema_Node& node, const boost::intrusive_ptr<internal::U3DSchema_GroupNode>& parent,
                      const Matrix& matrix = Translation(0, 0, 0))
{
    // The reference, its matrix and the count grow together; code that walks the parents relies on
    // them agreeing.
    node.parents.push_back(parent);
    node.parentTransforms.push_back(matrix);
    node.parentCount += 1;
}

// A parent entry whose name the parse did not resolve; an empty name (the world) adds no reference.
inline void AddNamedParent(internal::U3DSchema_Node& node, const char* name, const Matrix& matrix = Translation(0, 0, 0))
{
    // For an empty name the matrix and count still grow, so parents can be shorter than
    // parentCount. Adding the world and then a group leaves one reference but two matrices. The
    // name must not be null.
    if (*name) {
        node.parents.push_back(Base_String(name));
    }
    node.parentTransforms.push_back(matrix);
    node.parentCount += 1;
}

// Only the red part of the diffuse colour varies, which is enough to tell two materials apart.
inline boost::intrusive_ptr<internal::U3DSchema_MaterialResource> Material(const char* name, float red)
{
    boost::intrusive_ptr<internal::U3DSchema_MaterialResource> material(new internal::U3DSchema_MaterialResource());
    material->name = name;
    material->ambient = {0.1f, 0.2f, 0.3f};
    material->diffuse = {red, 0.5f, 0.6f};
    material->specular = {0.7f, 0.8f, 0.9f};
    material->emissive = {0.01f, 0.02f, 0.03f};
    material->reflectivity = 0.5f;
    material->opacity = 0.25f;
    return material;
}

// A null material leaves a name in place of the pointer, as for a reference that was not resolved.
inline boost::intrusive_ptr<internal::U3DSchema_LitTextureShader> Shader(
    const boost::intrusive_ptr<internal::U3DSchema_MaterialResource>& material)
{
    boost::intrusive_ptr<internal::U3DSchema_LitTextureShader> shader(new internal::U3DSchema_LitTextureShader());
    if (material) {
        shader->material = material;
    } else {
        shader->material = Base_String("unresolved material");
    }
    return shader;
}

// Gives the node a shading modifier whose shader list holds an unresolved name, then the shaders.
inline void Shade(internal::U3DSchema_ModelNode& node,
                  std::initializer_list<boost::intrusive_ptr<internal::U3DSchema_LitTextureShader>> shaders)
{
    boost::intrusive_ptr<internal::U3DSchema_ShadingModifier> modifier(new internal::U3DSchema_ShadingModifier());
    // The unresolved name takes index 0, so the first shader passed in sits at index 1, and two
    // shaders give a list of three.
    modifier->shaders.push_back(Base_String("unresolved shader"));
    for (const auto& shader : shaders) {
        modifier->shaders.push_back(shader);
    }
    // Replaces the modifier set by an earlier call.
    node.resource->shadingModifier = modifier;
}

// Indices into the mesh arrays; the texture coordinate index is not here because Face sets it
// itself.
struct Corner
{
    std::uint32_t position, normal, diffuse, specular;
};

inline boost::intrusive_ptr<internal::U3DSchema_BaseFace> Face(const Corner& a, const Corner& b, const Corner& c)
{
    boost::intrusive_ptr<internal::U3DSchema_BaseFace> face(new internal::U3DSchema_BaseFace());
    for (const Corner& k : {a, b, c}) {
        boost::intrusive_ptr<internal::U3DSchema_BaseCornerInfo> corner(new internal::U3DSchema_BaseCornerInfo());
        corner->positionIndex = k.position;
        corner->normalIndex = k.normal;
        corner->diffuseIndex = k.diffuse;
        corner->specularIndex = k.specular;
        // Fixed at 1, so a mesh whose texture coordinates are looked up needs at least two of
        // them.
        corner->textureCoordIndex = 1;
        face->corners.push_back(corner);
    }
    return face;
}

// A base mesh with data and no arrays; tests fill what they need.
inline boost::intrusive_ptr<internal::U3DSchema_CLODBaseMeshContinuation> BaseMesh(const char* name)
{
    boost::intrusive_ptr<internal::U3DSchema_CLODBaseMeshContinuation> mesh(
        new internal::U3DSchema_CLODBaseMeshContinuation());
    mesh->name = name;
    // Tests can fill the arrays through data straight away, since it is set here.
    mesh->data = new internal::U3DSchema_BaseMeshData();
    return mesh;
}

} // namespace testing
} // namespace quelt

#endif
