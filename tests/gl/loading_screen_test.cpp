/*
 * Draws loading frames into a 427 by 240 target, about 16:9, and checks how drawLoadingScreen uses
 * the shared generator randomState and the palette position paletteIndex. The two shaders and the
 * splash texture are made once per suite into flatShader, flatTexShader and splashTexture before
 * any frame is drawn.
 */
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "gl_fixture.h"
#include "runtime/loading_screen.h"
#include "runtime/random.h"
#include "runtime/render_target.h"
#include "runtime/shader.h"
#include "runtime/texture.h"

namespace {

// Draws loading frames into a 16:9 target of 240 rows, one pixel per band row.
class LoadingScreenTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        flatShader = new ShaderProgram("data/glsl/flat.glsl");
        flatTexShader = new ShaderProgram("data/glsl/flat+t.glsl");
        splashTexture = new Texture("data/splash.png", 0, 0);
    }
    void SetUp() override {
        clearGlErrors();
        target_ = new RenderTarget(427, 240, GL_RGBA8, false);
        target_->bind();
    }
    void TearDown() override {
        target_->unbind();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    RenderTarget* target_ = nullptr;
};

std::array<int, 4> paletteBytes(int index) {
    const Vec4& c = loadingPalette[index];
    // Rounds each channel to the nearest byte and sets alpha to 255.
    auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    return {byte(c.x), byte(c.y), byte(c.z), 255};
}

TEST_F(LoadingScreenTest, BandsStackFromTheBottomInPaletteOrder) {
    randomState = 1;
    paletteIndex = 3;
    drawLoadingScreen(glfwGetCurrentContext(), 0.0f);
    // The first draw of a fresh generator is 41: a band of 41 mod 30 + 1 = 12 rows.
    EXPECT_EQ(readPixel(2, 0), paletteBytes(3));
    EXPECT_EQ(readPixel(2, 11), paletteBytes(3));
    // The second is 18467: 18 more rows in the next colour.
    EXPECT_EQ(readPixel(2, 12), paletteBytes(4));
    EXPECT_EQ(readPixel(2, 29), paletteBytes(4));
    // Row 30 is 12 plus 18, so the third band starts there in palette colour 5.
    EXPECT_EQ(readPixel(2, 30), paletteBytes(5));
}

TEST_F(LoadingScreenTest, EachFrameDrawsBandsUntil240RowsAreCovered) {
    randomState = 99;
    uint32_t replay = 99;
    int bands = 0;
    // Replays the same generator from seed 99: each band adds 1 to 30 rows until 240 are covered,
    // and the bands are counted.
    for (int row = 0; row < 240; ++bands) row += nextRandomFrom(replay) % 30 + 1;
    paletteIndex = 0;
    drawLoadingScreen(glfwGetCurrentContext(), 0.5f);
    // One palette step per band, wrapping at 16; the equal generator state shows the frame drew
    // exactly as many random numbers as the replay.
    EXPECT_EQ(paletteIndex, bands % 16);
    EXPECT_EQ(randomState, replay);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(LoadingScreenTest, TheLastStepIsBlack) {
    drawLoadingScreen(glfwGetCurrentContext(), 1.0f);
    // At step 1.0 every sampled row reads all zero, alpha included.
    for (int y : {0, 60, 120, 180, 239}) EXPECT_EQ(readPixel(200, y), (std::array<int, 4>{0, 0, 0, 0})) << y;
}

TEST_F(LoadingScreenTest, TheSplashTitleStripIsOpaqueInTheMiddle) {
    // Stops here if the splash texture failed to load, since the centre check needs it.
    ASSERT_NE(splashTexture->id, 0u);
    drawLoadingScreen(glfwGetCurrentContext(), 0.0f);
    // The strip's night blue covers the bands at the centre row.
    const std::array<int, 4> centre = readPixel(20, 120);
    EXPECT_GT(centre[2], centre[0]);
}

}  // namespace
