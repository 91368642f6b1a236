// The show's window: fullscreen on the primary monitor at the desktop's own
// video mode, with the 16:9 letterbox inside it.
#pragma once

struct GLFWwindow;

// Initialises GLFW, opens the fullscreen window, makes its context current,
// loads GL through GLEW (fatal on failure), sets the letterboxed viewport and
// registers the callbacks. Null, after one line on stderr saying what failed,
// when GLFW, the monitor or the window cannot be set up.
GLFWwindow* openShowWindow();

// Loads the GL entry points for the current context; fatal on failure, and
// when the driver lacks a feature the show relies on.
void initGlew();

// Recomputes the letterbox for a new window size and sets the viewport.
void windowSizeCallback(GLFWwindow* window, int width, int height);
