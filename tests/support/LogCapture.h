#pragma once
// Captures the engine log for the life of the object.
#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace testing_support {

class LogCapture {
 public:
  LogCapture() {
    previous_ = engine::log::SetSink([this](engine::log::Level l, const std::string& line) {
      lines.push_back({l, line});
    });
  }
  ~LogCapture() { engine::log::SetSink(previous_); }

  bool Contains(const std::string& part) const {
    for (auto& [l, s] : lines)
      if (s.find(part) != std::string::npos) return true;
    return false;
  }
  int Count(engine::log::Level level) const {
    int n = 0;
    for (auto& [l, s] : lines) n += l == level;
    return n;
  }
  std::string All() const {
    std::string out;
    for (auto& [l, s] : lines) out += s + "\n";
    return out;
  }

  std::vector<std::pair<engine::log::Level, std::string>> lines;

 private:
  engine::log::Sink previous_;
};

}  // namespace testing_support
