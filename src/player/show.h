// The show from start-up to its last frame. The program and the capture tool
// run the same steps, so a captured frame is the frame the show draws.
#pragma once

#include "runtime/loading.h"

struct GLFWwindow;

// Starts decoding the loading's images and the music on worker threads, from
// the data folder under the working folder; the window need not exist yet.
void startDecodingAhead();

// The shared objects: screenTarget at the current viewport size, the two flat
// programs and the splash. Made before loading starts, so they report nothing.
void createSharedObjects();

// The loading phase: the scenes in list order, each loading its assets,
// with a loading frame after every step; then the scene list goes live.
void loadScenes(GLFWwindow* window, LoadingDrawer drawer);

// One frame at music time t: the fixed GL state, a depth clear (colour is
// never cleared), the time line and the GL error check. No swap.
void drawShowFrame(float t);

// True when the show has played out: the stream has stopped, or without one
// the wall clock has reached the show's end.
bool showHasEnded();

struct ShowOptions;

// The whole program: returns 1 when GLFW or the window cannot be set up, ends
// the process with code 2 when the music cannot begin at the asked time, and
// otherwise with code 0 when the show is over (or on Escape).
int runShow(const ShowOptions& options);
