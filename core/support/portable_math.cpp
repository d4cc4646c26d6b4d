#include "core/support/portable_math.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace brisvale {

// The sine is the classic fdlibm one (Sun's freely distributable libm):
// minimax polynomials on [-pi/4, pi/4] after a reduction by pi/2, three-step
// Cody-Waite for moderate arguments and Payne-Hanek for huge ones, accurate
// to within one unit in the last place. Written with + - * / and exact
// operations only, it rounds the same wherever IEEE doubles do.

namespace {

int32_t exponentBits(double x) {
  return static_cast<int32_t>((std::bit_cast<uint64_t>(x) >> 52) & 0x7ff);
}

// sin(x + y) for |x| <= pi/4, y the tail of x (0 when x is exact).
double kernelSin(double x, double y) {
  constexpr double s1 = -0x1.5555555555549p-3;
  constexpr double s2 = 0x1.111111110f8a6p-7;
  constexpr double s3 = -0x1.a01a019c161d5p-13;
  constexpr double s4 = 0x1.71de357b1fe7dp-19;
  constexpr double s5 = -0x1.ae5e68a2b9cebp-26;
  constexpr double s6 = 0x1.5d93a5acfd57cp-33;
  const double z = x * x;
  const double v = z * x;
  const double r = s2 + z * (s3 + z * (s4 + z * (s5 + z * s6)));
  if (y == 0) return x + v * (s1 + z * r);
  return x - ((z * (0.5 * y - v * r) - y) - v * s1);
}

// cos(x + y) for |x| <= pi/4, y the tail of x.
double kernelCos(double x, double y) {
  constexpr double c1 = 0x1.555555555554cp-5;
  constexpr double c2 = -0x1.6c16c16c15177p-10;
  constexpr double c3 = 0x1.a01a019cb159p-16;
  constexpr double c4 = -0x1.27e4f809c52adp-22;
  constexpr double c5 = 0x1.1ee9ebdb4b1c4p-29;
  constexpr double c6 = -0x1.8fae9be8838d4p-37;
  const double z = x * x;
  const double w = z * z;
  const double r = z * (c1 + z * (c2 + z * c3)) + w * w * (c4 + z * (c5 + z * c6));
  const double hz = 0.5 * z;
  const double u = 1.0 - hz;
  return u + (((1.0 - u) - hz) + (z * r - x * y));
}

// A reduced argument: x - quadrant * pi/2 = head + tail, |head| <= pi/4 or
// about, quadrant taken mod 4.
struct Reduced {
  int32_t quadrant = 0;
  double head = 0;
  double tail = 0;
};

// For 0 <= x < 2^20: n * halfPi1 is exact while n has at most 20 bits.
Reduced reduceModerate(double x) {
  constexpr double invHalfPi = 0x1.45f306dc9c883p-1;
  constexpr double halfPi1 = 0x1.921fb544p+0;
  constexpr double halfPi1Tail = 0x1.0b4611a626331p-34;
  constexpr double halfPi2 = 0x1.0b4611a6p-34;
  constexpr double halfPi2Tail = 0x1.3198a2e037073p-69;
  constexpr double halfPi3 = 0x1.3198a2ep-69;
  constexpr double halfPi3Tail = 0x1.b839a252049c1p-104;
  constexpr double roundingShift = 0x1.8p52;

  double n = x * invHalfPi + roundingShift;
  n -= roundingShift;
  double r = x - n * halfPi1;
  double w = n * halfPi1Tail;
  double head = r - w;
  // Near a multiple of pi/2 a step cancels: take more bits of pi/2.
  const int32_t e = exponentBits(x);
  if (e - exponentBits(head) > 16) {
    double t = r;
    w = n * halfPi2;
    r = t - w;
    w = n * halfPi2Tail - ((t - r) - w);
    head = r - w;
    if (e - exponentBits(head) > 49) {
      t = r;
      w = n * halfPi3;
      r = t - w;
      w = n * halfPi3Tail - ((t - r) - w);
      head = r - w;
    }
  }
  return {static_cast<int32_t>(n), head, (r - head) - w};
}

// The bits of 2/pi after the point, 32 a word: enough for the largest double.
constexpr std::array<uint32_t, 40> twoOverPi = {
    0xa2f9836e, 0x4e441529, 0xfc2757d1, 0xf534ddc0, 0xdb629599, 0x3c439041, 0xfe5163ab, 0xdebbc561,
    0xb7246e3a, 0x424dd2e0, 0x06492eea, 0x09d1921c, 0xfe1deb1c, 0xb129a73e, 0xe88235f5, 0x2ebb4484,
    0xe99c7026, 0xb45f7e41, 0x3991d639, 0x835339f4, 0x9c845f8b, 0xbdf9283b, 0x1ff897ff, 0xde05980f,
    0xef2f118b, 0x5a0a6d1f, 0x6d367ecf, 0x27cb09b7, 0x4f463f66, 0x9e5fea2d, 0x7527bac7, 0xebe5f17b,
    0x3d0739f7, 0x8a5292ea, 0x6bfb5fb1, 0x1f8d5d08, 0x56033046, 0xfc7b6bab, 0xf0cfbc20, 0x9af4361d};

// A product of the mantissa and seven words of 2/pi, 32 bits a limb, lowest
// first.
using Limbs = std::array<uint32_t, 9>;

bool bitOf(const Limbs& s, int32_t i) { return (s[static_cast<size_t>(i / 32)] >> (i % 32)) & 1; }

// The bits [low, low + count) of s as an integer, count <= 53.
uint64_t bitsOf(const Limbs& s, int32_t low, int32_t count) {
  uint64_t v = 0;
  for (int32_t i = low + count - 1; i >= low; --i) v = v << 1 | (i >= 0 && bitOf(s, i) ? 1 : 0);
  return v;
}

// a * b as head + exact tail, by Dekker's splitting.
void exactProduct(double a, double b, double& head, double& tail) {
  constexpr double splitter = 0x1p27 + 1;
  const auto split = [](double v, double& high, double& low) {
    const double c = splitter * v;
    high = c - (c - v);
    low = v - high;
  };
  double ah, al, bh, bl;
  split(a, ah, al);
  split(b, bh, bl);
  head = a * b;
  tail = ((ah * bh - head) + ah * bl + al * bh) + al * bl;
}

// For x >= 2^20, finite: x * 2/pi in exact integer arithmetic, keeping only
// the words of 2/pi that reach the quadrant and the fraction.
Reduced reduceHuge(double x) {
  const uint64_t bits = std::bit_cast<uint64_t>(x);
  const uint64_t mantissa = (bits & ((uint64_t{1} << 52) - 1)) | uint64_t{1} << 52;
  const int32_t e = exponentBits(x) - 1075;  // x = mantissa * 2^e, e >= -32
  // Words before first carry weights of 4 and more: they drop out mod 4.
  const int32_t first = e - 2 >= 0 ? (e - 2) / 32 : 0;

  std::array<uint64_t, 10> sums{};
  const uint64_t mantissaLow = mantissa & 0xffffffff;
  const uint64_t mantissaHigh = mantissa >> 32;
  for (size_t k = 0; k < 7; ++k) {
    const uint64_t word = twoOverPi[static_cast<size_t>(first) + k];
    const size_t at = 6 - k;
    const uint64_t low = mantissaLow * word;
    const uint64_t high = mantissaHigh * word;
    sums[at] += low & 0xffffffff;
    sums[at + 1] += (low >> 32) + (high & 0xffffffff);
    sums[at + 2] += high >> 32;
  }
  Limbs s{};
  uint64_t carry = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const uint64_t v = sums[i] + carry;
    s[i] = static_cast<uint32_t>(v);
    carry = v >> 32;
  }

