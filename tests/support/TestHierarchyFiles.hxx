#ifndef QUELTU3D_TESTS_TESTHIERARCHYFILES_HXX
#define QUELTU3D_TESTS_TESTHIERARCHYFILES_HXX

#include <TestBlocks.hxx>
#include <TestFileBuilder.hxx>

#include <string>

namespace quelt {
namespace testing {

// A file of depth group nodes, each the child of the one before (the first under the world), and a
// model node "leaf" under the last, translated by (1, 0, 0) at every level. Written under the test
// input directory; returns its path, or an empty string when it could not be written.
inline std::string WriteNestedGroupsFile(const char* name, int depth)
{
    TestFileBuilder file;
    std::string parent;
    for (int i = 0; i < depth; ++i) {
        const std::string group = "g" + std::to_string(i);
        file.Add(TestBlocks::GroupNode(group, {TestParent{parent, Translation(1, 0, 0)}}));
        parent = group;
    }
    file.Add(TestBlocks::ModelNode("leaf", {TestParent{parent}}, "mesh"));
    const std::string path = InputPath(name);
    return file.WriteTo(path) ? path : std::string();
}

// A chain of depth group nodes where each names the one before twice as its parent (translated by
// (1, 0, 0) and by (2, 0, 0)), with a model node "leaf" under the last that shows mesh: one assembly per
// level, but 2^depth paths from the root to the leaf.
inline TestFileBuilder& AddSharedGroupChain(TestFileBuilder& file, int depth, const std::string& mesh)
{
    std::string parent;
    for (int i = 0; i < depth; ++i) {
        const std::string group = "s" + std::to_string(i);
        file.Add(TestBlocks::GroupNode(group, {TestParent{parent, Translation(1, 0, 0)},
                                                  TestParent{parent, Translation(2, 0, 0)}}));
        parent = group;
    }
    return file.Add(TestBlocks::ModelNode("leaf", {TestParent{parent}}, mesh));
}

// The shared chain of AddSharedGroupChain over a mesh "mesh" that the file does not hold.
inline std::string WriteSharedGroupChainFile(const char* name, int depth)
{
    TestFileBuilder file;
    AddSharedGroupChain(file, depth, "mesh");
    const std::string path = InputPath(name);
    return file.WriteTo(path) ? path : std::string();
}

} // namespace testing
} // namespace quelt

#endif
