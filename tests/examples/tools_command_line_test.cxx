// The two tools run as a user runs them: exit codes and messages for their command lines, broken
// inputs and outputs, and paths that are not valid UTF-8.

#include <ImportTestFiles.hxx>
#include <MiniJson.hxx>

#include <Base_UTF16String.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using quelt::Base_UTF16String;
using quelt::testing::MiniJson;

namespace {

// Each test has a folder of its own, so that tests run in parallel processes do not meet.
std::string theOutputDir;

struct ToolRun
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs a shell command line in the tools' output folder; when captureOut is false a redirection of
// stdout may stand in the line itself, such as "> /dev/full".
ToolRun RunTool(const std::string& line, bool captureOut = true)
{
    const std::string outFile = theOutputDir + "/run.out";
    const std::string errFile = theOutputDir + "/run.err";
    const std::string command = "cd '" + theOutputDir + "' && " + line + (captureOut ? " > '" + outFile + "'" : "")
                                + " 2> '" + errFile + "'";
    std::remove(outFile.c_str());
    const int status = std::system(command.c_str());
    ToolRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Slurp(outFile);
    run.err = Slurp(errFile);
    return run;
}

std::string Corpus(const char* name)
{
    return std::string(QUELTU3D_CORPUS_DIR) + "/" + name;
}

bool Copy(const std::string& from, const std::string& to)
{
    std::ofstream(to, std::ios::binary | std::ios::trunc) << Slurp(from);
    return Slurp(to) == Slurp(from);
}

bool IsValidUtf8(const std::string& bytes)
{
    // The core keeps every invalid byte as a lone surrogate U+DC80..U+DCFF.
    const Base_UTF16String text(bytes);
    for (const char16_t unit : text.Units()) {
        if (unit >= 0xDC80 && unit <= 0xDCFF) {
            return false;
        }
    }
    return true;
}

class ToolsCommandLine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        theOutputDir = std::string(QUELTU3D_TEST_INPUT_DIR) + "/tools/"
                       + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::system(("rm -rf '" + theOutputDir + "' && mkdir -p '" + theOutputDir + "/folder'").c_str());
        ASSERT_TRUE(Copy(Corpus("box_base.u3d"), theOutputDir + "/box.u3d"));
        ASSERT_TRUE(Copy(Corpus("box_base.u3d"), theOutputDir + "/-dash.u3d"));
        ASSERT_TRUE(Copy(Corpus("box.u3d"), theOutputDir + "/progressive.u3d"));
        std::ofstream(theOutputDir + "/empty.u3d", std::ios::binary);
        const std::string box = Slurp(Corpus("box_base.u3d"));
        std::ofstream(theOutputDir + "/cut.u3d", std::ios::binary) << box.substr(0, box.size() / 2);
        ASSERT_EQ(symlink("box.u3d", (theOutputDir + "/symlink.u3d").c_str()), 0);
        ASSERT_EQ(link((theOutputDir + "/box.u3d").c_str(), (theOutputDir + "/hardlink.u3d").c_str()), 0);
        WriteDamagedMeshFile(theOutputDir + "/damaged.u3d");
    }

    // A mesh whose face names a shading that its declaration does not have: the library raises while
    // reading it.
    static void WriteDamagedMeshFile(const std::string& path)
    {
        using namespace quelt::test;
        U3DTestBaseMesh mesh;
        mesh.name = "mesh";
        mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        mesh.faces.resize(1);
        mesh.faces[0].shadingId = 1;
        mesh.shadings = std::vector<U3DTestBaseMesh::Shading>{U3DTestBaseMesh::Shading{}};
        U3DTestFileBuilder file;
        file.Add(U3DTestBlocks::CLODMeshDeclaration(U3DTestBlocks::DeclarationFor(mesh)))
            .Add(U3DTestBlocks::CLODBaseMeshContinuation(mesh));
        ASSERT_TRUE(file.WriteTo(path));
    }
};

const std::string theInfo = QUELTU3D_U3DINFO_PATH;
const std::string theCopy = QUELTU3D_U3DCOPY_PATH;

