#pragma once
// Records the level reports raised while it lives: "C" (completed) and "W" (wrong), each followed by
// "@0" when shown at the origin and "@x,y" otherwise, one report per word.
#include <fmt/format.h>

#include <string>
#include <utility>

#include "core/LevelEvents.h"

namespace testing_support {

struct ReportLog {
  std::string list;
  ReportLog() {
    game::LevelEvents::OnAnswerWrong.Add(this, [this](engine::Vec3 at) { Note("W", at); });
    game::LevelEvents::OnCompletedLevel.Add(this, [this](engine::Vec3 at) { Note("C", at); });
  }
  ~ReportLog() {
    game::LevelEvents::OnAnswerWrong.Remove(this);
    game::LevelEvents::OnCompletedLevel.Remove(this);
  }
  ReportLog(const ReportLog&) = delete;
  ReportLog& operator=(const ReportLog&) = delete;

  void Note(const char* kind, engine::Vec3 at) {
    if (!list.empty()) list += ' ';
    list += kind;
    list += at == engine::Vec3{} ? std::string("@0") : fmt::format("@{:.1f},{:.1f}", at.x, at.y);
  }
  std::string Take() { return std::exchange(list, {}); }
};

}  // namespace testing_support
