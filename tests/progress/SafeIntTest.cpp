// The offset-form integer that hides the video reward in memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "progress/SafeInt.h"

namespace game {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// A round trip holds only if the arithmetic wraps: whether the offset is added or subtracted, some
// pair here leaves the 32-bit range, such as kMax with kMax or kMin with kMax.
TEST(SafeInt, EveryPlainValueRoundTripsWhateverTheOffset) {
  const std::vector<int32_t> values = {0, 1, -1, 200, -200, 123456789, kMax, kMin};
  const std::vector<int32_t> offsets = {
      0, 1, -1, SafeInt::kOffsetRange, -SafeInt::kOffsetRange, kMax, kMin};
  for (int32_t v : values) {
    for (int32_t off : offsets) {
      const SafeInt s = SafeInt::withOffset(v, off);
      EXPECT_EQ(s.GetValue(), v) << "offset " << off;
      EXPECT_EQ(static_cast<int32_t>(s), v) << "offset " << off;
      EXPECT_EQ(s.ToString(), std::to_string(v)) << "offset " << off;
    }
    // The plain constructor picks its own offset, so each value is tried repeatedly to cover
    // different draws.
    for (int draw = 0; draw < 50; ++draw) {
      const SafeInt s(v);
      EXPECT_EQ(s.GetValue(), v);
      EXPECT_EQ(s.ToString(), std::to_string(v));
    }
  }
}

TEST(SafeInt, TwoHundredIsNotKeptInPlainFormAndEachValueDrawsAFreshOffset) {
  std::set<int32_t> offsets;
  int plainInMemory = 0;
  for (int i = 0; i < 200; ++i) {
    const SafeInt s(200);
    EXPECT_GE(s.offset, -SafeInt::kOffsetRange);
    EXPECT_LE(s.offset, SafeInt::kOffsetRange);
    offsets.insert(s.offset);
    if (s.value == 200) ++plainInMemory;
    int32_t asInt = s;
    EXPECT_EQ(asInt, 200);
  }
  // With two million possible offsets, repeats among 200 draws are rare and zero rarer still.
  EXPECT_GT(offsets.size(), 190u);
  // The range checked above includes 0, and a zero offset leaves 200 readable in `value`. One such
  // draw is tolerated so that chance alone does not fail the test.
  EXPECT_LE(plainInMemory, 1);
}

TEST(SafeInt, DisposeAndDefaultHoldZero) {
  SafeInt s(200);
  // Both fields are cleared, so the stored pair itself is zero, not merely the number it decodes
  // to.
  s.Dispose();
  EXPECT_EQ(s.offset, 0);
  EXPECT_EQ(s.value, 0);
  EXPECT_EQ(s.GetValue(), 0);
  EXPECT_EQ(s.ToString(), "0");
  EXPECT_EQ(SafeInt().GetValue(), 0);
}

TEST(SafeInt, ArithmeticWrapsAtThirtyTwoBits) {
  // The operands carry separate offsets, yet the sum must follow the plain values: 0x7FFFFFFF + 1
  // gives 0x80000000, which is kMin.
  EXPECT_EQ((SafeInt(kMax) + SafeInt(1)).GetValue(), kMin);
  EXPECT_EQ((SafeInt(kMin) + SafeInt(-1)).GetValue(), kMax);
  EXPECT_EQ((SafeInt(150) + SafeInt(50)).GetValue(), 200);
  EXPECT_EQ((SafeInt(-500) + SafeInt(200)).GetValue(), -300);

  SafeInt up(kMax);
  EXPECT_EQ((++up).GetValue(), kMin);
  SafeInt down(kMin);
  EXPECT_EQ((--down).GetValue(), kMax);

  SafeInt counter(199);
  // Postfix returns the old number and leaves the new one behind, so `before` must stay 199 while
  // `counter` reads 200.
  const SafeInt before = counter++;
  EXPECT_EQ(before.GetValue(), 199);
  EXPECT_EQ(counter.GetValue(), 200);
  const SafeInt beforeDown = counter--;
  EXPECT_EQ(beforeDown.GetValue(), 200);
  EXPECT_EQ(counter.GetValue(), 199);
}

}  // namespace
}  // namespace game