TEST_F(ToolsCommandLine, ExitCodesAndMessages)
{
    struct Case
    {
        std::string line;
        int exitCode;
        const char* inOut; // expected in stdout, or null
        const char* inErr; // expected in stderr, or null
    };
    const Case cases[] = {
        {theInfo + " --help", 0, "usage: u3dinfo", nullptr},
        {theInfo + " --help", 0, "Exit codes", nullptr},
        {theInfo + " --version", 0, "u3dinfo (QueltU3D) ", nullptr},
        {theInfo, 3, nullptr, "missing file name"},
        {theInfo + " box.u3d box.u3d", 3, nullptr, "too many file names"},
        {theInfo + " --frobnicate box.u3d", 3, nullptr, "unknown option '--frobnicate'"},
        {theInfo + " --length-scale", 3, nullptr, "--length-scale needs a value"},
        {theInfo + " --length-scale nan box.u3d", 3, nullptr, "finite positive number, not 'nan'"},
        {theInfo + " --length-scale inf box.u3d", 3, nullptr, "finite positive number"},
        {theInfo + " --length-scale 0 box.u3d", 3, nullptr, "finite positive number"},
        {theInfo + " --length-scale -1 box.u3d", 3, nullptr, "finite positive number"},
        {theInfo + " --length-scale 2x box.u3d", 3, nullptr, "finite positive number"},
        {theInfo + " --length-scale 1e-3 box.u3d", 0, "\"read\": true", nullptr},
        {theInfo + " -- -dash.u3d", 0, "\"transfer\": true", nullptr},
        {theInfo + " -dash.u3d", 3, nullptr, "unknown option '-dash.u3d'"},
        {theInfo + " -- --help", 1, "\"error\": ", nullptr},
        {theInfo + " progressive.u3d", 2,
         "\"error\": \"top-level block 0xFFFFFF3C (CLOD progressive mesh continuation) is not supported\"", nullptr},
        {theInfo + " empty.u3d", 2, "\"error\": \"the file is empty\"", nullptr},
        {theInfo + " cut.u3d", 1, "(truncated: the file header declares ", nullptr},
        {theInfo + " folder", 1, "Is a directory", nullptr},
        {theInfo + " damaged.u3d", 1, "\"read\": false", nullptr},

        {theCopy + " --help", 0, "usage: u3dcopy", nullptr},
        {theCopy + " --version", 0, "u3dcopy (QueltU3D) ", nullptr},
        {theCopy + " box.u3d", 3, nullptr, "missing file name"},
        {theCopy + " --length-scale -0 box.u3d out.u3d", 3, nullptr, "finite positive number"},
        {theCopy + " box.u3d box.u3d", 3, nullptr, "are the same file"},
        {theCopy + " box.u3d symlink.u3d", 3, nullptr, "are the same file"},
        {theCopy + " symlink.u3d hardlink.u3d", 3, nullptr, "are the same file"},
        {theCopy + " box.u3d ./folder/../box.u3d", 3, nullptr, "are the same file"},
        {theCopy + " box.u3d /dev/full", 2, nullptr, "writing /dev/full failed: Operation not permitted"},
        {theCopy + " box.u3d folder", 2, nullptr, "writing folder failed: Is a directory"},
        {theCopy + " box.u3d missing-folder/out.u3d", 2, nullptr, "No such file or directory"},
        {theCopy + " progressive.u3d out.u3d", 2, nullptr, "0xFFFFFF3C (CLOD progressive mesh continuation)"},
        {theCopy + " missing.u3d out.u3d", 1, nullptr, "missing.u3d"},
        {theCopy + " damaged.u3d out.u3d", 1, nullptr, "u3dcopy: "},
        {theCopy + " -- -dash.u3d out.u3d", 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool(c.line);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.line << "\nstdout: " << run.out << "\nstderr: " << run.err;
        if (c.inOut) {
            EXPECT_NE(run.out.find(c.inOut), std::string::npos) << c.line << "\nstdout: " << run.out;
        }
        if (c.inErr) {
            EXPECT_NE(run.err.find(c.inErr), std::string::npos) << c.line << "\nstderr: " << run.err;
        }
        if (c.line.rfind(theInfo + " ", 0) == 0 && c.exitCode != 0 && c.exitCode != 3) {
            EXPECT_NO_THROW(MiniJson::Parse(run.out)) << "a failure is reported in one JSON object: " << run.out;
        }
    }
    EXPECT_EQ(Slurp(theOutputDir + "/box.u3d"), Slurp(Corpus("box_base.u3d"))) << "the input was not overwritten";
}

TEST_F(ToolsCommandLine, OutputThatCannotBeWrittenIsAFailure)
{
    const ToolRun full = RunTool(theInfo + " box.u3d > /dev/full", false);
    EXPECT_EQ(full.exitCode, 4);
    EXPECT_NE(full.err.find("No space left on device"), std::string::npos) << full.err;
    const ToolRun help = RunTool(theInfo + " --help > /dev/full", false);
    EXPECT_NE(help.exitCode, 0);
}

TEST_F(ToolsCommandLine, ProgressBarOnlyWhenAskedOrOnATerminal)
{
    for (const std::string& tool : {theInfo + " box.u3d", theCopy + " box.u3d copy.u3d"}) {
        const ToolRun quiet = RunTool(tool);
        EXPECT_EQ(quiet.exitCode, 0) << tool;
        EXPECT_EQ(quiet.err, "") << "stderr is a file here, not a terminal";
        const ToolRun shown = RunTool(tool + " --progress");
        EXPECT_EQ(shown.exitCode, 0) << tool;
        EXPECT_NE(shown.err.find("100%"), std::string::npos) << shown.err;
        EXPECT_EQ(shown.err.back(), '\n') << "the bar's line is ended";
    }
    EXPECT_NE(RunTool(theCopy + " --progress box.u3d copy.u3d").err.find("writing ["), std::string::npos);
}

TEST_F(ToolsCommandLine, PathsThatAreNotUtf8RoundTripByteForByte)
{
    // "caf\xE9" is Latin-1: not valid UTF-8. Both tools must find and write exactly that name.
    const std::string latin1 = "caf\xE9.u3d";
    const std::string copied = "copie \xE9t\xE9 \xFF.u3d";
    ASSERT_TRUE(Copy(Corpus("box_base.u3d"), theOutputDir + "/" + latin1));
    std::remove((theOutputDir + "/" + copied).c_str());

    const ToolRun copy = RunTool(theCopy + " '" + latin1 + "' '" + copied + "'");
    ASSERT_EQ(copy.exitCode, 0) << copy.err;
    struct stat info;
    ASSERT_EQ(stat((theOutputDir + "/" + copied).c_str(), &info), 0) << "written under the very bytes given";

    const ToolRun info2 = RunTool(theInfo + " '" + copied + "'");
    ASSERT_EQ(info2.exitCode, 0) << info2.out;
    EXPECT_TRUE(IsValidUtf8(info2.out)) << "the JSON escapes what is not UTF-8";
    EXPECT_NE(info2.out.find("\"file\": \"copie \\udce9t\\udce9 \\udcff.u3d\""), std::string::npos) << info2.out;
    EXPECT_NE(info2.out.find("\"triangles\": 12"), std::string::npos);

    // Valid UTF-8 in a path is passed through unescaped.
    ASSERT_TRUE(Copy(Corpus("box_base.u3d"), theOutputDir + "/caf\xC3\xA9.u3d"));
    const ToolRun utf8 = RunTool(theInfo + " 'caf\xC3\xA9.u3d'");
    EXPECT_EQ(utf8.exitCode, 0);
    EXPECT_NE(utf8.out.find("\"file\": \"caf\xC3\xA9.u3d\""), std::string::npos) << utf8.out;
}

TEST_F(ToolsCommandLine, NamesThatAreNotUtf8AreEscapedInTheJson)
{
    using namespace quelt::test;
    U3DTestFileBuilder file;
    file.Add(U3DTestBlocks::GroupNode("gr\xFC\x01pe \"q\"", {U3DTestParent{""}}));
    file.Add(U3DTestBlocks::ModelNode("m\xC3\xA9sh\xC3", {U3DTestParent{"gr\xFC\x01pe \"q\""}}, "mesh"));
    ASSERT_TRUE(file.WriteTo(theOutputDir + "/names.u3d"));
    const ToolRun run = RunTool(theInfo + " names.u3d");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(IsValidUtf8(run.out)) << run.out;
    EXPECT_NE(run.out.find("\"gr\\udcfc\\u0001pe \\\"q\\\"\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"m\xC3\xA9sh\\udcc3\""), std::string::npos) << run.out;
}

TEST_F(ToolsCommandLine, SharedAssembliesArePrintedOnceAndThenReferenced)
{
    // 30 levels, each holding the next twice: 2^30 paths, which only references keep small.
    const std::string path = quelt::testing::WriteSharedGroupChainFile("shared30.u3d", 30);
    ASSERT_FALSE(path.empty());
    const ToolRun run = RunTool(theInfo + " '" + path + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_LT(run.out.size(), 100000u);
    const quelt::testing::JsonValue json = MiniJson::Parse(run.out);
    EXPECT_EQ(json["tree"]["id"].number, 1);
    const quelt::testing::JsonValue* node = &json["tree"]["instances"][0]["node"]; // s0, under the root
    for (int level = 1; level < 30; ++level) {
        ASSERT_EQ((*node)["instances"].array.size(), 2u) << level;
        const quelt::testing::JsonValue& first = (*node)["instances"][0]["node"];
        const quelt::testing::JsonValue& again = (*node)["instances"][1]["node"];
        EXPECT_EQ(first["name"].string, "s" + std::to_string(level));
        EXPECT_EQ(first["id"].number, level + 2);
        EXPECT_EQ(again["ref"].number, first["id"].number) << level;
        EXPECT_FALSE(again.Has("instances"));
        EXPECT_EQ((*node)["instances"][1]["translation"][0].number, 2);
        node = &first;
    }
    EXPECT_EQ((*node)["instances"][0]["node"]["name"].string, "leaf");
    EXPECT_EQ(json["parts"].array.size(), 1u) << "one entry per distinct part";
}

} // namespace
