#pragma once
// Records the level reports (completed or wrong, with where they were shown) raised while it lives.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/LevelEvents.h"
#include "engine/base/Math.h"

namespace testing_support {

class ReportLog {
 public:
  struct Report {
    bool completed;
    engine::Vec3 at;
  };
  std::vector<Report> list;

  ReportLog() {
    game::LevelEvents::OnAnswerWrong.Add(this, [this](engine::Vec3 at) { list.push_back({false, at}); });
    game::LevelEvents::OnCompletedLevel.Add(this, [this](engine::Vec3 at) { list.push_back({true, at}); });
  }
  ~ReportLog() {
    game::LevelEvents::OnAnswerWrong.Remove(this);
    game::LevelEvents::OnCompletedLevel.Remove(this);
  }
  ReportLog(const ReportLog&) = delete;
  ReportLog& operator=(const ReportLog&) = delete;

  int completed() const { return Count(true); }
  int wrong() const { return Count(false); }
  // How Take writes a report's place.
  static std::string Where(engine::Vec3 at) {
    return at == engine::Vec3{} ? std::string("@0") : fmt::format("@{:.1f},{:.1f}", at.x, at.y);
  }
  // The reports since the last call, in order, one word each: "C" (completed) or "W" (wrong), followed
  // by "@0" when shown at the origin and "@x,y" otherwise ("W@1.0,-0.5 C@0").
  std::string Take() {
    std::string out;
    for (auto& r : list) {
      if (!out.empty()) out += ' ';
      out += r.completed ? 'C' : 'W';
      out += Where(r.at);
    }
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
