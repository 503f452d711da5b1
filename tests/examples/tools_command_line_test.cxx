// The two tools run as a user runs them: exit codes and messages for their command lines, broken
// inputs and outputs, and paths that are not valid UTF-8.

#include <TestHierarchyFiles.hxx>
#include <TestJson.hxx>

#include <Base_UTF16String.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using quelt::Base_UTF16String;
using quelt::testing::TestJson;

namespace {

// Each test has two folders of its own, so that tests run in parallel processes do not meet: one
// under test-input for the files it makes for the tools to read, one under test-output for what the
// tools write. The tools run in the input folder.
std::string theInputDir;
std::string theOutputDir;

// A path in the output folder, quoted for the shell.
std::string Out(const std::string& name)
{
    // The name must hold no single quote, which would end the quoting early.
    return "'" + theOutputDir + "/" + name + "'";
}

struct ToolRun
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. A file that cannot be opened reads as an empty string.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs a shell command line in the input folder, or in dir; stdout and stderr are kept in the output
// folder. When captureOut is false a redirection of stdout may stand in the line itself, such as
// "> /dev/full".
ToolRun RunTool(const std::string& line, bool captureOut = true, const std::string& dir = theInputDir)
{
    const std::string outFile = theOutputDir + "/run.out";
    const std::string errFile = theOutputDir + "/run.err";
    // The redirections bind to the last command of the line: in a pipeline such as "ls | grep"
    // they catch the output of grep, and around a parenthesised group they catch that of the whole
    // group. The cd comes first, so relative file names in the line resolve in dir.
    const std::string command = "cd '" + dir + "' && " + line + (captureOut ? " > '" + outFile + "'" : "")
                                + " 2> '" + errFile + "'";
    // Without capture nothing writes this file, and the output of an earlier run would be taken
    // for this one's.
    std::remove(outFile.c_str());
    const int status = std::system(command.c_str());
    ToolRun run;
    // The status from std::system is a wait status, not an exit code. It gives -1 here when the
    // shell could not be started or did not exit normally.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Slurp(outFile);
    run.err = Slurp(errFile);
    return run;
}

bool Copy(const std::string& from, const std::string& to)
{
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read back for the comparison.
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

// Gives each test freshly made folders and the same set of input files: good, linked, empty, cut,
// damaged and large ones. Tests refer to them by bare name, because RunTool starts in the input
// folder.
class ToolsCommandLine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test's own name becomes the folder name, so two tests of this fixture cannot share
        // files.
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        theInputDir = quelt::testing::InputPath("tools/" + name);
        theOutputDir = quelt::testing::OutputPath("tools/" + name);
        // Removing both folders first keeps files of an earlier run from satisfying or upsetting a
        // check. The subfolder "folder" serves the cases that pass a directory as a file and the
        // path that goes through "folder/..".
        std::system(("rm -rf '" + theInputDir + "' '" + theOutputDir + "' && mkdir -p '" + theInputDir + "/folder' '"
                     + theOutputDir + "'").c_str());
        ASSERT_TRUE(Copy(quelt::testing::CorpusPath("box_base.u3d"), theInputDir + "/box.u3d"));
        // A leading dash makes this name look like an option, so the tools accept it only after
        // "--".
        ASSERT_TRUE(Copy(quelt::testing::CorpusPath("box_base.u3d"), theInputDir + "/-dash.u3d"));
        ASSERT_TRUE(Copy(quelt::testing::CorpusPath("box.u3d"), theInputDir + "/progressive.u3d"));
        // Opening the stream is enough to create the file with no content.
        std::ofstream(theInputDir + "/empty.u3d", std::ios::binary);
        const std::string box = Slurp(quelt::testing::CorpusPath("box_base.u3d"));
        // Half of the bytes keep the file header, whose declared size then exceeds what is there.
        std::ofstream(theInputDir + "/cut.u3d", std::ios::binary) << box.substr(0, box.size() / 2);
        // The target is relative to the folder of the link itself, so it names the box.u3d beside
        // it.
        ASSERT_EQ(symlink("box.u3d", (theInputDir + "/symlink.u3d").c_str()), 0);
        // A hard link has no target path to resolve: only the identity of the file on disk shows
        // that both names mean the same one.
        ASSERT_EQ(link((theInputDir + "/box.u3d").c_str(), (theInputDir + "/hardlink.u3d").c_str()), 0);
        WriteDamagedMeshFile(theInputDir + "/damaged.u3d");
        WriteLongNameFile(theInputDir + "/long-name.u3d");
        WriteFourModelsFile(theInputDir + "/four-models.u3d");
    }

