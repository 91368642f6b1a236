#include <SOIL/SOIL.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/image_prefetch.h"
#include "temp_files.h"

namespace {

// A w x h RGB image whose pixels depend on the seed.
std::string writeImage(const std::string& name, int w, int h, int seed) {
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<unsigned char>(i * 7 + seed * 31);
    const std::string path = testDir() + "/" + name;
    stbi_write_png(path.c_str(), w, h, 3, rgb.data(), w * 3);
    return path;
}

// The decoder's own answer, to compare what the worker hands out with.
void expectSameAsDirect(const DecodedImage& image, const std::string& path, int forceChannels) {
    int w = 0, h = 0, c = 0;
    unsigned char* direct = SOIL_load_image(path.c_str(), &w, &h, &c, forceChannels);
    ASSERT_NE(direct, nullptr) << path;
    ASSERT_NE(image.pixels, nullptr) << path;
    EXPECT_EQ(image.width, w);
    EXPECT_EQ(image.height, h);
    EXPECT_EQ(image.channels, c);
    const size_t bytes = static_cast<size_t>(w) * h * (forceChannels > 0 ? forceChannels : c);
    EXPECT_EQ(std::memcmp(image.pixels, direct, bytes), 0) << path;
    SOIL_free_image_data(direct);
}

class ImagePrefetch : public testing::Test {
protected:
    void SetUp() override {
        a_ = writeImage("a.png", 64, 32, 1);
        b_ = writeImage("b.png", 16, 48, 2);
        c_ = writeImage("c.png", 40, 40, 3);
    }
    void TearDown() override { finishImagePrefetch(); }
    void take(const std::string& path, int forceChannels) {
        const DecodedImage image = decodeImage(path.c_str(), forceChannels);
        expectSameAsDirect(image, path, forceChannels);
        SOIL_free_image_data(image.pixels);
    }
    std::string a_, b_, c_;
};

TEST_F(ImagePrefetch, HandsOutTheDecodersPixelsInLoadingOrder) {
    startImagePrefetch({{a_.c_str(), 0}, {b_.c_str(), 1}, {c_.c_str(), 0}});
    take(a_, 0);
    take(b_, 1);
    take(c_, 0);
    const ImagePrefetchReport report = imagePrefetchReport();
    EXPECT_EQ(report.requested, 3);
    EXPECT_EQ(report.taken, 3);
    EXPECT_EQ(report.decodedHere, 0);
}

// Another channel count is another image; one nobody listed is decoded by
// the loader itself, with the same result.
TEST_F(ImagePrefetch, AnImageNotAskedForIsDecodedHere) {
    startImagePrefetch({{a_.c_str(), 0}});
    take(a_, 4);
    take(b_, 0);
    take(a_, 0);
    const ImagePrefetchReport report = imagePrefetchReport();
    EXPECT_EQ(report.taken, 1);
    EXPECT_EQ(report.decodedHere, 2);
}

// With room for a single image ahead, asking for the third first must not
// wait for the two before it to be taken: they are passed over.
TEST_F(ImagePrefetch, SkippingAheadPassesOverEarlierImagesEvenWithNoRoomAhead) {
    startImagePrefetch({{a_.c_str(), 0}, {b_.c_str(), 0}, {c_.c_str(), 0}}, 1);
    take(c_, 0);
    take(a_, 0);  // passed over: decoded here
    const ImagePrefetchReport report = imagePrefetchReport();
    EXPECT_EQ(report.taken, 1);
    EXPECT_EQ(report.decodedHere, 1);
}

TEST_F(ImagePrefetch, AMissingFileGivesNoPixelsEitherWay) {
    const std::string missing = testDir() + "/missing.png";
    startImagePrefetch({{missing.c_str(), 0}});
    EXPECT_EQ(decodeImage(missing.c_str(), 0).pixels, nullptr);
    EXPECT_EQ(imagePrefetchReport().taken, 1);
    finishImagePrefetch();
    EXPECT_EQ(decodeImage(missing.c_str(), 0).pixels, nullptr);
}

// Finishing with images nobody took frees them (the sanitizer build checks
// for leaks) and later loads decode directly.
TEST_F(ImagePrefetch, FinishingEarlyLeavesLaterLoadsWorking) {
    startImagePrefetch({{a_.c_str(), 0}, {b_.c_str(), 0}, {c_.c_str(), 0}});
    take(a_, 0);
    finishImagePrefetch();
    take(b_, 0);
    EXPECT_EQ(imagePrefetchReport().taken, 1);
}

}  // namespace
