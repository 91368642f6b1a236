// Veldmarch: the show's entry point. Reads the command line, then hands over
// to the library; with no options it is the fullscreen show from the start.
#include <cstdio>
#include <string>

#include "platform.h"
#include "show_options.h"
#include "show.h"
#include "window.h"

namespace {
int usageError(const std::string& reason) {
    std::fprintf(stderr, "veldmarch: %s\n%s", reason.c_str(), kShowUsage);
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    connectToParentConsole();
    ShowOptions options;
    std::string error;
    if (!parseShowOptions(argc, argv, options, error)) return usageError(error);
    if (options.help) return std::fputs(kShowUsage, stdout) < 0;
    if (options.version) return std::fputs(kShowVersion, stdout) < 0;
    if (options.monitor >= 0) {
        // Without a display the show itself says so below.
        const int monitors = connectedMonitorCount();
        if (monitors >= 0 && options.monitor >= monitors) {
            return usageError("no monitor " + std::to_string(options.monitor) + " (there are " +
                              std::to_string(monitors) + ")");
        }
    }
    return runShow(options);
}
