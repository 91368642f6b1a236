// The nine scenes of the show. Each class is exactly its Scene part; a
// scene's state lives in the file-level globals of its own source file.
#pragma once

#include "runtime/scene.h"

class InkScene final : public Scene {
public:
    InkScene(float start, float end);
    void draw(float localTime) override;
};

class ParkScene final : public Scene {
public:
    ParkScene(float start, float end);
    void draw(float localTime) override;
};

class ForeverScene final : public Scene {
public:
    explicit ForeverScene(float start);  // ends at 144 beats
    void draw(float localTime) override;
};

class PicturesScene final : public Scene {
public:
    PicturesScene(float start, float end);
    void draw(float localTime) override;
};

class OutstormScene final : public Scene {
public:
    explicit OutstormScene(float start);  // ends at 340 beats
    void draw(float localTime) override;
};

class RocketScene final : public Scene {
public:
    RocketScene(float start, float end);
    void draw(float localTime) override;
};

class CubewallScene final : public Scene {
public:
    CubewallScene(float start, float end);
    void draw(float localTime) override;
};

class EndScene final : public Scene {
public:
    EndScene(float start, float end);
    void draw(float localTime) override;
};

class LazorScene final : public Scene {
public:
    LazorScene(float start, float end);
    void draw(float localTime) override;
};
