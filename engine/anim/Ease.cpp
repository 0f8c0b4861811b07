/*
 * Turns linear progress into eased progress with one closed formula per curve, and registers the
 * names by which content picks a curve. Nothing is stored between calls.
 */
#include "engine/anim/Ease.h"

#include <cmath>

#include "engine/content/Registry.h"

namespace engine {

namespace {

// Four parabolas of one steepness, each shifted along p and raised. As n = d², the first reaches
// exactly 1 at p = 1/d. At p = 0.5 the second applies: p becomes about -0.0455, giving 0.0156 +
// 0.75 = 0.7656.
float BounceOut(float p) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (p < 1 / d) return n * p * p;
  if (p < 2 / d) {
    p -= 1.5f / d;
    return n * p * p + 0.75f;
  }
  if (p < 2.5f / d) {
    p -= 2.25f / d;
    return n * p * p + 0.9375f;
  }
  p -= 2.625f / d;
  return n * p * p + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float p) {
  // Both ends are exact whatever the curve: OutElastic's formula alone would give about 1.0005 at
  // p = 1. Progress outside 0 … 1 is held at the nearer end.
  if (p <= 0) return 0;
  if (p >= 1) return 1;
  constexpr float pi = math::kPi;
  switch (ease) {
    case Ease::Linear:
      return p;
    case Ease::Smooth:
      return p * p * (3 - 2 * p);
    case Ease::Decelerate:
      return 1 - (1 - p) * (1 - p);
    case Ease::Accelerate:
      return p * p;
    case Ease::InOutQuad:
      return p < 0.5f ? 2 * p * p : 1 - 2 * (1 - p) * (1 - p);
    case Ease::InCubic:
      return p * p * p;
    case Ease::OutCubic: {
      float q = 1 - p;
      return 1 - q * q * q;
    }
    case Ease::InOutCubic: {
      float q = 1 - p;
      return p < 0.5f ? 4 * p * p * p : 1 - 4 * q * q * q;
    }
    case Ease::InSine:
      return 1 - std::cos(p * pi / 2);
    case Ease::OutSine:
      return std::sin(p * pi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(pi * p)) / 2;
    case Ease::OutBack: {
      // c1 sets the overshoot: the curve peaks at about 1.1 near p = 0.58, then settles back to 1.
      constexpr float c1 = 1.70158f, c3 = c1 + 1;
      float q = p - 1;
      return 1 + c3 * q * q * q + c1 * q * q;
    }
    case Ease::OutElastic:
      return std::pow(2.f, -10 * p) * std::sin((p * 10 - 0.75f) * (2 * pi / 3)) + 1;
    case Ease::InBounce:
      // OutBounce played backwards and upside down: p = 0.5 gives 1 - 0.7656 = 0.2344.
      return 1 - BounceOut(1 - p);
    case Ease::OutBounce:
      return BounceOut(p);
  }
  return p;
}

MF_REGISTER_ENUM(Ease, {{"Linear", Ease::Linear},
                        {"Smooth", Ease::Smooth},
                        {"Decelerate", Ease::Decelerate},
                        {"Accelerate", Ease::Accelerate},
                        {"InOutQuad", Ease::InOutQuad},
                        {"InCubic", Ease::InCubic},
                        {"OutCubic", Ease::OutCubic},
                        {"InOutCubic", Ease::InOutCubic},
                        {"InSine", Ease::InSine},
                        {"OutSine", Ease::OutSine},
                        {"InOutSine", Ease::InOutSine},
                        {"OutBack", Ease::OutBack},
                        {"OutElastic", Ease::OutElastic},
                        {"InBounce", Ease::InBounce},
                        {"OutBounce", Ease::OutBounce}});

}  // namespace engine
