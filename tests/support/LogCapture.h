#pragma once
// Captures the engine log for the life of the object.
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace testing_support {

class LogCapture {
 public:
  LogCapture() {
    previous_ = engine::log::SetSink([this](engine::log::Level l, const std::string& line) {
      lines.push_back({l, line});
    });
  }
  ~LogCapture() { engine::log::SetSink(previous_); }

  // Some line holds `part`.
  bool Contains(const std::string& part) const {
    for (auto& [l, s] : lines)
      if (s.find(part) != std::string::npos) return true;
    return false;
  }
  // Some line is exactly `line`.
  bool Has(const std::string& line) const { return Count(line) > 0; }
  // Lines that are exactly `line`.
  int Count(const std::string& line) const {
    int n = 0;
    for (auto& [l, s] : lines) n += s == line;
    return n;
  }
  // Lines of this level.
  int Count(engine::log::Level level) const {
    int n = 0;
    for (auto& [l, s] : lines) n += l == level;
    return n;
  }
  // Lines of this level that hold `part`.
  int CountContaining(const std::string& part, engine::log::Level level) const {
    int n = 0;
    for (auto& [l, s] : lines) n += l == level && s.find(part) != std::string::npos;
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
