#pragma once
// Sine, cosine and arc tangent from additions, multiplications and divisions alone. The system's
// maths library differs from one platform to another in the last bit of these functions, and a
// last bit is enough to round a pixel the other way; these give the same float on every machine
// that rounds basic float arithmetic the standard way (the desktop and the browser alike), so a
// picture drawn with them has the same bytes everywhere. Angles are in turns (1 = 360 degrees).
namespace art::steady {

inline constexpr float kPi = 3.14159265f;

float sinTurns(float turns);
float cosTurns(float turns);
// The angle of (x, y) in turns, in (-0.5, 0.5]; 0 for the origin.
float angleTurns(float y, float x);

}  // namespace art::steady
