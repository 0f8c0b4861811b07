/*
 * Sends each log line to one place under one lock: the installed sink if there is one, else
 * standard error, filtered by the minimum level.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine::log {
namespace {
std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
Sink& CurrentSink() {
  static Sink s;
  return s;
}
Level& MinLevel() {
  static Level l = Level::Info;
  return l;
}
}  // namespace

const char* LevelName(Level level) {
  switch (level) {
    case Level::Info:
      return "INFO";
    case Level::Warning:
      return "WARNING";
    case Level::Error:
      return "ERROR";
  }
  return "?";
}

Sink SetSink(Sink sink) {
  std::lock_guard lock(Mutex());
  return std::exchange(CurrentSink(), std::move(sink));
}

void SetMinLevel(Level level) {
  std::lock_guard lock(Mutex());
  MinLevel() = level;
}

void Write(Level level, const std::string& line) {
  // Held while the sink runs, so a sink must not log or replace itself: the mutex is not
  // recursive.
  std::lock_guard lock(Mutex());
  if (CurrentSink()) {
    CurrentSink()(level, line);
    return;
  }
  // Only standard error is filtered; a sink has already had every line.
  if (level < MinLevel()) return;
  std::fprintf(stderr, "%s: %s\n", LevelName(level), line.c_str());
}

}  // namespace engine::log
