// The platform layer's part that is the same on every system: whether boxes
// may show, the lock on SDL's start-up, when a message goes to a box, and
// entering the executable's folder.
#include "runtime/platform.h"

#include <filesystem>
#include <system_error>

namespace {
bool boxEnabled = true;
}  // namespace

void setFatalMessageBoxEnabled(bool enabled) { boxEnabled = enabled; }

std::mutex& sdlSetUpMutex() {
    static std::mutex* mutex = new std::mutex;  // never destroyed: threads may use it at exit
    return *mutex;
}

void showFatalMessage(const char* message) {
    if (boxEnabled) showMessageBox(kErrorTitle, message);
}

void showWhereNoConsole(const char* title, const char* message) {
    if (boxEnabled && !stderrReachesViewer()) showMessageBox(title, message);
}

void enterExecutableFolder() {
    const std::string folder = executableFolder();
    if (folder.empty()) return;
    std::error_code error;
    std::filesystem::current_path(std::filesystem::u8path(folder), error);
}
