/*
 * Draws the loading screen: horizontal bands of random height in colours from a 16-entry palette,
 * with a splash texture blended over them, both dimmed by one fade factor taken from the load
 * fraction. paintLoadingScreen draws one frame, and drawLoadingScreen also presents it and polls
 * window events. flatShader, flatTexShader and splashTexture must be set before either is called.
 * paletteIndex carries over between frames, so the band colours shift from one frame to the next.
 */
#include "loading_screen.h"

#include <GLFW/glfw3.h>

#include "draw.h"
#include "random.h"
#include "shader.h"
#include "texture.h"

ShaderProgram* flatShader = nullptr;
ShaderProgram* flatTexShader = nullptr;
Texture* splashTexture = nullptr;
int paletteIndex = 0;

namespace {
constexpr Vec4 rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

const Mat4 kIdentity(1.0f);
constexpr int kBandRows = 240;

void drawBands(float fade) {
    glUseProgram(flatShader->program);
    glUniformMatrix4fv(flatShader->uniform("u_matrix"), 1, GL_FALSE, kIdentity.m);
    int row = 0;
    while (row < kBandRows) {
        const int r = nextRandom();
        const float y0 = static_cast<float>(row) / kBandRows * 2.0f - 1.0f;
        // Each band is 1 to 30 of the 240 rows, so a frame has at least 8 bands. The last band may
        // reach past the top edge: from row 230, a step of 20 gives y1 = 250/240*2-1, about 1.08,
        // and the part above 1 is clipped.
        row += r % 30 + 1;
        const float y1 = static_cast<float>(row) / kBandRows * 2.0f - 1.0f;
        const Vec4& c = loadingPalette[paletteIndex];
        glUniform4f(flatShader->uniform("u_color"), c.x * fade, c.y * fade, c.z * fade, c.w * fade);
        drawQuad({-1.0f, y1}, {1.0f, y1}, {-1.0f, y0}, {1.0f, y0}, {0.0f, 0.0f}, {0.0f, 0.0f});
        paletteIndex = (paletteIndex + 1) % 16;
    }
    glUseProgram(0);
}

void drawSplash(float fade) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(flatTexShader->program);
    glUniform1f(flatTexShader->uniform("u_alpha"), fade);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, splashTexture->id);
    glUniform1i(flatTexShader->uniform("tex"), 0);
    glUniformMatrix4fv(flatTexShader->uniform("u_matrix"), 1, GL_FALSE, kIdentity.m);
    // Nearest while stretched over the screen, as the show's title card is drawn pixel-exact.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The splash is not flipped on load: its first row goes to the top edge.
    drawQuad({-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {1.0f, 0.0f});
    // Filtering is a setting of the bound texture, so the splash texture gets linear filtering
    // back for any later use.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glUseProgram(0);
    glDisable(GL_BLEND);
}
}  // namespace

const Vec4 loadingPalette[16] = {
    rgb(0, 0, 0),       rgb(255, 255, 255), rgb(208, 37, 18),   rgb(123, 215, 226),
    rgb(175, 97, 224),  rgb(112, 180, 69),  rgb(98, 85, 220),   rgb(236, 236, 87),
    rgb(200, 90, 18),   rgb(128, 95, 7),    rgb(246, 155, 143), rgb(85, 85, 85),
    rgb(128, 128, 128), rgb(185, 242, 150), rgb(177, 179, 255), rgb(171, 171, 171),
};

float loadingFade(float fraction) {
    // a rises from 0 at fraction 0.8 to 1 near fraction 1.0, and the result is 1 minus a
    // smoothstep of it. At 0.9, a is about 0.5, which gives 1 - (3 - 1) * 0.25 = 0.5. Below 0.8
    // the screen is at full brightness.
    float a = (fraction - 0.8f) / 0.19999999f;
    if (a < 0.0f) a = 0.0f;
    if (a > 1.0f) a = 1.0f;
    return 1.0f - (3.0f - 2.0f * a) * (a * a);
}

void paintLoadingScreen(float fraction) {
    const float fade = loadingFade(fraction);
    drawBands(fade);
    drawSplash(fade);
}

void drawLoadingScreen(GLFWwindow* window, float fraction) {
    paintLoadingScreen(fraction);
    glfwSwapBuffers(window);
    glfwPollEvents();
}
