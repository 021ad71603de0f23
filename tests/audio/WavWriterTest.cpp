// WAV files of clips: the bytes a sound tool reads, and no half-written files on failure.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavWriter.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Bytes are read low first, so 44 AC 00 00 gives 0xAC44, which is 44100. The top byte is cast
// before its shift because a uint8_t promotes to int, and a value of 0x80 or more shifted by 24
// does not fit one. The caller must keep at + 3 inside the vector.
uint32_t u32(const std::vector<uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t u16(const std::vector<uint8_t>& b, std::size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
// Samples follow the 44-byte header, two bytes each, so index 1 reads bytes 46 and 47. The cast
// brings back the sign: 0xC000 becomes -16384.
int16_t sampleAt(const std::vector<uint8_t>& b, std::size_t index) {
  return static_cast<int16_t>(u16(b, 44 + 2 * index));
}
std::string tag(const std::vector<uint8_t>& b, std::size_t at) {
  return std::string(reinterpret_cast<const char*>(&b[at]), 4);
}

TEST(WavWriter, HeaderAndSamplesOfMonoAndStereoClips) {
  struct Case {
    int channels;
    std::vector<float> samples;
  } cases[] = {{1, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f, -3.0f}},
               {2, {0.25f, -0.25f, 1.0f, 0.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channels);
    AudioClip clip("test", c.samples, c.channels);
    const std::vector<uint8_t> b = WavWriter::encode(clip);
    // This has to stop the test on a mismatch, since the reads below index without a bounds check.
    // Seven mono samples give 58 bytes, four stereo ones 52.
    ASSERT_EQ(b.size(), 44 + 2 * c.samples.size());
    EXPECT_EQ(tag(b, 0), "RIFF");
    // The size field leaves out the tag and itself: 58 bytes in all are stored as 50.
    EXPECT_EQ(u32(b, 4), b.size() - 8);
    EXPECT_EQ(tag(b, 8), "WAVE");
    EXPECT_EQ(tag(b, 12), "fmt ");
    EXPECT_EQ(u32(b, 16), 16u);
    EXPECT_EQ(u16(b, 20), 1u);  // PCM
    EXPECT_EQ(u16(b, 22), c.channels);
    EXPECT_EQ(u32(b, 24), 44100u);
    EXPECT_EQ(u32(b, 28), 44100u * 2u * static_cast<uint32_t>(c.channels));
    EXPECT_EQ(u16(b, 32), 2 * c.channels);
    EXPECT_EQ(u16(b, 34), 16u);
    EXPECT_EQ(tag(b, 36), "data");
    EXPECT_EQ(u32(b, 40), 2 * c.samples.size());
  }
  const std::vector<uint8_t> mono = WavWriter::encode(AudioClip("m", cases[0].samples));
  // Full scale is 32767 on both sides, so -1 gives -32767 and not -32768. 0.5 scales to 16383.5
  // and is rounded away from zero to 16384.
  const int16_t expected[] = {0, 16384, -16384, 32767, -32767, 32767, -32767};  // clamped to ±1
  for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(sampleAt(mono, i), expected[i]);
}

TEST(WavWriter, WritesTheFileOrSaysWhyNot) {
  const fs::path dir = fs::path(TY_TEST_BINARY_DIR) / "wav_writer_test";
  fs::remove_all(dir);
  fs::create_directories(dir);
  AudioClip clip("tone", {0.1f, 0.2f, 0.3f});

  std::string error;
  const fs::path good = dir / "tone.wav";
  ASSERT_TRUE(WavWriter::write(clip, good, error)) << error;
  std::ifstream in(good, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes, WavWriter::encode(clip));

  // Nothing creates the folder "missing", so the file cannot be opened there.
  const fs::path bad = dir / "missing" / "tone.wav";
  EXPECT_FALSE(WavWriter::write(clip, bad, error));
  EXPECT_NE(error.find("tone.wav"), std::string::npos) << error;
  // The walk visits folders too: a "missing" folder made by the failed write would also be caught,
  // as its name has no .wav extension.
  for (const auto& e : fs::recursive_directory_iterator(dir))
    EXPECT_EQ(e.path().extension(), ".wav") << "left behind: " << e.path();
  fs::remove_all(dir);
}

}  // namespace
