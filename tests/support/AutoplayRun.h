#pragma once
// Runs the game's `--autoplay --headless` in this process and returns what it printed; `store`, when
// given, is the preference store the game runs on (by default a fresh in-memory one).
#include <cstdio>
#include <memory>
#include <string>

#include "app/Autoplay.h"

namespace testing_support {

inline std::string PrintedByAutoplay(int& exitCode, std::unique_ptr<engine::PreferenceStore> store = nullptr) {
  std::FILE* out = std::tmpfile();
  if (!out) return "(no temporary file for the output)";
  exitCode = game::autoplay::RunAutoplayHeadless(out, std::move(store));
  std::rewind(out);
  std::string printed;
  char buf[512];
  while (std::fgets(buf, sizeof buf, out)) printed += buf;
  std::fclose(out);
  return printed;
}

}  // namespace testing_support
