/*
 * Writes a ghost track as one byte string (magic, version, run header, part names, samples,
 * checksum) and reads it back. Writer and Reader must handle the fields in the same order and
 * widths, as nothing in the bytes names them. read settles the checksum first, then checks counts
 * and sizes before using them, and builds a separate track that is handed over only when
 * everything has passed.
 */
#include "replay/GhostFormat.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/geometric.hpp>

#include "replay/RunRecord.h"

namespace replay {
namespace {

constexpr char kMagic[8] = {'T', 'Y', 'G', 'H', 'O', 'S', 'T', '\n'};
// Three position floats and four 16-bit rotation parts: 12 + 8 = 20 bytes.
constexpr size_t kPartBytes = 3 * 4 + 4 * 2;

}  // namespace

uint32_t GhostFormat::checksum(std::string_view bytes) {
  uint32_t h = 2166136261u;  // FNV-1a
  // Unsigned, so a byte of 0xff mixes in as 255 even where char is signed.
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

namespace {

// Little-endian on every machine.
class Writer {
 public:
  void u16(uint16_t v) {
    for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  }
  void u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  }
  void u64(uint64_t v) {
    u32(static_cast<uint32_t>(v));
    u32(static_cast<uint32_t>(v >> 32));
  }
  void f32(float v) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    u32(u);
  }
  // Packs -1 to 1 into 16 bits: 0.5 becomes 16384 and reads back as about 0.50002. Without the
  // clamp, 1.0001 would give 32770, which does not fit int16_t.
  void unit(float v) {
    const float c = std::clamp(v, -1.0f, 1.0f);
    u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
  }
  std::string out;
};

class Reader {
 public:
  explicit Reader(std::string_view b) : bytes(b) {}
  // The reads below do no bounds check of their own, so a caller must have checked the size first.
  // Then at never passes the end, which keeps this subtraction from wrapping.
  bool has(size_t n) const { return bytes.size() - at >= n; }
  uint16_t u16() {
    uint16_t v = 0;
    for (int i = 0; i < 2; ++i) v |= static_cast<uint16_t>(byte() << (8 * i));
    return v;
  }
  uint32_t u32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(byte()) << (8 * i);
    return v;
  }
  uint64_t u64() {
    // A separate statement fixes the order: within one expression the two halves could be read in
    // either order.
    const uint64_t lo = u32();
    return lo | (static_cast<uint64_t>(u32()) << 32);
  }
  float f32() {
    const uint32_t u = u32();
    float v;
    std::memcpy(&v, &u, 4);
    return v;
  }
  float unit() { return static_cast<float>(static_cast<int16_t>(u16())) / 32767.0f; }
  std::string_view take(size_t n) {
    const std::string_view s = bytes.substr(at, n);
    at += n;
    return s;
  }
  std::string_view bytes;
  size_t at = 0;

 private:
  unsigned byte() { return static_cast<unsigned char>(bytes[at++]); }
};

bool fail(std::string& error, const char* why) {
  error = why;
  return false;
}

}  // namespace

// The track must stay within the limits that read checks, or the result is refused when loaded.
std::string GhostFormat::write(const GhostTrack& track) {
  Writer w;
  w.out.append(kMagic, sizeof kMagic);
  w.u32(kVersion);
  w.u32(static_cast<uint32_t>(track.level));
  w.u32(static_cast<uint32_t>(track.rider));
  w.u64(track.seed);
  w.u32(track.runFrames);
  w.f32(track.finishTime);
  w.u32(static_cast<uint32_t>(track.parts.size()));
  for (const std::string& part : track.parts) {
    w.u16(static_cast<uint16_t>(part.size()));
    w.out += part;
  }
  w.u32(static_cast<uint32_t>(track.sampleCount()));
  for (size_t s = 0; s < track.sampleCount(); ++s) {
    w.f32(track.clocks[s]);
    const GhostPose* p = track.sample(s);
    for (size_t i = 0; i < track.parts.size(); ++i) {
      w.f32(p[i].position.x);
      w.f32(p[i].position.y);
      w.f32(p[i].position.z);
      w.unit(p[i].rotation.x);
      w.unit(p[i].rotation.y);
      w.unit(p[i].rotation.z);
      w.unit(p[i].rotation.w);
    }
  }
  // Summed before its own four bytes are appended, so it covers everything ahead of them.
  w.u32(checksum(w.out));
  return std::move(w.out);
}

