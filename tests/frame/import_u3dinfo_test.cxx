/*
 * Runs the u3dinfo executable as a child process and checks its exit code and the JSON it prints.
 * U3dInfo gathers the whole output through a pipe, waits for the process to end and parses the
 * text, and the tests then look values up by key and index. The cases show exit code 0 for an
 * imported file, 1 for a library exception and 2 for a file with an unsupported block. A failed
 * run must still print one JSON object that carries the error text.
 */
#include <TestHierarchyFiles.hxx>
#include <TestJson.hxx>

#include <TestFiles.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

using quelt::testing::JsonValue;
using quelt::testing::TestJson;

namespace {

struct U3dInfoRun
{
    // Stays -1 if the command could not be started or did not exit normally. A real exit status
    // lies between 0 and 255, so the two cannot be confused.
    int exitCode = -1;
    JsonValue json;
};

// The arguments become part of a shell command line, so one string can carry several options, and
// a path in it must not contain spaces or shell characters. Problems are recorded with ADD_FAILURE
// because the fatal ASSERT macros need a function that returns void; the caller goes on with a
// default result.
U3dInfoRun U3dInfo(const std::string& arguments)
{
    U3dInfoRun run;
    const std::string command = std::string(QUELTU3D_U3DINFO_PATH) + " " + arguments;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return run;
    }
    std::string output;
    char buffer[4096];
    std::size_t n;
    // The pipe is drained before pclose, since a child with more output than the pipe can hold
    // would otherwise block or be cut off.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        output.append(buffer, n);
    }
    const int status = pclose(pipe);
    // pclose gives a wait status, not the exit code: the code has to be extracted, and it has a
    // meaning only after a normal exit.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The output is parsed whatever the exit code was, so each run made through this helper also
    // checks that a failure is reported as valid JSON.
    try {
        run.json = TestJson::Parse(output);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "not one JSON object (" << e.what() << "): " << output;
    }
    return run;
}

void ExpectTriple(const JsonValue& value, double x, double y, double z, double tolerance)
{
    // Prevents indexing into a short array. A fatal assertion leaves this helper alone, and the
    // calling test continues.
    ASSERT_EQ(value.array.size(), 3u);
    EXPECT_NEAR(value[0].number, x, tolerance);
    EXPECT_NEAR(value[1].number, y, tolerance);
    EXPECT_NEAR(value[2].number, z, tolerance);
}

} // namespace