    // A file whose report is longer than 1 KiB, the smallest file-size limit a test sets.
    static void WriteLongNameFile(const std::string& path)
    {
        using namespace quelt::testing;
        TestFileBuilder file;
        // The name alone takes 2000 bytes, so a report that prints it cannot fit in 1024.
        file.Add(TestBlocks::GroupNode(std::string(2000, 'n'), {TestParent{""}}));
        // ASSERT_TRUE returns from the function it stands in, without a value, so these writers
        // must return void.
        ASSERT_TRUE(file.WriteTo(path));
    }

    // Four model nodes, each over a mesh of its own of 2000 faces: the export writes four meshes, so
    // that writing the file moves the bar through several steps.
    static void WriteFourModelsFile(const std::string& path)
    {
        using namespace quelt::testing;
        TestFileBuilder file;
        for (int model = 0; model < 4; ++model) {
            // 1000 quads give 2 * 1001 = 2002 positions and 2 * 1000 = 2000 faces. The number in
            // the name keeps the four meshes distinct, so that each model node refers to its own.
            const TestBaseMesh mesh = StripMesh("mesh" + std::to_string(model), 1000);
            file.Add(TestBlocks::ModelNode("m" + std::to_string(model), {TestParent{""}}, mesh.name))
                .Add(TestBlocks::CLODMeshDeclaration(TestBlocks::DeclarationFor(mesh)))
                .Add(TestBlocks::CLODBaseMeshContinuation(mesh));
        }
        ASSERT_TRUE(file.WriteTo(path));
    }

    // A strip of quads, two triangles each.
    static quelt::testing::TestBaseMesh StripMesh(const std::string& name, std::uint32_t quads)
    {
        quelt::testing::TestBaseMesh mesh;
        mesh.name = name;
        // One column more than there are quads, because neighbours share an edge. Column i puts
        // position 2 * i at y = 0 and 2 * i + 1 at y = 1, which the face indices below rely on.
        for (std::uint32_t i = 0; i <= quads; ++i) {
            mesh.positions.push_back({float(i), 0, 0});
            mesh.positions.push_back({float(i), 1, 0});
        }
        for (std::uint32_t i = 0; i < quads; ++i) {
            // Quad 0 becomes the triangles 0, 2, 3 and 0, 3, 1. Both run counter-clockwise seen
            // from positive z, so the strip faces one way throughout.
            for (const std::array<std::uint32_t, 3> corners : {std::array<std::uint32_t, 3>{2 * i, 2 * i + 2, 2 * i + 3},
                                                               std::array<std::uint32_t, 3>{2 * i, 2 * i + 3, 2 * i + 1}}) {
                quelt::testing::TestBaseMesh::Face face;
                for (std::size_t c = 0; c < 3; ++c) {
                    face.corners[c].position = corners[c];
                }
                mesh.faces.push_back(face);
            }
        }
        return mesh;
    }

    // A mesh whose face names a shading that its declaration does not have: the library raises while
    // reading it.
    static void WriteDamagedMeshFile(const std::string& path)
    {
        using namespace quelt::testing;
        TestBaseMesh mesh;
        mesh.name = "mesh";
        mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        mesh.faces.resize(1);
        // The mesh gets a single shading, so 0 is the only valid index and 1 lies just past the
        // end.
        mesh.faces[0].shadingId = 1;
        mesh.shadings = std::vector<TestBaseMesh::Shading>{TestBaseMesh::Shading{}};
        TestFileBuilder file;
        file.Add(TestBlocks::CLODMeshDeclaration(TestBlocks::DeclarationFor(mesh)))
            .Add(TestBlocks::CLODBaseMeshContinuation(mesh));
        ASSERT_TRUE(file.WriteTo(path));
    }
};

