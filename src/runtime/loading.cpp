/*
 * Keeps the loading phase in file-level variables: startLoadingWith resets the count and draws
 * frame 0, each reportLoadProgress adds a step and redraws, and after endLoading the steps neither
 * count nor draw.
 */
#include "runtime/loading.h"

namespace {
bool loadingActive = false;
int loadingCount = 0;
int loadingTotal = kLoadingSteps;
LoadingDrawer loadingDrawer = nullptr;
GLFWwindow* loadingWindow = nullptr;
}  // namespace

float loadingFraction(int count, int total) {
    // Example: step 53 of 106 draws 0.5; any steps beyond the total stay at 1.
    float fraction = static_cast<float>(count) / static_cast<float>(total);
    return fraction > 1.0f ? 1.0f : fraction;
}

void startLoadingWith(GLFWwindow* window, LoadingDrawer drawer) {
    loadingActive = true;
    loadingCount = 0;
    loadingTotal = kLoadingSteps;
    loadingDrawer = drawer;
    loadingWindow = window;
    loadingDrawer(window, 0.0f);
}

void reportLoadProgress() {
    if (!loadingActive) return;
    ++loadingCount;
    loadingDrawer(loadingWindow, loadingFraction(loadingCount, loadingTotal));
}

void endLoading() { loadingActive = false; }

bool isLoading() { return loadingActive; }

int loadingStepCount() { return loadingCount; }