  // s / 2^point = x * 2/pi mod 4, less than 2^-137 off in the fraction.
  const int32_t point = 32 * (first + 7) - e;
  int32_t quadrant = (bitOf(s, point + 1) ? 2 : 0) + (bitOf(s, point) ? 1 : 0);
  Limbs fraction = s;
  for (int32_t i = point; i < 32 * static_cast<int32_t>(s.size()); ++i)
    fraction[static_cast<size_t>(i / 32)] &= ~(uint32_t{1} << (i % 32));
  double sign = 1;
  if (bitOf(fraction, point - 1)) {  // a half or more: round up, 1 - fraction
    quadrant += 1;
    sign = -1;
    uint64_t borrow = 1;
    for (uint32_t& limb : fraction) {
      const uint64_t v = uint64_t{static_cast<uint32_t>(~limb)} + borrow;
      limb = static_cast<uint32_t>(v);
      borrow = v >> 32;
    }
    for (int32_t i = point; i < 32 * static_cast<int32_t>(s.size()); ++i)
      fraction[static_cast<size_t>(i / 32)] &= ~(uint32_t{1} << (i % 32));
  }
  int32_t top = point - 1;
  while (top >= 0 && !bitOf(fraction, top)) --top;
  if (top < 0) return {quadrant, 0, 0};
  // No double lies closer to a multiple of pi/2 than 2^-62 of it, so the top
  // bit is far above the inexact low bits and 106 bits are all there.
  const double high =
      std::ldexp(static_cast<double>(bitsOf(fraction, top - 52, 53)), top - 52 - point);
  const double low =
      std::ldexp(static_cast<double>(bitsOf(fraction, top - 105, 53)), top - 105 - point);
  const double f = high + low;
  const double fTail = low - (f - high);

  constexpr double halfPi = 0x1.921fb54442d18p+0;
  constexpr double halfPiTail = 0x1.1a62633145c07p-54;
  double product = 0;
  double productTail = 0;
  exactProduct(f, halfPi, product, productTail);
  productTail += f * halfPiTail + fTail * halfPi;
  const double head = product + productTail;
  const double tail = productTail - (head - product);
  return {quadrant, sign * head, sign * tail};
}

}  // namespace

double sinOf(double x) {
  constexpr double quarterPi = 0x1.921fb54442d18p-1;
  const double a = std::abs(x);
  if (!(a <= 0x1.fffffffffffffp1023)) return x - x;  // NaN for infinities and NaN
  if (a < 0x1p-27) return x;
  if (a <= quarterPi) return kernelSin(x, 0);
  // sin is odd: reduce |x| and give the result x's sign.
  const Reduced r = a < 0x1p20 ? reduceModerate(a) : reduceHuge(a);
  double y = 0;
  switch (r.quadrant & 3) {
    case 0:
      y = kernelSin(r.head, r.tail);
      break;
    case 1:
      y = kernelCos(r.head, r.tail);
      break;
    case 2:
      y = -kernelSin(r.head, r.tail);
      break;
    default:
      y = -kernelCos(r.head, r.tail);
      break;
  }
  return x < 0 ? -y : y;
}

}  // namespace brisvale
