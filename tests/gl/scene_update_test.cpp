/*
 * Runs screen.updateScenes and drawShowFrame over three RecordingScenes whose time windows
 * overlap. It checks which scenes draw, at what local time, in what order and with which GL state.
 * Each draw is recorded into the global draws, then the scene changes blend, depth test and the
 * active texture unit for the next scene to find.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gl_fixture.h"
#include "runtime/render_target.h"
#include "runtime/scene.h"
#include "runtime/screen.h"
#include "player/show.h"

namespace {

struct Draw {
    std::string name;
    float localTime;
    bool blend, depth;
    GLint activeTexture, minFilter;
};
std::vector<Draw> draws;

// Records every draw with the state it found.
class RecordingScene final : public Scene {
public:
    RecordingScene(const char* name, float start, float end) : Scene(name, start, end) {}
    void draw(float localTime) override {
        GLint unit = 0, filter = 0;
        glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
        draws.push_back({name, localTime, glIsEnabled(GL_BLEND) == GL_TRUE, glIsEnabled(GL_DEPTH_TEST) == GL_TRUE,
                         unit, filter});
        // Leave state behind for the next scene to find reset.
        glEnable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glActiveTexture(GL_TEXTURE1);
    }
};

class SceneUpdate : public testing::Test {
protected:
    void SetUp() override {
        draws.clear();
        // A texture with a GL_NEAREST minification filter is bound first, so a reset to GL_LINEAR
        // shows in the record.
        glBindTexture(GL_TEXTURE_2D, texture_);
        screen.scenes = list_;
    }
    void TearDown() override {
        // Cleared because list_ dies with the fixture; unit 0 is made active again because the
        // last draw leaves unit 1 active.
        screen.scenes = nullptr;
        glActiveTexture(GL_TEXTURE0);
    }
    RecordingScene ink_{"ink", 69.4f, 113.0f};
    RecordingScene outstorm_{"outstorm", 107.0f, 140.68965f};
    RecordingScene rocket_{"rocket", 106.0f, 113.0f};
    Scene* list_[4] = {&ink_, &outstorm_, &rocket_, nullptr};
    GLuint texture_ = [] {
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        return t;
    }();
};

TEST_F(SceneUpdate, OverlappingScenesDrawInListOrderAtTheirLocalTimes) {
    screen.updateScenes(110.0f);
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].name, "ink");
    EXPECT_EQ(draws[0].localTime, 110.0f - 69.4f);
    EXPECT_EQ(draws[1].name, "outstorm");
    EXPECT_EQ(draws[1].localTime, 3.0f);
    EXPECT_EQ(draws[2].name, "rocket");
    // All three windows hold 110; local time is 110 minus each start, and rocket, though it starts
    // before outstorm, draws after it because the list orders them.
    EXPECT_EQ(draws[2].localTime, 4.0f);
    EXPECT_TRUE(ink_.active && outstorm_.active && rocket_.active);
}

TEST_F(SceneUpdate, EachSceneFindsTheStateReset) {
    screen.updateScenes(110.0f);
    for (const Draw& d : draws) {
        EXPECT_FALSE(d.blend) << d.name;
        EXPECT_FALSE(d.depth) << d.name;
        EXPECT_EQ(d.activeTexture, GL_TEXTURE0) << d.name;
        EXPECT_EQ(d.minFilter, GL_LINEAR) << d.name;  // applied to whatever texture unit 0 holds
    }
}

TEST_F(SceneUpdate, WindowsAreStrictAndStoppedScenesTurnInactive) {
    screen.updateScenes(110.0f);
    draws.clear();
    screen.updateScenes(113.0f);
    // At 113 ink and rocket have reached their ends, which are excluded, so only outstorm draws
    // and the other two turn inactive.
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].name, "outstorm");
    EXPECT_FALSE(ink_.active);
    EXPECT_FALSE(rocket_.active);
}

TEST_F(SceneUpdate, AFrameClearsDepthButNeverColour) {
    RenderTarget frame(16, 16, GL_RGBA8, true);
    frame.bind();
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearDepth(0.25);
    glClear(GL_DEPTH_BUFFER_BIT);
    // At 200 every window has ended: the red clear must survive, the depth clear of 0.25 must read
    // back as 1.0, and depth testing must be off.
    drawShowFrame(200.0f);  // nothing runs after the show
    EXPECT_EQ(readPixel(8, 8), (std::array<int, 4>{255, 0, 0, 255}));
    float depth = 0.0f;
    glReadPixels(8, 8, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    EXPECT_EQ(depth, 1.0f);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    frame.unbind();
    EXPECT_TRUE(draws.empty());
}

}  // namespace
