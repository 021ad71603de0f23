/*
 * Saves a linked program as one file and gives it back only if every check passes. store() writes
 * a fixed header and then the driver's bytes; load() reads the same fields at the same offsets, so
 * the two must change together, along with kMagic, which tells old layouts from new. Each failure
 * in load() ends in nullopt, which the caller can treat as a plain miss.
 */
#include "engine/render/ShaderCache.h"

#include <cstdio>
#include <cstring>

#include "engine/store/DurableFile.h"

namespace engine {

namespace {

constexpr char kMagic[8] = {'T', 'Y', 'P', 'R', 'O', 'G', '1', '\n'};
// No linked program of ours comes near this; anything bigger is not one of our files.
constexpr std::size_t kMaxBytes = 8u << 20;

uint64_t fnv1a(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Lowest byte first whatever the machine's own order: 0x0102 is stored as 02 01 and six zeros.
void putU64(std::string& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// The caller must make sure that eight bytes exist at `at`. Without the unsigned char step, a byte
// of 0x80 or more could be sign-extended and set all the higher bits.
uint64_t getU64(const std::string& in, std::size_t at) {
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i)
    v |= static_cast<uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return v;
}

// Magic, key hash, format, byte count, byte hash, then the driver's bytes.
constexpr std::size_t kHeader = sizeof(kMagic) + 4 * 8;

}  // namespace

std::string ShaderCache::keyFor(const std::string& driver, const std::string& vertex,
                                const std::string& fragment) {
  // Lengths in front keep "ab"+"c" and "a"+"bc" apart.
  return std::to_string(driver.size()) + ":" + driver + std::to_string(vertex.size()) + ":" +
         vertex + std::to_string(fragment.size()) + ":" + fragment;
}

std::filesystem::path ShaderCache::fileFor(const std::string& name, const std::string& key) const {
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a(key)));
  return folder_ / (name + "-" + hash + ".program");
}

std::optional<ShaderCache::Program> ShaderCache::load(const std::string& name,
                                                      const std::string& key) const {
  if (!enabled()) return std::nullopt;
  std::string data, error;
  if (DurableFile::readAll(fileFor(name, key), data, error, kMaxBytes + kHeader) !=
      DurableFile::ReadResult::Ok)
    return std::nullopt;
  if (data.size() < kHeader || std::memcmp(data.data(), kMagic, sizeof kMagic) != 0)
    return std::nullopt;
  std::size_t at = sizeof kMagic;
  // The file name already holds this hash, but a renamed or copied file would still get this far.
  if (getU64(data, at) != fnv1a(key)) return std::nullopt;
  const uint64_t format = getU64(data, at + 8);
  const uint64_t count = getU64(data, at + 16);
  const uint64_t bytesHash = getU64(data, at + 24);
  // The size check above keeps this subtraction from wrapping. Both missing and extra bytes at the
  // end are refused.
  if (format > 0xffffffffull || count != data.size() - kHeader) return std::nullopt;
  Program p;
  p.format = static_cast<uint32_t>(format);
  p.bytes = data.substr(kHeader);
  if (fnv1a(p.bytes) != bytesHash) return std::nullopt;
  return p;
}

bool ShaderCache::store(const std::string& name, const std::string& key,
                        const Program& program) const {
  // The same limit as in load(), so nothing is written that could not be read back.
  if (!enabled() || program.bytes.empty() || program.bytes.size() > kMaxBytes) return false;
  std::string data(kMagic, sizeof kMagic);
  putU64(data, fnv1a(key));
  putU64(data, program.format);
  putU64(data, program.bytes.size());
  putU64(data, fnv1a(program.bytes));
  data += program.bytes;
  std::string error;
  return DurableFile::replace(fileFor(name, key), data, error);
}

}  // namespace engine