// Both paths come from the build and go into command lines unquoted, so they must hold no blanks
// or other characters special to the shell.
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
    // In both tools 3 means a wrong command line, 1 an input that is missing, broken or cut short,
    // and 2 an empty file or an unsupported block. For u3dcopy 2 also covers a failed write, for
    // which u3dinfo has 4. After "--" even "--help" is a file name, and as no such file exists the
    // result is 1. The same tool may appear twice with one command line to look for two texts.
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
        {theInfo + " --length-scale=2 box.u3d", 0, "\"bbox\": [[-40, -40, 0], [40, 40, 80]]", nullptr},
        {theInfo + " --length-scale= box.u3d", 3, nullptr, "finite positive number, not ''"},
        {theInfo + " --length-scale=-2 box.u3d", 3, nullptr, "finite positive number, not '-2'"},
        {theInfo + " ''", 3, nullptr, "a file name is empty"},
        {theInfo + " -- -dash.u3d", 0, "\"transfer\": true", nullptr},
        {theInfo + " -dash.u3d", 3, nullptr, "unknown option '-dash.u3d'"},
        {theInfo + " -- --help", 1, "\"error\": ", nullptr},
        {theInfo + " progressive.u3d", 2,
         "\"error\": \"top-level block 0xFFFFFF3C (CLOD progressive mesh continuation) is not supported\"", nullptr},
        {theInfo + " empty.u3d", 2, "\"error\": \"the file is empty\"", nullptr},
        {theInfo + " cut.u3d", 1, "(truncated: the file header declares ", nullptr},
        {theInfo + " folder", 1, "Is a directory", nullptr},
        {theInfo + " damaged.u3d", 1, "\"read\": false", nullptr},
        // SIGXFSZ is ignored: a write past the limit is a failed write.
        {"(ulimit -f 1; exec " + theInfo + " long-name.u3d)", 4, nullptr, "cannot write the output: File too large"},

        {theCopy + " --help", 0, "usage: u3dcopy", nullptr},
        {theCopy + " --version", 0, "u3dcopy (QueltU3D) ", nullptr},
        {theCopy + " box.u3d", 3, nullptr, "missing file name"},
        {theCopy + " box.u3d ''", 3, nullptr, "a file name is empty"},
        {theCopy + " '' " + Out("out.u3d"), 3, nullptr, "a file name is empty"},
        {theCopy + " --length-scale=2 box.u3d " + Out("scaled.u3d"), 0, nullptr, nullptr},
        {theCopy + " --length-scale=x box.u3d " + Out("out.u3d"), 3, nullptr, "finite positive number, not 'x'"},
        {theCopy + " --length-scale -0 box.u3d " + Out("out.u3d"), 3, nullptr, "finite positive number"},
        {theCopy + " box.u3d box.u3d", 3, nullptr, "are the same file"},
        {theCopy + " box.u3d symlink.u3d", 3, nullptr, "are the same file"},
        {theCopy + " symlink.u3d hardlink.u3d", 3, nullptr, "are the same file"},
        {theCopy + " box.u3d ./folder/../box.u3d", 3, nullptr, "are the same file"},
        {theCopy + " box.u3d /dev/full", 2, nullptr, "writing /dev/full failed: Operation not permitted"},
        {theCopy + " box.u3d folder", 2, nullptr, "writing folder failed: Is a directory"},
        {theCopy + " box.u3d " + Out("missing-folder/out.u3d"), 2, nullptr, "No such file or directory"},
        {theCopy + " progressive.u3d " + Out("out.u3d"), 2, nullptr, "0xFFFFFF3C (CLOD progressive mesh continuation)"},
        {theCopy + " missing.u3d " + Out("out.u3d"), 1, nullptr, "missing.u3d"},
        {theCopy + " empty.u3d " + Out("out.u3d"), 2, nullptr, "reading empty.u3d failed: the file is empty"},
        {theCopy + " cut.u3d " + Out("out.u3d"), 1, nullptr, "Unexpected format: U3D (truncated: the file header declares "},
        {"(ulimit -f 1; exec " + theCopy + " box.u3d " + Out("limited.u3d") + ")", 2, nullptr,
         "failed: File too large"},
        {theCopy + " damaged.u3d " + Out("out.u3d"), 1, nullptr, "u3dcopy: "},
        {theCopy + " -- -dash.u3d " + Out("out.u3d"), 0, nullptr, nullptr},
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
        // Apart from usage errors, u3dinfo reports a failure as JSON on stdout. The search from
        // position 0 tests for a prefix; it passes over the line with ulimit, which starts with a
        // parenthesis and whose output is cut off by the limit.
        if (c.line.rfind(theInfo + " ", 0) == 0 && c.exitCode != 0 && c.exitCode != 3) {
            EXPECT_NO_THROW(TestJson::Parse(run.out)) << "a failure is reported in one JSON object: " << run.out;
        }
    }
    // Several cases above name this file as the output too, directly or through a link or another
    // path; each must be refused before anything is written.
    EXPECT_EQ(Slurp(theInputDir + "/box.u3d"), Slurp(quelt::testing::CorpusPath("box_base.u3d")))
        << "the input was not overwritten";
    // The option -A lists hidden files too, so a leftover temporary file would show up. The grep
    // drops run.out and run.err, which RunTool makes itself. The two names that remain come from
    // the successful copies; limited.u3d must be absent.
    EXPECT_EQ(RunTool("ls -A '" + theOutputDir + "' | grep -v '^run[.]'").out, "out.u3d\nscaled.u3d\n")
        << "a write past the file-size limit leaves nothing behind";
}

