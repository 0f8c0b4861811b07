/*
 * Drives an engine by hand, one fixed-length frame at a time. Every stepping method ends in Step,
 * which feeds the script's due input before running the frame, so that frame already sees it.
 * Durations are measured in unscaled time.
 */
#include "engine/platform/HeadlessRunner.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"

namespace engine {

HeadlessRunner::HeadlessRunner(uint32_t seed, float frameTime)
    : engine_(std::make_unique<Engine>(EngineConfig{seed, frameTime, true})), frameTime_(frameTime) {}

HeadlessRunner::~HeadlessRunner() = default;

InMemoryPreferenceStore& HeadlessRunner::prefs() {
  // The cast is unchecked, so it relies on the engine having been built with an in-memory store.
  return static_cast<InMemoryPreferenceStore&>(engine_->prefs());
}
HeadlessPlatform& HeadlessRunner::platform() { return static_cast<HeadlessPlatform&>(engine_->platform()); }

void HeadlessRunner::LoadScene(const std::string& name) {
  engine_->scenes.LoadScene(name);
  Step(1);
}

void HeadlessRunner::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The frame about to run ends at unscaledTime + frameTime (cut as the engine cuts it); feed what
    // is due by then.
    script.Feed(Time().unscaledTime + std::min(frameTime_, Time().maximumDeltaTime) - scriptStart_, Input());
    engine_->Frame(frameTime_);
  }
}

void HeadlessRunner::StepSeconds(float seconds) {
  // Rounds to the nearest frame: at 1/60 s, 0.04 s is 2.4 frames and runs 2; Step still gets at
  // least 1.
  int frames = static_cast<int>(seconds / frameTime_ + 0.5f);
  Step(std::max(frames, 1));
}

bool HeadlessRunner::StepUntil(const std::function<bool()>& done, float maxSeconds) {
  float end = Time().unscaledTime + maxSeconds;
  while (Time().unscaledTime < end) {
    if (done()) return true;
    Step(1);
  }
  // The last step may have met the condition just as time ran out.
  return done();
}

}  // namespace engine
