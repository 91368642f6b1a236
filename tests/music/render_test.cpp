// The render chain end to end on short excerpts: repeatable, and written
// to MP3 with a working gapless tag.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "mp3_reader.h"
#include "mp3_writer.h"
#include "song.h"
#include "song_renderer.h"
#include "timing.h"

namespace veldmarch::music {
namespace {

// The drop into the beat wall: many tracks, effects and the master at once.
RenderResult renderDrop(int threads) {
  RenderOptions options;
  options.fromSeconds = 138.0;
  options.toSeconds = 143.0;
  options.threads = threads;
  return renderSong(veldmarchSong(), options);
}

TEST(Render, SameSongSameSamplesWhateverTheThreadCount) {
  const RenderResult one = renderDrop(1), two = renderDrop(2);
  ASSERT_EQ(one.audio.frames(), static_cast<size_t>(secondsToSample(143.0) - secondsToSample(138.0)));
  EXPECT_TRUE(one.audio.left == two.audio.left);
  EXPECT_TRUE(one.audio.right == two.audio.right);
  EXPECT_DOUBLE_EQ(one.master.gainDb, two.master.gainDb);
}

std::vector<char> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

class Mp3Excerpt : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("veldmarch-music-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
};

TEST_F(Mp3Excerpt, EncodingIsRepeatableByteForByte) {
  const RenderResult drop = renderDrop(2);
  writeMp3(drop.audio, (dir_ / "a.mp3").string());
  writeMp3(drop.audio, (dir_ / "b.mp3").string());
  const std::vector<char> a = readFile(dir_ / "a.mp3");
  ASSERT_GT(a.size(), 10000u);
  EXPECT_TRUE(a == readFile(dir_ / "b.mp3"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "a.mp3.partial"));
}

TEST_F(Mp3Excerpt, GaplessDecodingGivesBackExactlyTheSamplesWritten) {
  // An odd length that fills no whole MP3 frame, and a click at a known
  // sample: the decoder must drop delay and padding to the sample.
  StereoBuffer audio(100003);
  const size_t click = 50000;
  for (size_t i = click; i < click + 40; ++i) audio.left[i] = audio.right[i] = 0.5f;
  writeMp3(audio, (dir_ / "nested" / "click.mp3").string());
  const DecodedTrack decoded = decodeMp3((dir_ / "nested" / "click.mp3").string());
  ASSERT_EQ(decoded.audio.frames(), audio.frames());
  size_t onset = 0;
  while (onset < decoded.audio.frames() && std::abs(decoded.audio.left[onset]) < 0.2f) ++onset;
  EXPECT_NEAR(static_cast<double>(onset), static_cast<double>(click), 3.0);
}

// A file longer than the limit is refused with a reason, before it fills the
// memory; within the limit it decodes whole.
TEST_F(Mp3Excerpt, AFileLongerThanTheLimitIsRefused) {
  const std::string path = (dir_ / "three-seconds.mp3").string();
  writeMp3(StereoBuffer(3 * 44100), path);
  for (const double limit : {1.0, 2.9}) {
    try {
      decodeMp3(path, limit);
      ADD_FAILURE() << "a 3 s file decoded under a limit of " << limit << " s";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("holds more than"), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(decodeMp3(path, 3.1).audio.frames(), 3u * 44100u);
}

TEST_F(Mp3Excerpt, UnwritablePathIsReported) {
  std::ofstream(dir_ / "file") << "x";
  EXPECT_THROW(writeMp3(StereoBuffer(1000), (dir_ / "file" / "x.mp3").string()), std::exception);
}

}  // namespace
}  // namespace veldmarch::music