TEST(U3dInfo, DescribesBoxBaseAsItsReadmeSays)
{
    const U3dInfoRun run = U3dInfo("--length-scale 2 " + quelt::testing::CorpusPath("box_base.u3d"));
    ASSERT_EQ(run.exitCode, 0);
    const JsonValue& json = run.json;
    EXPECT_TRUE(json["read"].boolean);
    EXPECT_TRUE(json["transfer"].boolean);
    EXPECT_TRUE(json["error"].IsNull());
    EXPECT_EQ(json["units"]["length"].number, 2);
    EXPECT_EQ(json["units"]["angle"].number, 0);

    const JsonValue& tree = json["tree"];
    EXPECT_EQ(tree["kind"].string, "assembly");
    EXPECT_EQ(tree["name"].string, "unnamed");
    ASSERT_EQ(tree["instances"].array.size(), 1u);
    const JsonValue& instance = tree["instances"][0];
    EXPECT_EQ(instance["name"].string, "Box01");
    // The length scale of 2 applies to the translation, giving about -6.6732 and -126.0052, but
    // leaves the rotation entries as they are.
    ExpectTriple(instance["translation"], -3.3366 * 2, -63.0026 * 2, 0, 1e-4);
    ASSERT_EQ(instance["rotation"].array.size(), 9u);
    EXPECT_EQ(instance["rotation"][0].number, 1);
    EXPECT_EQ(instance["rotation"][1].number, 0);
    EXPECT_EQ(instance["node"]["kind"].string, "part");
    EXPECT_FALSE(instance["node"].Has("instances"));

    ASSERT_EQ(json["parts"].array.size(), 1u);
    const JsonValue& part = json["parts"][0];
    EXPECT_EQ(part["name"].string, "Box01");
    EXPECT_EQ(part["triangle_sets"].number, 1);
    // The 12 triangles have 36 corners. They share 8 positions, but there is one normal for each
    // corner, since faces that meet at an edge point in different directions.
    EXPECT_EQ(part["triangles"].number, 12);
    EXPECT_EQ(part["coordinates"].number, 8);
    EXPECT_EQ(part["normals"].number, 36);
    EXPECT_EQ(part["colors"][0].number, 0);
    EXPECT_EQ(part["colors"][1].number, 0);
    // The box is given in the part's own coordinates: it is centred on x = y = 0 although the
    // instance is translated.
    ExpectTriple(part["bbox"][0], -40, -40, 0, 1e-4);
    ExpectTriple(part["bbox"][1], 40, 40, 80, 1e-4);
    // Sums the positions over all 36 corners. The top face contributes 6 corners at z = 80 and
    // each of the four sides 3, so z adds up to 18 * 80 = 1440, while x and y cancel out.
    ExpectTriple(part["corner_sum"], 0, 0, 1440, 1e-3);
    const JsonValue& appearance = part["appearance"];
    EXPECT_NEAR(appearance["diffuse"][0].number, 0.878431, 1e-6);
    EXPECT_NEAR(appearance["ambient"][1].number, 0.06, 1e-6);
    EXPECT_NEAR(appearance["specular"][2].number, 0.072, 1e-6);
    EXPECT_NEAR(appearance["emission"][0].number, 0.32, 1e-6);
    EXPECT_EQ(appearance["diffuse"][3].number, 1);
    EXPECT_NEAR(appearance["shininess"].number, 10, 1e-5);
}

