// The show's window: fullscreen on the primary monitor at the desktop's own
// video mode, with the 16:9 letterbox inside it; or, on request, a window of
// a given size or another monitor.
#pragma once

struct GLFWwindow;

// How the window is opened. The defaults are the show's own: fullscreen on
// the primary monitor, synchronised to its refresh.
struct WindowRequest {
    bool windowed = false;
    int width = 1280;   // windowed only
    int height = 720;
    int monitor = -1;   // index into GLFW's monitor list; -1 = primary
    bool vsync = true;
};

// Initialises GLFW, opens the window, makes its context current, loads GL
// through GLEW (fatal on failure), sets the letterboxed viewport and
// registers the callbacks. Null, after one line on stderr saying what failed,
// when GLFW, the monitor or the window cannot be set up.
GLFWwindow* openShowWindow(const WindowRequest& request = WindowRequest{});

// Initialises GLFW and counts the monitors; -1 when GLFW cannot start.
int connectedMonitorCount();

// The size of the video mode of monitor index (-1: the primary one); false
// when GLFW cannot start or the monitor reports no mode.
bool monitorSize(int index, int& width, int& height);

// Loads the GL entry points for the current context; fatal on failure, and
// when the driver lacks a feature the show relies on.
void initGlew();

// Whether a glewInit result leaves GL usable. GLEW built for GLX reports "No
// GLX display" when the context came from EGL (GLFW on Wayland), after it has
// loaded the GL entry points; that result is fine once a context is current
// and the entry points the show needs are there.
bool glewResultUsable(int result, bool contextCurrent, bool entryPointsLoaded);

// True while the window is minimised or hidden: nothing needs drawing.
bool windowIsHidden(GLFWwindow* window);

// Recomputes the letterbox for a new window size and sets the viewport.
void windowSizeCallback(GLFWwindow* window, int width, int height);
