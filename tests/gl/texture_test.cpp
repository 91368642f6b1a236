/*
 * Tests image textures made from PNG files written into the test directory: the decoded size,
 * channel count and aspect are kept, rows are uploaded as stored or flipped, channels can be
 * forced and the upload padded to powers of two, and a failed load gives an empty texture. Step
 * counts come from the countStep callback passed to startLoadingWith; each such test resets the
 * counter, starts loading, makes its textures, ends loading, then checks the total. textureByPath
 * is checked to cache one texture per exact path string, failures included.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <vector>

#include "gl_fixture.h"
#include "runtime/loading.h"
#include "temp_files.h"
#include "runtime/texture.h"

namespace {

// An image whose top row is red and the rest blue, so flips show.
std::string writeImage(const std::string& name, int w, int h) {
    // The size is computed in size_t so that w * h * 4 is not done in int.
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            // Row 0 is pure red and every other row pure blue, all opaque, so the first texel's
            // red or blue channel shows which image row GL holds first.
            p[0] = y == 0 ? 255 : 0;
            p[1] = 0;
            p[2] = y == 0 ? 0 : 255;
            p[3] = 255;
        }
    const std::string path = testDir() + "/" + name;
    // A row stride of w * 4 bytes, as the RGBA pixels are packed without padding.
    stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4);
    return path;
}

// The colour of the first texel of the texture's first row as GL stores it.
std::array<int, 4> firstTexel(const Texture& t) {
    GLint w = 0, h = 0;
    glBindTexture(GL_TEXTURE_2D, t.id);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    // glGetTexImage writes the whole level, so the buffer must hold all of it even though only the
    // first texel is read.
    std::vector<unsigned char> texels(static_cast<size_t>(w) * h * 4);
    // An alignment of 1 keeps GL's rows packed to exactly w * 4 bytes, matching the buffer's size.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return {texels[0], texels[1], texels[2], texels[3]};
}

// Counts loading steps through countStep; each test that checks steps sets it to 0 first.
int steps = 0;
void countStep(GLFWwindow*, float) { ++steps; }

TEST(Texture, KeepsTheDecodedSizeAndAspect) {
    const Texture t(writeImage("wide.png", 512, 256).c_str(), 0, 0);
    EXPECT_NE(t.id, 0u);
    EXPECT_EQ(t.width, 512);
    EXPECT_EQ(t.height, 256);
    EXPECT_EQ(t.channels, 4);
    // The aspect is width over height: 512 / 256 = 2.
    EXPECT_EQ(t.aspect, 2.0f);
}

TEST(Texture, UploadsRowsAsStoredOrFlipped) {
    const std::string path = writeImage("rows.png", 8, 4);
    const Texture asStored(path.c_str(), 0, 0);
    // Flipped, GL's first row is the image's bottom row, which is blue: red 0, blue 255.
    const Texture flipped(path.c_str(), 0, kTextureInvertY);
    EXPECT_EQ(firstTexel(asStored)[0], 255);  // the image's top row first
    EXPECT_EQ(firstTexel(flipped)[0], 0);
    EXPECT_EQ(firstTexel(flipped)[2], 255);
}

TEST(Texture, ForcedLuminanceAndPowerOfTwo) {
    // The 300 x 200 image is forced to one channel and uploaded padded to powers of two, 512 x
    // 256, while width and aspect (300 / 200 = 1.5) stay those of the decoded image.
    const Texture t(writeImage("odd.png", 300, 200).c_str(), 1, kTexturePowerOfTwo);
    EXPECT_EQ(t.channels, 1);
    EXPECT_EQ(t.width, 300);
    EXPECT_EQ(t.aspect, 1.5f);
    GLint w = 0, h = 0, format = 0;
    glBindTexture(GL_TEXTURE_2D, t.id);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    EXPECT_EQ(w, 512);
    EXPECT_EQ(h, 256);
    // A driver may report the unsized or the sized luminance format, so either passes.
    EXPECT_TRUE(format == GL_LUMINANCE || format == GL_LUMINANCE8) << format;
}

TEST(Texture, AMissingOrBrokenImageIsEmptyAndCostsTwoSteps) {
    const std::string garbage = writeTestFile("garbage.png", "not an image at all");
    steps = 0;
    startLoadingWith(nullptr, countStep);
    const Texture missing("data/no-such.png", 0, 0);
    const Texture broken(garbage.c_str(), 0, 0);
    endLoading();
    // One step when loading starts, then two for each failed image.
    EXPECT_EQ(steps, 1 + 2 + 2);
    for (const Texture* t : {&missing, &broken}) {
        EXPECT_EQ(t->id, 0u);
        EXPECT_EQ(t->width, 0);
        EXPECT_EQ(t->channels, 0);
        EXPECT_EQ(t->aspect, 0.0f);
    }
}

TEST(TextureByPath, SharesOneFlippedTexturePerExactPath) {
    const std::string path = writeImage("shared.png", 4, 4);
    steps = 0;
    startLoadingWith(nullptr, countStep);
    Texture* a = textureByPath(path);
    Texture* b = textureByPath(path);
    // The doubled slash names the same file by another string, so the cache, keyed by the exact
    // string, loads it a second time.
    Texture* c = textureByPath(testDir() + "//shared.png");  // same file, another name
    endLoading();
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // One step at the start and one for each distinct path loaded; the repeated lookup of the same
    // path costs none.
    EXPECT_EQ(steps, 1 + 1 + 1);
    EXPECT_EQ(firstTexel(*a)[2], 255);  // flipped: the blue rows come first
}

TEST(TextureByPath, CachesAFailedLoadToo) {
    steps = 0;
    startLoadingWith(nullptr, countStep);
    Texture* a = textureByPath("data/also-missing.png");
    Texture* b = textureByPath("data/also-missing.png");
    endLoading();
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->id, 0u);
    // One step at the start and two for the failed load; the second lookup is served from the
    // cache at no cost.
    EXPECT_EQ(steps, 1 + 2);
}

}  // namespace
