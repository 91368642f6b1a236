// The one MP3 decoder of the show and the music tools: its two sample types
// are the same audio, a mono file comes out as stereo and says it was mono,
// and a limit on the length refuses a longer file with the reason.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "audio/audio_decode.h"
#include "temp_files.h"
#include "test_mp3.h"

namespace {

constexpr int kRate = 44100;

std::string testMp3(const std::string& name, double seconds, int channels) {
    const std::string path = testDir() + "/" + name;
    EXPECT_TRUE(writeTestMp3(path, seconds, {0.5}, channels)) << path;
    return path;
}

class Mp3Channels : public testing::TestWithParam<int> {};

// The show plays 16-bit samples, the tools measure floats: one file must
// give both the same frames, to within the 16-bit step.
TEST_P(Mp3Channels, BothSampleTypesDecodeTheSameAudio) {
    const int channels = GetParam();
    const std::string path = testMp3("both-" + std::to_string(channels) + ".mp3", 1.0, channels);
    DecodedAudio shorts;
    DecodedFloatAudio floats;
    ASSERT_TRUE(decodeMp3(path.c_str(), shorts));
    ASSERT_TRUE(decodeMp3(path.c_str(), floats));
    EXPECT_EQ(shorts.rate, kRate);
    EXPECT_EQ(floats.rate, kRate);
    EXPECT_EQ(shorts.channels, channels);
    EXPECT_EQ(floats.channels, channels);
    ASSERT_EQ(floats.samples.size(), 2u * kRate);
    ASSERT_EQ(shorts.samples.size(), floats.samples.size());
    float loudest = 0.0f;
    for (size_t i = 0; i < floats.samples.size(); ++i) {
        ASSERT_NEAR(floats.samples[i], shorts.samples[i] / 32768.0f, 1.5f / 32768.0f) << "sample " << i;
        loudest = std::fmax(loudest, std::fabs(floats.samples[i]));
    }
    EXPECT_GT(loudest, 0.5f) << "the click is missing";
    if (channels == 1) {
        for (size_t i = 0; i < shorts.samples.size(); i += 2) ASSERT_EQ(shorts.samples[i], shorts.samples[i + 1]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(MonoAndStereo, Mp3Channels, testing::Values(1, 2));

struct LimitCase {
    double maxSeconds;
    const char* reason;  // "" when the file decodes
};

// Three seconds of audio under limits below and above it, for either sample type.
template <typename Decoded>
void checkLimits(const std::string& path) {
    const LimitCase cases[] = {{1.0, "holds more than 1 s of audio"},
                               {2.9, "holds more than 2.9 s of audio"},
                               {3.1, ""},
                               {kAnyLength, ""}};
    for (const LimitCase& c : cases) {
        Decoded out;
        std::string why;
        const bool decoded = decodeMp3(path.c_str(), out, &why, c.maxSeconds);
        if (*c.reason) {
            EXPECT_FALSE(decoded) << c.maxSeconds;
            EXPECT_EQ(why, c.reason) << c.maxSeconds;
            // Refused from the length the scan told, before any decoding.
            EXPECT_EQ(out.samples.capacity(), 0u) << c.maxSeconds;
        } else {
            EXPECT_TRUE(decoded) << c.maxSeconds << ": " << why;
            EXPECT_EQ(out.samples.size(), 2u * 3u * kRate) << c.maxSeconds;
        }
    }
}

TEST(Mp3Length, ALimitRefusesALongerFileBeforeDecodingIt) {
    const std::string path = testMp3("three-seconds.mp3", 3.0, 2);
    checkLimits<DecodedAudio>(path);
    checkLimits<DecodedFloatAudio>(path);
}

}  // namespace
