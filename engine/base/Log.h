#pragma once
// The engine's debug log: tagged lines at info, warning and error level, on standard error by
// default. Tests install a sink to capture them.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };
const char* LevelName(Level level);

using Sink = std::function<void(Level, const std::string& line)>;
// Replaces the output (null restores standard error). Returns the previous sink.
Sink SetSink(Sink sink);
void Write(Level level, const std::string& line);
// Lines below this level are dropped (the screenshot and autoplay tools keep the console quiet).
void SetMinLevel(Level level);

template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warning(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

}  // namespace engine::log
