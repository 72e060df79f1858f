#pragma once
// Easing curves for tweens: the classic Penner set that the game uses.

namespace eng {

enum class Ease { Linear, OutQuad, OutElastic, InElastic, OutBounce };

// The easing a tween gets when it names none.
constexpr Ease kDefaultEase = Ease::OutQuad;

float evaluate(Ease ease, float t);  // t in 0..1
const char* easeName(Ease ease);

}  // namespace eng
