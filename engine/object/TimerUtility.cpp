/*
 * Keeps delayed and repeating calls in one list and runs the due ones from Step. Once and Repeat
 * append entries, while Stop just marks them, so entries keep their places while Step is running
 * callbacks. Marked entries are removed at the end of the step.
 */
#include "engine/object/TimerUtility.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace engine {

void TimerUtility::Once(Component* owner, float seconds, std::function<void()> fn, std::string name) {
  calls_.push_back({owner, owner != nullptr, Time().time + std::max(0.f, seconds), 0, std::move(name),
                    std::move(fn), ++seq_, false});
}

void TimerUtility::Repeat(Component* owner, float period, std::function<void()> fn, std::string name) {
  // A period of 0 marks a one-time call, so a repeating one must stay above it.
  period = std::max(period, 1e-4f);
  calls_.push_back(
      {owner, owner != nullptr, Time().time + period, period, std::move(name), std::move(fn), ++seq_, false});
}

void TimerUtility::Stop(const std::string& name) {
  if (name.empty()) return;  // unnamed calls cannot be stopped by name
  for (auto& c : calls_)
    if (c.name == name) c.stopped = true;
}

void TimerUtility::Stop(const Component* owner, std::string_view name) {
  if (name.empty()) return;
  for (auto& c : calls_)
    if (c.owned && c.owner == owner && c.name == name) c.stopped = true;
}

bool TimerUtility::Has(const std::string& name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return !c.stopped && c.name == name; });
}

void TimerUtility::Step(float now) {
  now_ = now;
  // Collect the due calls first: a call may add or stop others.
  std::vector<size_t> due;
  for (size_t i = 0; i < calls_.size(); ++i)
    if (!calls_[i].stopped && calls_[i].due <= now) due.push_back(i);
  std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due : calls_[a].seq < calls_[b].seq;
  });
  // Sequence numbers survive changes to the list: a callback may append calls, or clear them all,
  // in which case the lookup finds nothing.
  std::vector<long> seqs;
  for (size_t i : due) seqs.push_back(calls_[i].seq);
  for (long seq : seqs) {
    auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.seq == seq; });
    if (it == calls_.end() || it->stopped) continue;
    // An empty Ref and one whose target has gone both read as null; `owned` tells them apart.
    if (it->owned) {
      Component* o = it->owner.get();
      if (!o || o->destroyPending()) {
        it->stopped = true;
        continue;
      }
    }
    auto fn = it->fn;  // the vector may grow while it runs
    // Rescheduled from the due time, not from `now`, so the rhythm does not drift. With due 1.0
    // and period 0.5, a step at 1.6 runs the call once and leaves it due at 1.5, for the next
    // step.
    if (it->period > 0)
      it->due += it->period;
    else
      it->stopped = true;
    fn();
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.stopped; }),
               calls_.end());
}

}  // namespace engine
