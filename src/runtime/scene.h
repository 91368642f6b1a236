// The scene base: a window of the time line and a draw from local time.
#pragma once

class Scene {
public:
    // Stores the window and reports one loading step.
    Scene(const char* name, float start, float end);

    // Draws the scene when start < time < end (strictly), at local time
    // time - start, after resetting the state every scene may rely on.
    void update(float time);
    virtual void draw(float localTime) = 0;

    const char* name;
    float start;
    float end;
    bool active;

protected:
    // Scenes live until the process ends and are never deleted through a base pointer.
    ~Scene() = default;
};

// True when the window strictly contains t; a NaN time is outside.
bool sceneWindowContains(float start, float end, float t);
