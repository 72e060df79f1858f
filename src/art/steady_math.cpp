#include "art/steady_math.h"

namespace art::steady {

namespace {

// Both on |a| <= pi/4 radians, where these series are within 2e-9 of the true values.
float sinSeries(float a) {
  const float a2 = a * a;
  return a * (1 - a2 / 6 * (1 - a2 / 20 * (1 - a2 / 42 * (1 - a2 / 72))));
}
float cosSeries(float a) {
  const float a2 = a * a;
  return 1 - a2 / 2 * (1 - a2 / 12 * (1 - a2 / 30 * (1 - a2 / 56 * (1 - a2 / 90))));
}

// Splits `turns` into a whole quarter (0..3) and the rest, as radians in [-pi/4, pi/4].
int quarter(float turns, float& rest) {
  const float u = turns * 4;
  float q = static_cast<float>(static_cast<long long>(u));
  if (q > u) q -= 1;  // towards minus infinity
  float f = u - q;
  if (f > 0.5f) {
    f -= 1;
    q += 1;
  }
  rest = f * (kPi / 2);
  const long long n = static_cast<long long>(q) % 4;
  return static_cast<int>(n < 0 ? n + 4 : n);
}

// atan of t in [0, 1] in radians: folded onto |t| <= tan(pi/8) around pi/4, then a series.
float atanUnit(float t) {
  float base = 0;
  if (t > 0.41421356f) {
    t = (t - 1) / (t + 1);
    base = kPi / 4;
  }
  const float t2 = t * t;
  float s = 1.0f / 17;
  for (int k = 15; k >= 1; k -= 2) s = 1.0f / static_cast<float>(k) - t2 * s;
  return base + t * s;
}

}  // namespace

float sinTurns(float turns) {
  float a;
  switch (quarter(turns, a)) {
    case 0: return sinSeries(a);
    case 1: return cosSeries(a);
    case 2: return -sinSeries(a);
    default: return -cosSeries(a);
  }
}

float cosTurns(float turns) {
  float a;
  switch (quarter(turns, a)) {
    case 0: return cosSeries(a);
    case 1: return -sinSeries(a);
    case 2: return -cosSeries(a);
    default: return sinSeries(a);
  }
}

float angleTurns(float y, float x) {
  const float ax = x < 0 ? -x : x, ay = y < 0 ? -y : y;
  if (ax == 0 && ay == 0) return 0;
  float a = ay <= ax ? atanUnit(ay / ax) : kPi / 2 - atanUnit(ax / ay);
  if (x < 0) a = kPi - a;
  if (y < 0) a = -a;
  return a / (2 * kPi);
}

}  // namespace art::steady