TEST_F(ToolsCommandLine, OutputThatCannotBeWrittenIsAFailure)
{
    // Every write to /dev/full fails with "No space left on device". Capture is off because a
    // second redirection of stdout would override the one in the line.
    const ToolRun full = RunTool(theInfo + " box.u3d > /dev/full", false);
    EXPECT_EQ(full.exitCode, 4);
    EXPECT_NE(full.err.find("No space left on device"), std::string::npos) << full.err;
    const ToolRun help = RunTool(theInfo + " --help > /dev/full", false);
    EXPECT_NE(help.exitCode, 0);
}

TEST_F(ToolsCommandLine, ProgressBarOnlyWhenAskedOrOnATerminal)
{
    // Both tools are held to the same rule: no bar by default when stderr is redirected, and a
    // complete one with --progress.
    for (const std::string& tool : {theInfo + " box.u3d", theCopy + " box.u3d " + Out("copy.u3d")}) {
        const ToolRun quiet = RunTool(tool);
        EXPECT_EQ(quiet.exitCode, 0) << tool;
        EXPECT_EQ(quiet.err, "") << "stderr is a file here, not a terminal";
        const ToolRun shown = RunTool(tool + " --progress");
        EXPECT_EQ(shown.exitCode, 0) << tool;
        EXPECT_NE(shown.err.find("100%"), std::string::npos) << shown.err;
        EXPECT_EQ(shown.err.back(), '\n') << "the bar's line is ended";
    }
    // Each bar goes through figures between its ends: the writing bar moves on with the export's
    // conversion up to its middle, then on with the blocks and faces as the file is written; the
    // reading bar ends only after the transfer.
    const std::string bars = RunTool(theCopy + " --progress four-models.u3d " + Out("copy.u3d")).err;
    // The copy shows two bars in turn, told apart by their labels, and each is checked by itself.
    for (const std::string label : {"reading [", "writing ["}) {
        std::vector<int> figures;
        // Each redraw repeats the label, and its figure follows the next closing bracket.
        // std::atoi skips blanks and stops at the percent sign, so "] 40%" yields 40.
        for (std::size_t at = bars.find(label); at != std::string::npos; at = bars.find(label, at + 1)) {
            figures.push_back(std::atoi(bars.c_str() + bars.find(']', at) + 1));
        }
        ASSERT_FALSE(figures.empty()) << label << bars;
        EXPECT_EQ(figures.back(), 100) << label;
        // Equal neighbours count as sorted, so a redraw with an unchanged figure is accepted, but
        // a bar that moves back is not.
        EXPECT_TRUE(std::is_sorted(figures.begin(), figures.end())) << bars;
        EXPECT_TRUE(std::any_of(figures.begin(), figures.end(), [](int p) { return p > 0 && p < 100; })) << bars;
        if (label == "writing [") {
            // Figures up to 50 belong to the conversion, so only those above it show progress of
            // the file itself. The final 100 is left out, as it would appear even if the bar
            // jumped straight to its end.
            const auto whileWritten = std::count_if(figures.begin(), figures.end(), [](int p) { return p > 50 && p < 100; });
            EXPECT_GE(whileWritten, 3) << "the bar moves while the file is written: " << bars;
        }
    }
}

