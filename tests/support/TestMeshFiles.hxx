#ifndef QUELTU3D_TESTS_TESTMESHFILES_HXX
#define QUELTU3D_TESTS_TESTMESHFILES_HXX

#include <TestBaseMesh.hxx>
#include <TestBlocks.hxx>
#include <TestFileBuilder.hxx>

#include <cstdint>
#include <functional>
#include <string>

namespace quelt {
namespace testing {

// A grid of columns x rows vertices in the plane z = height(row, column) (0 when not given), with upward
// normals: two triangles per cell, each corner naming its vertex's position and normal.
inline TestBaseMesh GridMesh(const std::string& name, std::uint32_t columns, std::uint32_t rows,
                             const std::function<float(std::uint32_t, std::uint32_t)>& height = nullptr)
{
    TestBaseMesh mesh;
    mesh.name = name;
    mesh.positions.reserve(std::size_t(columns) * rows);
    mesh.normals.reserve(std::size_t(columns) * rows);
    for (std::uint32_t r = 0; r < rows; ++r) {
        for (std::uint32_t c = 0; c < columns; ++c) {
            mesh.positions.push_back({float(c), float(r), height ? height(r, c) : 0.0f});
            mesh.normals.push_back({0.0f, 0.0f, 1.0f});
        }
    }
    const auto corner = [columns](std::uint32_t r, std::uint32_t c) {
        TestBaseMesh::Corner k;
        k.position = k.normal = r * columns + c;
        return k;
    };
    mesh.faces.reserve(2 * std::size_t(columns > 0 ? columns - 1 : 0) * (rows > 0 ? rows - 1 : 0));
    for (std::uint32_t r = 0; r + 1 < rows; ++r) {
        for (std::uint32_t c = 0; c + 1 < columns; ++c) {
            TestBaseMesh::Face lower, upper;
            lower.corners = {corner(r, c), corner(r, c + 1), corner(r + 1, c + 1)};
            upper.corners = {corner(r, c), corner(r + 1, c + 1), corner(r + 1, c)};
            mesh.faces.push_back(lower);
            mesh.faces.push_back(upper);
        }
    }
    return mesh;
}

// One triangle over three positions, without normals.
inline TestBaseMesh TriangleMesh(const std::string& name)
{
    TestBaseMesh mesh;
    mesh.name = name;
    mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.faces.resize(1);
    mesh.faces[0].corners[1].position = 1;
    mesh.faces[0].corners[2].position = 2;
    return mesh;
}

// The declaration and the base mesh of mesh, under its name.
inline TestFileBuilder& AddMesh(TestFileBuilder& file, const TestBaseMesh& mesh)
{
    return file.Add(TestBlocks::CLODMeshDeclaration(TestBlocks::DeclarationFor(mesh)))
        .Add(TestBlocks::CLODBaseMeshContinuation(mesh));
}

// A file of one model node under the world that shows mesh, with the mesh.
inline TestFileBuilder OneMeshFile(const TestBaseMesh& mesh)
{
    TestFileBuilder file;
    file.Add(TestBlocks::ModelNode("n", {TestParent{}}, mesh.name));
    return AddMesh(file, mesh);
}

} // namespace testing
} // namespace quelt

#endif
