/*
 * Tests how shader files are read. One source is split at its fragment marker into vertex and
 * fragment text. FileBuffer reads a whole file with a trailing NUL or ends the program with exit
 * code 1 and a message. readSmallFile reads or refuses whatever stands at a path and returns a
 * status that describeSmallFileRead turns into words. Test files are made under testDir() by small
 * maker functions that each case names.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "runtime/platform.h"
#include "runtime/shader.h"
#include "runtime/small_file.h"
#include "temp_files.h"

namespace {

// Expected outcome of splitting one text; vertex and fragment are checked only when status is kOk.
struct SplitCase {
    const char* what;
    const char* text;
    ShaderSources::Status status;
    const char* vertex;
    const char* fragment;
};

class ShaderSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(ShaderSplit, SplitsAtTheFirstFragmentMarker) {
    const SplitCase& c = GetParam();
    // A writable copy: the splitter is handed a char pointer into it rather than the string
    // literal.
    std::string text = c.text;
    const ShaderSources s = splitShaderSource(text.data());
    EXPECT_EQ(s.status, c.status) << c.what;
    // On a refused split the returned pointers are not checked.
    if (c.status != ShaderSources::kOk) return;
    EXPECT_STREQ(s.vertex, c.vertex) << c.what;
    EXPECT_STREQ(s.fragment, c.fragment) << c.what;
}

// The marker's own characters are dropped and whatever follows it, newline included, begins the
// fragment text. Only the first marker splits; later ones stay fragment text. Text beginning
// //__GEOMETRY_SHADER is refused, even inside a block comment and without closing underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, ShaderSplit,
    testing::Values(
        SplitCase{"usual", "vs\n//__FRAGMENT_SHADER__\nfs\n", ShaderSources::kOk, "vs\n", "\nfs\n"},
        SplitCase{"marker first", "//__FRAGMENT_SHADER__\nfs", ShaderSources::kOk, "", "\nfs"},
        SplitCase{"code on the marker line", "vs\n//__FRAGMENT_SHADER__void main(){}", ShaderSources::kOk, "vs\n",
                  "void main(){}"},
        SplitCase{"a second marker is fragment text", "a//__FRAGMENT_SHADER__b//__FRAGMENT_SHADER__c",
                  ShaderSources::kOk, "a", "b//__FRAGMENT_SHADER__c"},
        SplitCase{"no marker", "vs only\n", ShaderSources::kNoFragmentMarker, nullptr, nullptr},
        SplitCase{"geometry marker", "vs\n//__GEOMETRY_SHADER__\ngs\n//__FRAGMENT_SHADER__\nfs",
                  ShaderSources::kGeometryMarker, nullptr, nullptr},
        SplitCase{"geometry marker inside a comment", "vs /* //__GEOMETRY_SHADER */\n//__FRAGMENT_SHADER__\n",
                  ShaderSources::kGeometryMarker, nullptr, nullptr}));

TEST(FileBuffer, HoldsTheBytesAndATerminatingNul) {
    // Four bytes with a NUL at index 2: size 5 counts the added terminating NUL, and the byte
    // after the inner NUL is kept.
    const std::string path = writeTestFile("buffer.txt", std::string("ab\0c", 4));
    FileBuffer file(path.c_str());
    ASSERT_NE(file.data, nullptr);
    EXPECT_EQ(file.size, 5);
    EXPECT_EQ(file.data[3], 'c');
    EXPECT_EQ(file.data[4], '\0');
}

TEST(FileBuffer, AMissingFileIsFatalWithTheSystemsText) {
    // With the message box off, the fatal text goes to standard error, where EXPECT_EXIT matches
    // it.
    setFatalMessageBoxEnabled(false);
    EXPECT_EXIT(FileBuffer("no/such/shader.glsl"), testing::ExitedWithCode(1),
                "^open failed: No such file or directory\n");
}

// Files that cannot be read whole end the program with the system's words
// (or the reader's own) and the file's full path on the second line.
struct UnreadableFile {
    const char* what;
    const char* name;
    // Prepares what stands at the path before FileBuffer opens it.
    void (*make)(const std::string& path);
    const char* message;  // the first line; the path follows
};

class UnreadableFiles : public testing::TestWithParam<UnreadableFile> {};

TEST_P(UnreadableFiles, EndTheProgramNamingTheFile) {
    setFatalMessageBoxEnabled(false);
    const UnreadableFile& c = GetParam();
    const std::string path = testDir() + "/" + c.name;
    c.make(path);
    // The expectation is a regular expression: the message anchored at the start, then the path on
    // its own line.
    const std::string expected = std::string("^") + c.message + "\n" + path + "\n";
    EXPECT_EXIT(FileBuffer(path.c_str()), testing::ExitedWithCode(1), expected) << c.what;
}

