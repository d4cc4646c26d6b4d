#include "core/support/portable_math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/support/split_mix.h"

namespace brisvale {
namespace {

// Doubles in order as integers: the distance between two is their gap in
// units in the last place.
int64_t ordered(double x) {
  const auto bits = std::bit_cast<int64_t>(x);
  return bits < 0 ? std::numeric_limits<int64_t>::min() - bits : bits;
}

int64_t ulpsApart(double a, double b) {
  const int64_t d = ordered(a) - ordered(b);
  return d < 0 ? -d : d;
}

// sin correctly rounded (from a 3000-bit evaluation) where the reduction is
// hardest: next to multiples of pi, at the edges of each reduction method and
// for the largest doubles.
TEST(PortableSine, MatchesTheCorrectlyRoundedSine) {
  struct Case {
    double x;
    double sine;
  };
  const Case cases[] = {
      {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53},  // pi
      {0x1.921fb54442d18p+0, 0x1p+0},                 // pi/2
      {0x1.921fb54442d18p-1, 0x1.6a09e667f3bccp-1},   // pi/4, the kernel's edge
      {0x1.921fb54442d19p-1, 0x1.6a09e667f3bcdp-1},   // just past it
      {0x1.63p+8, -0x1.f9bd0307d1de3p-16},            // 355, near 113 pi
      {0x1.9639p+16, -0x1.40efdf1eb8de7p-16},         // 103993, near 33102 pi
      {0x1.01c20318ff084p+13, -0x1.ffffffffffb3dp-1},
      {0x1.e8481p+19, 0x1.22b9252dc614dp-3},  // 1000000.5
      {0x1p+20, 0x1.526ccb2fc8656p-2},        // the first huge argument
      {0x1.8p+20, 0x1.efa20e26f443fp-2},
      {0x1.d4ec654p+27, 0x1.a46e24faa7183p-28},  // 245850922, near 78256779 pi
      {0x1.d6f3454p+26, 0x1.faf0521c8dc5cp-1},
      {0x1.6fa37476p+32, 0x1.4944e9928ecf3p-33},
      {0x1.39b821694p+34, 0x1.ed88617fd708bp-40},
      {0x1.be727995d90d3p+54, -0x1.8037cece8fff0p-2},
      {0x1p+60, -0x1.a94adab06665cp-1},
      {0x1.0f0cf064dd592p+73, -0x1.b453ab76bf397p-1},  // 1e22
      {-0x1.0f0cf064dd592p+73, 0x1.b453ab76bf397p-1},
      {0x1.6ac5b262ca1ffp+849, 0x1p+0},                  // the double nearest a multiple of pi/2
      {0x1.6ac5b262ca1ffp+850, -0x1.14ae72e6ba22fp-60},  // twice it, near a multiple of pi
      {0x1.7e43c8800759cp+996, -0x1.a2c16b010e385p-1},   // 1e300
      {0x1p+1023, 0x1.205248cbdb76p-1},
      {0x1.fffffffffffffp+1023, 0x1.452fc98b34e97p-8},  // the largest double
      {0x1p-27, 0x1p-27},
      {0x0.0000000000001p-1022, 0x0.0000000000001p-1022},
  };
  for (const Case& c : cases) EXPECT_LE(ulpsApart(sinOf(c.x), c.sine), 1) << std::hexfloat << c.x;
}

TEST(PortableSine, KeepsSignedZeroAndRefusesWhatIsNotFinite) {
  EXPECT_TRUE(std::signbit(sinOf(-0.0)));
  EXPECT_EQ(sinOf(0.0), 0.0);
  EXPECT_FALSE(std::signbit(sinOf(0.0)));
  for (const double x :
       {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()})
    EXPECT_TRUE(std::isnan(sinOf(x))) << x;
}

// Against the C library: the tufts' arguments (3, 4 and 5 times an age of up
// to 150 s) densely, then magnitudes spread from 2^-30 to 2^1000. Only
// glibc's sine is a fair reference: the Windows C library's is more than a
// unit off from 16 on (thousands of units at 256) and far off past 2^55.
TEST(PortableSine, AgreesWithTheCLibraryToOneUnit) {
#ifdef _WIN32
  GTEST_SKIP() << "the Windows C library's sine is not accurate enough to compare with";
#endif
  std::vector<double> xs;
  for (int i = 0; i <= 150'000; ++i) {
    const double age = i * 0.001;
    xs.insert(xs.end(), {3 * age, 4 * age, 5 * age, -5 * age});
  }
  uint64_t state = 20261231;
  const auto draw = [&state] { return splitMix64(state++); };
  for (int i = 0; i < 100'000; ++i) {
    const double fraction = static_cast<double>(draw() >> 11) * 0x1p-53;
    const double x = std::ldexp(1 + fraction, static_cast<int>(draw() % 1031) - 30);
    xs.push_back(draw() & 1 ? x : -x);
  }
  int64_t worst = 0;
  double worstAt = 0;
  for (const double x : xs) {
    const int64_t d = ulpsApart(sinOf(x), std::sin(x));
    if (d > worst) {
      worst = d;
      worstAt = x;
    }
  }
  EXPECT_LE(worst, 1) << "at " << std::hexfloat << worstAt;
}

}  // namespace
}  // namespace brisvale