TEST_F(ToolsCommandLine, PathsThatAreNotUtf8RoundTripByteForByte)
{
    // "caf\xE9" is Latin-1: not valid UTF-8. Both tools must find and write exactly that name.
    const std::string latin1 = "caf\xE9.u3d";
    // Holds two Latin-1 letters, the byte FF, which occurs nowhere in valid UTF-8, and blanks that
    // need the shell quoting.
    const std::string copied = "copie \xE9t\xE9 \xFF.u3d";
    ASSERT_TRUE(Copy(quelt::testing::CorpusPath("box_base.u3d"), theInputDir + "/" + latin1));
    std::remove((theOutputDir + "/" + copied).c_str());

    const ToolRun copy = RunTool(theCopy + " '" + latin1 + "' " + Out(copied));
    ASSERT_EQ(copy.exitCode, 0) << copy.err;
    struct stat info;
    // The lookup uses the raw bytes, so a name that was re-encoded on the way would not be found.
    ASSERT_EQ(stat((theOutputDir + "/" + copied).c_str(), &info), 0) << "written under the very bytes given";

    // Runs in the output folder, where the copy lies, so that the report shows the bare file name.
    const ToolRun info2 = RunTool(theInfo + " '" + copied + "'", true, theOutputDir);
    ASSERT_EQ(info2.exitCode, 0) << info2.out;
    EXPECT_TRUE(IsValidUtf8(info2.out)) << "the JSON escapes what is not UTF-8";
    EXPECT_NE(info2.out.find("\"file\": \"copie \\udce9t\\udce9 \\udcff.u3d\""), std::string::npos) << info2.out;
    // Two triangles for each of the box's six sides.
    EXPECT_NE(info2.out.find("\"triangles\": 12"), std::string::npos);

    // Valid UTF-8 in a path is passed through unescaped.
    ASSERT_TRUE(Copy(quelt::testing::CorpusPath("box_base.u3d"), theInputDir + "/caf\xC3\xA9.u3d"));
    const ToolRun utf8 = RunTool(theInfo + " 'caf\xC3\xA9.u3d'");
    EXPECT_EQ(utf8.exitCode, 0);
    EXPECT_NE(utf8.out.find("\"file\": \"caf\xC3\xA9.u3d\""), std::string::npos) << utf8.out;
}

