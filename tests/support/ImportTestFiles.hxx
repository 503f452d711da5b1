#ifndef QUELTU3D_TESTS_IMPORTTESTFILES_HXX
#define QUELTU3D_TESTS_IMPORTTESTFILES_HXX

#include <U3DTestBlocks.hxx>
#include <U3DTestFileBuilder.hxx>

#include <string>

namespace quelt {
namespace testing {

// A file of depth group nodes, each the child of the one before (the first under the world), and a
// model node "leaf" under the last, translated by (1, 0, 0) at every level. Written under the test
// output directory; returns its path, or an empty string when it could not be written.
inline std::string WriteNestedGroupsFile(const char* name, int depth)
{
    using namespace quelt::test;
    U3DTestFileBuilder file;
    std::string parent;
    for (int i = 0; i < depth; ++i) {
        const std::string group = "g" + std::to_string(i);
        file.Add(U3DTestBlocks::GroupNode(group, {U3DTestParent{parent, U3DTestTranslation(1, 0, 0)}}));
        parent = group;
    }
    file.Add(U3DTestBlocks::ModelNode("leaf", {U3DTestParent{parent}}, "mesh"));
    const std::string path = std::string(QUELTU3D_TEST_INPUT_DIR) + "/" + name;
    return file.WriteTo(path) ? path : std::string();
}

// A chain of depth group nodes where each names the one before twice as its parent (translated by
// (1, 0, 0) and by (2, 0, 0)), with a model node "leaf" under the last: one assembly per level, but
// 2^depth paths from the root to the leaf.
inline std::string WriteSharedGroupChainFile(const char* name, int depth)
{
    using namespace quelt::test;
    U3DTestFileBuilder file;
    std::string parent;
    for (int i = 0; i < depth; ++i) {
        const std::string group = "s" + std::to_string(i);
        file.Add(U3DTestBlocks::GroupNode(group, {U3DTestParent{parent, U3DTestTranslation(1, 0, 0)},
                                                  U3DTestParent{parent, U3DTestTranslation(2, 0, 0)}}));
        parent = group;
    }
    file.Add(U3DTestBlocks::ModelNode("leaf", {U3DTestParent{parent}}, "mesh"));
    const std::string path = std::string(QUELTU3D_TEST_INPUT_DIR) + "/" + name;
    return file.WriteTo(path) ? path : std::string();
}

} // namespace testing
} // namespace quelt

#endif
