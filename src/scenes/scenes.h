// The scenes of the show, each made with its window of the schedule. Each
// class is exactly its Scene part; a scene's state lives in the file-level
// globals of its own source file.
#pragma once

#include "runtime/scene.h"

struct SceneWindow;

class InkScene final : public Scene {
public:
    explicit InkScene(const SceneWindow& window);
    void draw(float localTime) override;
};

class ParkScene final : public Scene {
public:
    explicit ParkScene(const SceneWindow& window);
    void draw(float localTime) override;
};

class ForeverScene final : public Scene {
public:
    explicit ForeverScene(const SceneWindow& window);
    void draw(float localTime) override;
};

class PicturesScene final : public Scene {
public:
    explicit PicturesScene(const SceneWindow& window);
    void draw(float localTime) override;
};

class OutstormScene final : public Scene {
public:
    explicit OutstormScene(const SceneWindow& window);
    void draw(float localTime) override;
};

class RocketScene final : public Scene {
public:
    explicit RocketScene(const SceneWindow& window);
    void draw(float localTime) override;
};

class CubewallScene final : public Scene {
public:
    explicit CubewallScene(const SceneWindow& window);
    void draw(float localTime) override;
};

class EndScene final : public Scene {
public:
    explicit EndScene(const SceneWindow& window);
    void draw(float localTime) override;
};

class LazorScene final : public Scene {
public:
    explicit LazorScene(const SceneWindow& window);
    void draw(float localTime) override;
};
