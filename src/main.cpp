// Veldmarch: the show's entry point. Reads the command line, then hands over
// to the library; with no options it is the fullscreen show from the start.
#include <cstdio>
#include <string>

#include "player/show_options.h"
#include "player/show.h"
#include "player/standard_output.h"
#include "player/window.h"
#include "runtime/platform.h"
#include "runtime/viewer_notice.h"

namespace {
int printed(const char* text) {
    std::fputs(text, stdout);
    return checkedStdout("veldmarch", 0);
}

// Where stderr reaches nobody the same text shows in a box.
int showUsageError(const std::string& reason) { return usageError("veldmarch", reason, showUsage().c_str()); }

// A window larger than its monitor is never seen whole, and every frame
// costs for the pixels nobody sees: on a software renderer an 8192x8192 frame
// takes seconds, and so does the Escape that waits for it. "" when it fits.
std::string windowTooLarge(const ShowOptions& o) {
    int width = 0, height = 0;
    if (!o.windowed || !monitorSize(o.monitor, width, height)) return "";
    if (o.width <= width && o.height <= height) return "";
    return "a " + std::to_string(o.width) + "x" + std::to_string(o.height) +
           " window does not fit the monitor, at most " + std::to_string(width) + "x" + std::to_string(height);
}
}  // namespace

int main(int argc, char** argv) {
    connectToParentConsole();
    ShowOptions options;
    std::string error;
    if (!parseShowOptions(argc, argv, options, error)) return showUsageError(error);
    if (options.help) return printed(showUsage().c_str());
    if (options.version) return printed(kShowVersion);
    if (options.monitor >= 0) {
        // Without a display the show itself says so below.
        const int monitors = connectedMonitorCount();
        if (monitors >= 0 && options.monitor >= monitors) {
            return showUsageError("no monitor " + std::to_string(options.monitor) + " (there are " +
                              std::to_string(monitors) + ")");
        }
    }
    const std::string tooLarge = windowTooLarge(options);
    if (!tooLarge.empty()) return showUsageError(tooLarge);
    return runShow(options);
}
