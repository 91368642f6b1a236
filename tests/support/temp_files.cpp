#include "temp_files.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {
const char kPrefix[] = "veldmarch-test-";
pid_t owner = 0;

std::filesystem::path dirOf(pid_t pid) {
    std::error_code error;
    const std::filesystem::path tmp = std::filesystem::temp_directory_path(error);
    return (error ? std::filesystem::path("/tmp") : tmp) / (kPrefix + std::to_string(pid));
}

// At exit, also after failed assertions. A death test's child shares the
// folder and exits first: only the process that made the folder removes it.
void removeOwnDir() {
    if (getpid() != owner) return;
    std::error_code error;
    std::filesystem::remove_all(dirOf(owner), error);
}

// Folders of test processes that died without their exit handlers (killed,
// crashed): nobody else will remove them.
void removeOrphans() {
    std::error_code error;
    const std::filesystem::path tmp = dirOf(0).parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(tmp, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kPrefix, 0) != 0) continue;
        const long pid = std::strtol(name.c_str() + sizeof kPrefix - 1, nullptr, 10);
        if (pid <= 0 || (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)) {
            std::filesystem::remove_all(entry.path(), error);
        }
    }
}
}  // namespace

std::string testDir() {
    static const std::string dir = [] {
        removeOrphans();
        owner = getpid();
        const std::filesystem::path p = dirOf(owner);
        std::filesystem::create_directories(p);
        std::atexit(removeOwnDir);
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
