// The faces and corners of one read lie in pooled blocks of that read alone: a decoded model kept from
// one read holds none of the memory that the next reads on the thread take.

#include <U3D_Reader.hxx>
#include <U3D_ReaderImpl.hxx>

#include <U3DBase_Model.hxx>
#include <U3DSchema_CLODBaseMeshContinuation.hxx>
#include <U3DSchema_BaseMeshData.hxx>

#include <TestFiles.hxx>
#include <TestMeshFiles.hxx>
#include <TestParse.hxx>

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

using namespace quelt;
using namespace quelt::testing;

namespace {

std::string WriteMeshFile(const char* name, const TestBaseMesh& mesh)
{
    const std::string path = InputPath(name);
    return OneMeshFile(mesh).WriteTo(path) ? path : std::string();
}

// The pages of the faces and corners that the reader keeps; pooled blocks are made of whole pages.
std::set<std::uintptr_t> PagesOfKeptMeshes(const U3D_Reader& reader)
{
    std::set<std::uintptr_t> pages;
    const auto page = [](const void* entity) { return reinterpret_cast<std::uintptr_t>(entity) / 4096; };
    const auto model = dynamic_cast<internal::U3D_ReaderImpl&>(*reader.Impl()).GetBaseModel();
    for (const auto* mesh : EntitiesOf<internal::U3DSchema_CLODBaseMeshContinuation>(*model)) {
        for (const auto& face : mesh->data->faces) {
            pages.insert(page(face.get()));
            for (const auto& corner : face->corners) {
                pages.insert(page(corner.get()));
            }
        }
    }
    return pages;
}

} // namespace

TEST(ImportPool, AModelKeptFromOneReadHoldsNoneOfTheNextReadsMemory)
{
    const std::string small = WriteMeshFile("pool_triangle.u3d", TriangleMesh("triangle"));
    const std::string big = WriteMeshFile("pool_grid.u3d", GridMesh("grid", 40, 40));
    ASSERT_FALSE(small.empty());
    ASSERT_FALSE(big.empty());

    U3D_Reader kept;
    ASSERT_TRUE(kept.ReadFile(Base_UTF16String(small)));
    const std::set<std::uintptr_t> keptPages = PagesOfKeptMeshes(kept);
    ASSERT_FALSE(keptPages.empty());
    for (const std::string& next : {big, small}) {
        U3D_Reader reader;
        ASSERT_TRUE(reader.ReadFile(Base_UTF16String(next)));
        for (std::uintptr_t page : PagesOfKeptMeshes(reader)) {
            ASSERT_EQ(keptPages.count(page), 0u) << next;
        }
    }
}
