#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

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

// While it lives, files of this process stop growing at a number of bytes,
// as on a disk that fills up: a write past it fails with EFBIG (the signal it
// would raise meanwhile is ignored).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*handler_)(int);
};

// A regular file that takes the first part of the bytes and then no more:
// the part is removed, since a cut PNG would pass for a frame.
TEST(OutputFile, RemovesAFileWrittenPartWay) {
    const std::string path = testDir() + "/part.png";
    const std::vector<unsigned char> bytes(64 * 1024, 7);
    std::string error;
    bool written = true;
    {
        // Nothing else is written while the limit holds: the test's own
        // report could be a file too.
        const FileSizeLimit limit(4096);
        written = writeOutputFile(path, bytes.data(), bytes.size(), error);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(error, path + ": File too large");
    EXPECT_FALSE(exists(path)) << "a part of the file was left";
}

// Tried before a run, a path that cannot be written is refused with its
// reason, and a path that can is left as it was: no file, no folder made.
struct Check {
    const char* what;
    std::string path;   // under the test folder unless absolute
    const char* reason; // null: writable
};

void PrintTo(const Check& c, std::ostream* os) { *os << c.what; }

class OutputChecks : public testing::TestWithParam<Check> {};

TEST_P(OutputChecks, TellWithoutLeavingAnything) {
    const Check& c = GetParam();
    writeTestFile("plain", "a file, not a folder");
    writeTestFile("kept.png", "old bytes");
    const std::string path = c.path.rfind("/", 0) == 0 ? c.path : testDir() + "/" + c.path;
    std::string error;
    const bool writable = checkOutputFile(path, error);
    if (c.reason == nullptr) {
        EXPECT_TRUE(writable) << error;
    } else {
        EXPECT_FALSE(writable);
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    EXPECT_EQ(contentOf(testDir() + "/kept.png"), "old bytes");
    EXPECT_TRUE(exists("/dev/full")) << "the device was removed";
    EXPECT_FALSE(exists(testDir() + "/fresh")) << "a folder was left";
    EXPECT_FALSE(exists(testDir() + "/f.png")) << "a file was left";
    EXPECT_FALSE(exists(testDir() + "/gone.png")) << "a file was left behind the link";
}

INSTANTIATE_TEST_SUITE_P(
    Table, OutputChecks,
    testing::Values(Check{"a new file", "f.png", nullptr},
                    Check{"a file in folders still to make", "fresh/folders/f.png", nullptr},
                    Check{"a file that is there", "kept.png", nullptr},
                    Check{"a device", "/dev/full", nullptr},
                    Check{"a parent that is a file", "plain/f.png", "cannot make the folder"},
                    Check{"a parent where no folder can be made", "/proc/self/veldmarch/f.png",
                          "cannot make the folder"},
                    Check{"a folder", "", "Is a directory"},
                    Check{"a name too long, in folders still to make",
                          "fresh/folders/" + std::string(300, 'x') + ".png", "File name too long"}));

// A link that leads nowhere yet: the file tried through it is removed again.
TEST(OutputChecks, ThroughALinkToNoFile) {
    const std::string link = testDir() + "/link.png";
    ASSERT_EQ(symlink((testDir() + "/gone.png").c_str(), link.c_str()), 0);
    std::string error;
    EXPECT_TRUE(checkOutputFile(link, error)) << error;
    EXPECT_FALSE(exists(testDir() + "/gone.png"));
}

// A terminal would show the PNG's bytes as text on the viewer's screen: both
// the check before a run and the write refuse it, and nothing reaches it.
TEST(OutputChecks, RefuseATerminal) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0) << std::strerror(errno);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const std::string terminal = ptsname(master);
    // Held open, so that whatever reaches the terminal waits to be read.
    const int slave = open(terminal.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0) << std::strerror(errno);
    std::string error;
    EXPECT_FALSE(checkOutputFile(terminal, error));
    EXPECT_EQ(error, terminal + ": a console, not a file");
    error.clear();
    const std::vector<unsigned char> rgb(4 * 4 * 3, 200);
    EXPECT_FALSE(writePngFile(terminal, 4, 4, rgb, error));
    EXPECT_EQ(error, terminal + ": a console, not a file");
    fcntl(master, F_SETFL, O_NONBLOCK);
    char got[64];
    const ssize_t read = ::read(master, got, sizeof got);
    EXPECT_EQ(read, -1) << "the terminal got " << read << " bytes";
    close(slave);
    close(master);
}

}  // namespace
