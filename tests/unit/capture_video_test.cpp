/*
 * Checks the two helpers behind finding ffmpeg: splitFolderList turns a separated list of folders
 * into entries, and findProgram walks those folders in order and returns the full path of the
 * first executable regular file with the name, or an empty string.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "temp_files.h"
#include "video.h"

namespace {

// The search for ffmpeg takes the first folder in order that holds an
// executable file of that name, passing over what only looks like one.
TEST(FindProgram, TakesTheFirstExecutableFileInOrder) {
    // Under "search", plain gets a non-executable file, folder gets a directory named ffmpeg, and
    // first and second each get an executable script.
    const std::string root = testDir() + "/search";
    for (const char* folder : {"plain", "folder", "first", "second"}) {
        std::filesystem::create_directories(root + "/" + folder);
    }
    writeTestFile("search/plain/ffmpeg", "not executable");
    std::filesystem::create_directories(root + "/folder/ffmpeg");
    for (const char* folder : {"first", "second"}) {
        const std::string path = writeTestFile(std::string("search/") + folder + "/ffmpeg", "#!/bin/sh\n");
        chmod(path.c_str(), 0755);
    }
    struct Case {
        const char* what;
        std::vector<std::string> folders;
        std::string found;
    };
    const Case cases[] = {
        {"none given", {}, ""},
        {"a missing folder, a plain file, a folder", {root + "/gone", root + "/plain", root + "/folder"}, ""},
        {"past those to the first", {root + "/gone", root + "/plain", root + "/folder", root + "/first", root + "/second"},
         root + "/first/ffmpeg"},
        {"in the order given", {root + "/second", root + "/first"}, root + "/second/ffmpeg"},
    };
    // No folders, or only folders whose ffmpeg is missing, not executable or a directory, give an
    // empty result.
    for (const Case& c : cases) EXPECT_EQ(findProgram("ffmpeg", c.folders), c.found) << c.what;
}

// Doubled and trailing separators give no empty entries, and spaces inside an entry are kept.
TEST(SplitFolderList, LeavesOutEmptyEntries) {
    struct Case {
        std::string list;
        std::vector<std::string> folders;
    };
    const Case cases[] = {
        {"", {}},
        {":", {}},
        {"/usr/bin", {"/usr/bin"}},
        {"/a::/b c:", {"/a", "/b c"}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitFolderList(c.list, ':'), c.folders) << '"' << c.list << '"';
}

}  // namespace