TEST_F(ToolsCommandLine, NamesThatAreNotUtf8AreEscapedInTheJson)
{
    using namespace quelt::testing;
    TestFileBuilder file;
    // Puts three kinds of trouble into one name: a byte that is not UTF-8, a control character and
    // double quotes.
    file.Add(TestBlocks::GroupNode("gr\xFC\x01pe \"q\"", {TestParent{""}}));
    // The valid two-byte letter is followed later by a lone C3, a lead byte with nothing after it.
    // The parent name has to repeat the group's bytes exactly to refer to it.
    file.Add(TestBlocks::ModelNode("m\xC3\xA9sh\xC3", {TestParent{"gr\xFC\x01pe \"q\""}}, "mesh"));
    ASSERT_TRUE(file.WriteTo(theInputDir + "/names.u3d"));
    const ToolRun run = RunTool(theInfo + " names.u3d");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(IsValidUtf8(run.out)) << run.out;
    EXPECT_NE(run.out.find("\"gr\\udcfc\\u0001pe \\\"q\\\"\""), std::string::npos) << run.out;
    // Only the stray last byte is escaped; the valid letter before it stays as it is.
    EXPECT_NE(run.out.find("\"m\xC3\xA9sh\\udcc3\""), std::string::npos) << run.out;
}

TEST_F(ToolsCommandLine, SharedAssembliesArePrintedOnceAndThenReferenced)
{
    // 30 levels, each holding the next twice: 2^30 paths, which only references keep small.
    const std::string path = quelt::testing::WriteSharedGroupChainFile("shared30.u3d", 30);
    ASSERT_FALSE(path.empty());
    const ToolRun run = RunTool(theInfo + " '" + path + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Far above what some thirty nodes printed once need, and far below what writing out every
    // path would take.
    EXPECT_LT(run.out.size(), 100000u);
    const quelt::testing::JsonValue json = TestJson::Parse(run.out);
    EXPECT_EQ(json["tree"]["id"].number, 1);
    // Points into json, which must therefore stay alive and unchanged during the walk.
    const quelt::testing::JsonValue* node = &json["tree"]["instances"][0]["node"]; // s0, under the root
    for (int level = 1; level < 30; ++level) {
        ASSERT_EQ((*node)["instances"].array.size(), 2u) << level;
        const quelt::testing::JsonValue& first = (*node)["instances"][0]["node"];
        const quelt::testing::JsonValue& again = (*node)["instances"][1]["node"];
        EXPECT_EQ(first["name"].string, "s" + std::to_string(level));
        // Numbers are given in the order of first printing: the root has 1, s0 has 2 and s1 has 3,
        // hence level + 2.
        EXPECT_EQ(first["id"].number, level + 2);
        // The second instance names the node by number only and does not repeat its contents.
        EXPECT_EQ(again["ref"].number, first["id"].number) << level;
        EXPECT_FALSE(again.Has("instances"));
        // The placement belongs to the instance, so it is printed in full even where the node is
        // just a reference.
        EXPECT_EQ((*node)["instances"][1]["translation"][0].number, 2);
        node = &first;
    }
    // The loop ends on s29, the innermost group, which holds the part.
    EXPECT_EQ((*node)["instances"][0]["node"]["name"].string, "leaf");
    EXPECT_EQ(json["parts"].array.size(), 1u) << "one entry per distinct part";
}

TEST_F(ToolsCommandLine, ACopyOfTooManyOccurrencesIsRefusedWithItsReason)
{
    // 22 levels, each holding the next twice: the first hangs under the root once, so 2^21 occurrences.
    const std::string path = quelt::testing::WriteSharedGroupChainFile("shared22.u3d", 22);
    ASSERT_FALSE(path.empty());
    const ToolRun run = RunTool(theCopy + " '" + path + "' " + Out("refused.u3d"));
    // The refusal comes from the transfer, before the output file is opened, so it gives code 2
    // and leaves no file.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("u3dcopy: transferring the export failed: the model has 2097152 part occurrences; "
                           "at most 500000 are exported"),
              std::string::npos)
        << run.err;
    struct stat info;
    // A result other than 0 means here that the path does not exist.
    EXPECT_NE(stat((theOutputDir + "/refused.u3d").c_str(), &info), 0) << "no file is created";
}

} // namespace
