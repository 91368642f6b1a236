#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "output_file.h"
#include "temp_files.h"

namespace {

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

TEST(OutputFile, WritesTheBytesAndMakesMissingFolders) {
    const std::string path = testDir() + "/new/folders/out.json";
    std::string error;
    ASSERT_TRUE(writeOutputFile(path, "{}\n", 3, error)) << error;
    EXPECT_EQ(contentOf(path), "{}\n");
    EXPECT_TRUE(error.empty()) << error;
}

// Each failure names the file and says why; nothing is left behind, and a
// device is never removed.
struct Failure {
    const char* what;
    std::string path;
    const char* reason;
};

void PrintTo(const Failure& f, std::ostream* os) { *os << f.what; }

class OutputFailures : public testing::TestWithParam<Failure> {};

TEST_P(OutputFailures, AreErrorsNamingTheFile) {
    const Failure& f = GetParam();
    writeTestFile("plain", "a file, not a folder");
    const std::string path = f.path.rfind("/", 0) == 0 ? f.path : testDir() + "/" + f.path;
    std::string error;
    const std::vector<unsigned char> rgb(16 * 16 * 3, 200);
    EXPECT_FALSE(writePngFile(path, 16, 16, rgb, error));
    EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(f.reason), std::string::npos) << error;
    if (f.path.rfind("/dev/", 0) == 0) {
        EXPECT_TRUE(exists("/dev/full")) << "the device was removed";
    } else {
        EXPECT_FALSE(exists(path)) << "something was left at " << path;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, OutputFailures,
    testing::Values(Failure{"a full device", "/dev/full", "No space left on device"},
                    Failure{"a parent that is a file", "plain/f.png", "cannot make the folder"},
                    Failure{"a parent where no folder can be made", "/proc/self/veldmarch/f.png",
                            "cannot make the folder"}));

}  // namespace
