#pragma once
// A 64-bit digest of everything a frame is drawn from: equal digests draw equal pictures, so an
// unchanged frame need not be drawn (or shown) again.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace engine {

class FrameHash {
 public:
  void addBytes(const void* data, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(data);
    for (; n >= 8; b += 8, n -= 8) {
      uint64_t w;
      std::memcpy(&w, b, 8);
      mix(w);
    }
    if (n > 0) {
      uint64_t w = 0;
      std::memcpy(&w, b, n);
      mix(w ^ (static_cast<uint64_t>(n) << 56));
    }
  }
  template <class T>
  void add(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    addBytes(&v, sizeof v);
  }
  template <class T>
  void addRange(const std::vector<T>& v) {
    add(static_cast<uint64_t>(v.size()));
    addBytes(v.data(), v.size() * sizeof(T));
  }
  uint64_t value() const { return h_; }

 private:
  void mix(uint64_t w) {
    h_ = (h_ ^ w) * 0x9e3779b97f4a7c15ull;
    h_ ^= h_ >> 29;
  }
  uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace engine
