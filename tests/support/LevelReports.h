#pragma once
// Records the level reports (wrong, completed, with their positions) raised while it lives.
#include <string>
#include <vector>

#include "core/LevelEvents.h"
#include "engine/base/Math.h"

namespace testing_support {

class LevelReports {
 public:
  struct Report {
    bool completed;
    engine::Vec3 at;
  };
  std::vector<Report> list;

  LevelReports() {
    game::LevelEvents::OnAnswerWrong.Add(this, [this](engine::Vec3 at) { list.push_back({false, at}); });
    game::LevelEvents::OnCompletedLevel.Add(this, [this](engine::Vec3 at) { list.push_back({true, at}); });
  }
  ~LevelReports() {
    game::LevelEvents::OnAnswerWrong.Remove(this);
    game::LevelEvents::OnCompletedLevel.Remove(this);
  }
  int completed() const { return Count(true); }
  int wrong() const { return Count(false); }
  // The reports since the last call, in order, as text: "C" (completed) or "W" (wrong), each followed
  // by "@0" when it was shown at the origin and a blank ("W C@0 ").
  std::string Take() {
    std::string out;
    for (auto& r : list) out += std::string(r.completed ? "C" : "W") + (r.at == engine::Vec3{} ? "@0 " : " ");
    list.clear();
    return out;
  }

 private:
  int Count(bool completed) const {
    int n = 0;
    for (auto& r : list) n += r.completed == completed;
    return n;
  }
};

}  // namespace testing_support
