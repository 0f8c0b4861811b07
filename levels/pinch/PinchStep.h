#pragma once
// The two-finger step shared by the pinch scripts: on a frame with exactly two touches on the screen,
// the relative movement of the fingers times `speed` is added to `scale` when they open and taken
// from it when they close. `scale` is never clamped here; the scripts clamp what they show.
namespace game::pinch {

// Returns whether this frame was a pinch frame (exactly two touches); `difference` gets the size of
// the step, |d0 − d1| × speed, and `scale` moves by it (unchanged when the distance stayed the same).
bool Step(float speed, float& scale, float& difference);

// Shows "Scale = " + v alone on the on-screen debug log: the unclamped value, for tuning on a phone.
void ShowScale(float v);

}  // namespace game::pinch
