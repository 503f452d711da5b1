// The inputs that fuzzing found, kept in tests/regression: each imports without a crash or an
// exception other than the reader's format errors, every index of its model lies inside its array, and
// whatever imports comes back from an export with the same parts, triangles and coordinates.

#include <FuzzImport.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::string> RegressionInputs()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(QUELTU3D_REGRESSION_DIR)) {
        if (entry.path().extension() == ".u3d") {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class RegressionInput : public ::testing::TestWithParam<std::string>
{
};

TEST_P(RegressionInput, ImportsAndRoundTrips)
{
    using namespace quelt;
    const std::string path = std::string(QUELTU3D_REGRESSION_DIR) + "/" + GetParam();
    ModelData_Model model;
    if (!fuzz::Import(path, model)) {
        return;
    }
    const fuzz::ModelCounts first = fuzz::Walk(model);
    ModelData_Model again;
    const std::string output = std::string(QUELTU3D_TEST_OUTPUT_DIR) + "/regression_" + GetParam();
    if (!fuzz::ExportAndImport(model, first, output, again)) {
        return;
    }
    const fuzz::ModelCounts second = fuzz::Walk(again);
    EXPECT_EQ(first.partsWithTriangles, second.partsWithTriangles);
    EXPECT_EQ(first.triangles, second.triangles);
    EXPECT_EQ(first.coordinates, second.coordinates);
}

INSTANTIATE_TEST_SUITE_P(Fuzzing, RegressionInput, ::testing::ValuesIn(RegressionInputs()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param.substr(0, info.param.size() - 4);
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

} // namespace
