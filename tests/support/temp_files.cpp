#include "temp_files.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

std::string testDir() {
    static const std::string dir = [] {
        std::filesystem::path p = std::filesystem::temp_directory_path() / ("veldmarch-test-" + std::to_string(getpid()));
        std::filesystem::create_directories(p);
        return p.string();
    }();
    return dir;
}

std::string writeTestFile(const std::string& name, const std::string& text) {
    const std::string path = testDir() + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path;
}