// Leaves nothing at the path, for the missing-file cases.
void makeNothing(const std::string&) {}
void makeDirectory(const std::string& path) { ASSERT_EQ(mkdir(path.c_str(), 0700), 0); }
void makeFifo(const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }
// Sparse: the size is real, the disk blocks are not.
void makeSparse(const std::string& path, long long length) {
    // writeTestFile takes a name inside testDir(), so the directory and its slash are cut off the
    // path.
    writeTestFile(path.substr(testDir().size() + 1), "");
    // truncate grows the empty file to the length without writing data, so even gigabyte sizes
    // take no disk blocks.
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(length)), 0);
}
void make2GiB(const std::string& path) { makeSparse(path, 2147483648LL); }
void make4GiBLessOne(const std::string& path) { makeSparse(path, 4294967295LL); }
// One byte past the 16777216-byte limit the messages below name.
void makeJustTooLarge(const std::string& path) { makeSparse(path, 16777217LL); }

// The pipe's parentheses are escaped because the message is a regular expression; the sizes in the
// messages are given exactly, up to 4294967295.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFiles,
    testing::Values(
        UnreadableFile{"missing", "missing.glsl", makeNothing, "open failed: No such file or directory"},
        UnreadableFile{"directory", "folder.glsl", makeDirectory, "a folder, not a file"},
        // Opening a pipe with no writer would wait for ever.
        UnreadableFile{"pipe", "pipe.glsl", makeFifo, "a pipe \\(FIFO\\), not a file"},
        UnreadableFile{"2 GiB", "huge.glsl", make2GiB, "File too large: 2147483648 bytes, at most 16777216"},
        UnreadableFile{"4 GiB less one byte", "huger.glsl", make4GiBLessOne,
                       "File too large: 4294967295 bytes, at most 16777216"},
        UnreadableFile{"one byte past the limit", "big.glsl", makeJustTooLarge,
                       "File too large: 16777217 bytes, at most 16777216"}));

// The reader behind loading and live reloading: whatever stands at the path,
// it returns at once, reads at most the limit, and says what it found.
struct SmallFileCase {
    const char* what;
    void (*make)(const std::string& path);
    SmallFileRead::Status status;
    // A piece of text that describeSmallFileRead's wording must contain.
    const char* words;
};

// Lets gtest show a failing case by its name instead of its raw bytes.
void PrintTo(const SmallFileCase& c, std::ostream* os) { *os << c.what; }

void makeText(const std::string& path) { writeTestFile(path.substr(testDir().size() + 1), "vs\n"); }
// A link to /dev/zero, whose reads never end; the reader must refuse it as not a regular file.
void makeDeviceLink(const std::string& path) { ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); }
// A link that points at itself, so opening it cannot resolve; it reads as kOpenFailed.
void makeLoop(const std::string& path) { ASSERT_EQ(symlink(path.c_str(), path.c_str()), 0); }
void make100MB(const std::string& path) { makeSparse(path, 100000000LL); }

class SmallFiles : public testing::TestWithParam<SmallFileCase> {};

TEST_P(SmallFiles, AreReadOrRefusedWithoutWaiting) {
    const SmallFileCase& c = GetParam();
    // The case name becomes part of the file name, spaces included.
    const std::string path = testDir() + "/small " + c.what;
    c.make(path);
    // Filled beforehand to show the reader replaces it: exactly the file's text on kOk, empty on
    // every refusal.
    std::string text = "left over";
    const SmallFileRead read = readSmallFile(path.c_str(), kMaxProgramFileBytes, text);
    EXPECT_EQ(read.status, c.status);
    EXPECT_EQ(text, read.status == SmallFileRead::kOk ? "vs\n" : "");
    // On failure the whole description is printed.
    EXPECT_NE(describeSmallFileRead(read, kMaxProgramFileBytes).find(c.words), std::string::npos)
        << describeSmallFileRead(read, kMaxProgramFileBytes);
}

// 100000000 bytes is well past kMaxProgramFileBytes, whose value the description gives as
// 16777216.
INSTANTIATE_TEST_SUITE_P(
    Table, SmallFiles,
    testing::Values(SmallFileCase{"text", makeText, SmallFileRead::kOk, "read"},
                    SmallFileCase{"gone", makeNothing, SmallFileRead::kOpenFailed, "the file is gone"},
                    SmallFileCase{"folder", makeDirectory, SmallFileRead::kNotRegular, "a folder"},
                    SmallFileCase{"pipe", makeFifo, SmallFileRead::kNotRegular, "a pipe (FIFO)"},
                    SmallFileCase{"link to a device", makeDeviceLink, SmallFileRead::kNotRegular, "a device"},
                    SmallFileCase{"link loop", makeLoop, SmallFileRead::kOpenFailed, "a symbolic link loop"},
                    SmallFileCase{"100 MB", make100MB, SmallFileRead::kTooLarge,
                                  "100000000 bytes, more than the 16777216 allowed"}));

}  // namespace
