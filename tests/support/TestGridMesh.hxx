#ifndef QUELTU3D_TESTS_TESTGRIDMESH_HXX
#define QUELTU3D_TESTS_TESTGRIDMESH_HXX

#include <TestBaseMesh.hxx>

#include <cstdint>
#include <string>

namespace quelt {
namespace testing {

// A flat grid of columns x rows vertices with upward normals: two triangles per cell, each corner naming
// its vertex's position and normal.
inline TestBaseMesh GridMesh(const std::string& name, std::uint32_t columns, std::uint32_t rows)
{
    TestBaseMesh mesh;
    mesh.name = name;
    for (std::uint32_t r = 0; r < rows; ++r) {
        for (std::uint32_t c = 0; c < columns; ++c) {
            mesh.positions.push_back({float(c), float(r), 0.0f});
            mesh.normals.push_back({0.0f, 0.0f, 1.0f});
        }
    }
    const auto corner = [columns](std::uint32_t r, std::uint32_t c) {
        TestBaseMesh::Corner k;
        k.position = k.normal = r * columns + c;
        return k;
    };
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

} // namespace testing
} // namespace quelt

#endif