TEST(U3dInfo, CorpusFiles)
{
    // A null part marks a file whose read must fail. The counts are doubles to match the JSON
    // numbers they are compared with.
    struct Case { const char* file; int exitCode; const char* part; double triangles, coordinates, normals; };
    // The plane's numbers follow from a grid of 64 by 64 points: 4096 positions and 63 * 63 * 2 =
    // 7938 triangles. Being smooth, it needs one normal per point, unlike the box with its 36.
    const Case cases[] = {
        {"plane64x64_base.u3d", 0, "Box01", 7938, 4096, 4096},
        {"box_base_nocompression.u3d", 0, "Box01", 12, 8, 36},
        {"texture_layers_base.u3d", 0, "Box01", 12, 8, 36},
        {"shading2_base.u3d", 0, "Box01", 12, 8, 36},
        {"pointset.u3d", 0, "POINT_SET", 0, 0, 0},
        {"box.u3d", 2, nullptr, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const U3dInfoRun run = U3dInfo(quelt::testing::CorpusPath(c.file));
        EXPECT_EQ(run.exitCode, c.exitCode) << c.file;
        // After a failed read the tree is null and the part list empty, so the part checks below
        // would have nothing to index.
        if (!c.part) {
            EXPECT_FALSE(run.json["read"].boolean);
            EXPECT_EQ(run.json["error"].string,
                      "top-level block 0xFFFFFF3C (CLOD progressive mesh continuation) is not supported");
            EXPECT_TRUE(run.json["tree"].IsNull());
            EXPECT_TRUE(run.json["parts"].array.empty());
            continue;
        }
        ASSERT_EQ(run.json["parts"].array.size(), 1u) << c.file;
        const JsonValue& part = run.json["parts"][0];
        EXPECT_EQ(part["name"].string, c.part);
        EXPECT_EQ(part["triangles"].number, c.triangles) << c.file;
        EXPECT_EQ(part["coordinates"].number, c.coordinates) << c.file;
        EXPECT_EQ(part["normals"].number, c.normals) << c.file;
        // A point set still gives a named part, but without triangles there is no set to count and
        // no extent to report.
        if (c.triangles == 0) {
            EXPECT_TRUE(part["bbox"].IsNull());
            EXPECT_EQ(part["triangle_sets"].number, 0);
        }
    }
    const U3dInfoRun shading = U3dInfo(quelt::testing::CorpusPath("shading2_base.u3d"));
    EXPECT_NEAR(shading.json["parts"][0]["appearance"]["diffuse"][1].number, 0.760784, 1e-6);

    // Their corners index the right positions only when the faces were read as the file lays them out.
    for (const char* file : {"box_base_nocompression.u3d", "texture_layers_base.u3d"}) {
        const U3dInfoRun run = U3dInfo(quelt::testing::CorpusPath(file));
        const JsonValue& sum = run.json["parts"][0]["corner_sum"];
        EXPECT_NEAR(sum[0].number, 0, 1e-3) << file;
        EXPECT_NEAR(sum[1].number, 0, 1e-3) << file;
        // Without a length scale the 18 top corners lie at z = 40, which gives 720, half the sum
        // of the scaled run.
        EXPECT_NEAR(sum[2].number, 720, 1e-3) << file;
    }
    const U3dInfoRun lineSet = U3dInfo(quelt::testing::CorpusPath("lineset_skeleton.u3d"));
    EXPECT_EQ(lineSet.exitCode, 0);
    EXPECT_TRUE(lineSet.json["transfer"].boolean);
    // A file that yields no parts is still a successful import.
    EXPECT_TRUE(lineSet.json["parts"].array.empty());
}

TEST(U3dInfo, ALibraryExceptionIsReportedWithExitCodeOne)
{
    // An existing file that is not U3D and a path that does not exist both end in exit code 1.
    const U3dInfoRun notU3d = U3dInfo(quelt::testing::CorpusPath("README.md"));
    EXPECT_EQ(notU3d.exitCode, 1);
    EXPECT_FALSE(notU3d.json["read"].boolean);
    EXPECT_NE(notU3d.json["error"].string.find("U3D"), std::string::npos) << notU3d.json["error"].string;

    const U3dInfoRun missing = U3dInfo(quelt::testing::CorpusPath("missing.u3d"));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(missing.json["error"].string.empty());
}

TEST(U3dInfo, NestedGroupsGiveNestedNodes)
{
    const std::string path = quelt::testing::WriteNestedGroupsFile("u3dinfo_nested.u3d", 3);
    ASSERT_FALSE(path.empty());
    const U3dInfoRun run = U3dInfo(path);
    ASSERT_EQ(run.exitCode, 0);
    // The pointer moves down inside the parsed tree owned by run. Depth 3 gives the chain unnamed,
    // g0, g1, g2, so after four steps it stands on the leaf part.
    const JsonValue* node = &run.json["tree"];
    for (const char* name : {"unnamed", "g0", "g1", "g2"}) {
        EXPECT_EQ((*node)["kind"].string, "assembly");
        EXPECT_EQ((*node)["name"].string, name);
        ASSERT_EQ((*node)["instances"].array.size(), 1u) << name;
        const double shift = std::string(name) == "g2" ? 0 : 1; // the leaf's matrix is the identity
        EXPECT_EQ((*node)["instances"][0]["translation"][0].number, shift) << name;
        node = &(*node)["instances"][0]["node"];
    }
    EXPECT_EQ((*node)["kind"].string, "part");
    EXPECT_EQ((*node)["name"].string, "leaf");

    const std::string deep = quelt::testing::WriteNestedGroupsFile("u3dinfo_deep.u3d", 100000);
    // With the output sent to /dev/null, this checks the tool's handling of 100000 levels and not
    // that of the JSON parser used here. Nothing enters the pipe, so pclose can follow at once.
    std::FILE* pipe = popen((std::string(QUELTU3D_U3DINFO_PATH) + " " + deep + " > /dev/null").c_str(), "r");
    ASSERT_TRUE(pipe);
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a deep hierarchy is described without a crash";
}