bool GhostFormat::read(std::string_view bytes, GhostTrack& track, std::string& error) {
  // The minimum of 12 bytes also makes room for the checksum slice below.
  if (bytes.size() < sizeof kMagic + 4 || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    return fail(error, "not a ghost file");
  }
  Reader tail(bytes.substr(bytes.size() - 4));
  if (tail.u32() != checksum(bytes.substr(0, bytes.size() - 4))) {
    return fail(error, "damaged (checksum does not match)");
  }
  Reader r(bytes.substr(0, bytes.size() - 4));
  r.take(sizeof kMagic);
  if (!r.has(4) || r.u32() != kVersion) return fail(error, "of another version");
  if (!r.has(4 + 4 + 8 + 4 + 4 + 4)) return fail(error, "truncated");
  GhostTrack t;
  const uint32_t level = r.u32();
  // A negative level would have been written as a huge unsigned number, so this one test refuses
  // it too.
  if (level >= static_cast<uint32_t>(RunRecord::kLevelCount)) return fail(error, "no such level");
  t.level = static_cast<int>(level);
  const uint32_t rider = r.u32();
  if (rider >= static_cast<uint32_t>(RunRecord::kRiderCount)) return fail(error, "no such rider");
  t.rider = static_cast<int>(rider);
  t.seed = r.u64();
  t.runFrames = r.u32();
  t.finishTime = r.f32();
  const uint32_t partCount = r.u32();
  if (partCount == 0 || partCount > GhostTrack::kMaxParts) return fail(error, "bad part count");
  for (uint32_t i = 0; i < partCount; ++i) {
    if (!r.has(2)) return fail(error, "truncated");
    const uint16_t len = r.u16();
    if (len == 0 || len > GhostTrack::kMaxPathLength || !r.has(len)) {
      return fail(error, "bad part name");
    }
    t.parts.emplace_back(r.take(len));
  }
  if (!r.has(4)) return fail(error, "truncated");
  const uint32_t samples = r.u32();
  if (samples > GhostTrack::kMaxSamples) return fail(error, "too long");
  const size_t sampleBytes = 4 + partCount * kPartBytes;
  // An exact match covers all reads in the loops and ties the reserves to the real file size. Ten
  // samples of five parts need 10 x (4 + 5 x 20) = 1040 bytes.
  if (r.bytes.size() - r.at != samples * sampleBytes) return fail(error, "truncated or too long");
  t.clocks.reserve(samples);
  t.poses.reserve(static_cast<size_t>(samples) * partCount);
  for (uint32_t s = 0; s < samples; ++s) {
    const float clock = r.f32();
    // Equal clocks in a row are allowed; a falling one is not.
    if (!std::isfinite(clock) || clock < 0.0f || (!t.clocks.empty() && clock < t.clocks.back())) {
      return fail(error, "bad level clock");
    }
    t.clocks.push_back(clock);
    for (uint32_t i = 0; i < partCount; ++i) {
      GhostPose p;
      p.position.x = r.f32();
      p.position.y = r.f32();
      p.position.z = r.f32();
      p.rotation.x = r.unit();
      p.rotation.y = r.unit();
      p.rotation.z = r.unit();
      p.rotation.w = r.unit();
      if (!std::isfinite(p.position.x) || !std::isfinite(p.position.y) ||
          !std::isfinite(p.position.z)) {
        return fail(error, "bad position");
      }
      const float len = glm::length(p.rotation);
      // Rounding to 16 bits leaves the length slightly off 1, so it is normalised below; refusing
      // short ones first avoids dividing by zero.
      if (len < 0.5f) return fail(error, "bad rotation");
      p.rotation = p.rotation / len;
      t.poses.push_back(p);
    }
  }
  track = std::move(t);
  return true;
}

}  // namespace replay
