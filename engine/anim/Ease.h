#pragma once
// Easing curves: progress p in 0 … 1 to eased progress (0 at 0, 1 at 1; Back and Elastic overshoot).
namespace engine {

enum class Ease {
  Linear,
  Smooth,      // 3p² − 2p³
  Decelerate,  // 1 − (1 − p)²
  Accelerate,  // p²
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  OutBack,
  OutElastic,
  InBounce,
  OutBounce,
};

float Evaluate(Ease ease, float p);

}  // namespace engine
