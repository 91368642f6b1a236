// The loading phase: every scene constructor and asset load reports one step,
// and each step draws a new loading-screen frame.
#pragma once

struct GLFWwindow;

using LoadingDrawer = void (*)(GLFWwindow* window, float fraction);

constexpr int kLoadingSteps = 106;  // what a clean run reports

// Starts the phase with drawer (the show's loading screen, or a test's
// recorder) and draws frame 0.
void startLoadingWith(GLFWwindow* window, LoadingDrawer drawer);
// One step: draws the next frame with the fraction of steps done (at most 1).
void reportLoadProgress();
void endLoading();

bool isLoading();
int loadingStepCount();

// count / total in single precision, limited to 1.
float loadingFraction(int count, int total);
