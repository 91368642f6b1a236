// The display record: the letterboxed 16:9 viewport inside the window, and the scene list.
#pragma once

class Scene;

struct Letterbox {
    int width;
    int height;
    int offsetX;
    int offsetY;
};

// Fits the widest 16:9 rectangle into a window of w x h pixels, centred.
// The products are single precision and every conversion truncates toward
// zero, so 1366 x 768 gives 1365 x 768 with the spare column on the right.
Letterbox computeLetterbox(int w, int h, float aspect, float inverseAspect);

struct Screen {
    int width = 1;
    int height = 1;
    float aspect = 1.0f;
    float inverseAspect = 1.0f;
    int offsetX = 0;
    int offsetY = 0;
    Scene** scenes = nullptr;  // null-terminated; null until every scene exists

    void setLetterbox(const Letterbox& box);
    // The time line: lets every scene of the list decide whether it runs at time t.
    void updateScenes(float time);
};

constexpr float kScreenAspect = 1.7777778f;
constexpr float kScreenInverseAspect = 0.5625f;

extern Screen screen;
