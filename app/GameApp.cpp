#include "app/GameApp.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/Autoplay.h"
#include "app/ContentCheck.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"

namespace game {

namespace {

const char* kUsage =
    "usage: mindfold2 [options]\n"
    "  --check-content      check every scene and prefab under content/ and exit\n"
    "  --autoplay           play every level's scripted solution, one line per level; exit 0 when all are solved\n"
    "  --headless           with --autoplay: without a window\n"
    "  --help               show this text\n";

int CheckContent() {
  engine::Engine engine(engine::EngineConfig{1, 1.f / 60.f, true});
  std::vector<engine::ContentError> errors;
  int files = CheckAllContent(errors);
  for (auto& e : errors) std::printf("%s\n", e.ToString().c_str());
  std::printf("checked %d content files: %zu problem%s\n", files, errors.size(), errors.size() == 1 ? "" : "s");
  return errors.empty() ? 0 : 1;
}

}  // namespace

int RunGame(int argc, char** argv) {
  bool check = false, autoplay = false, headless = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--check-content") check = true;
    else if (a == "--autoplay") autoplay = true;
    else if (a == "--headless") headless = true;
    else if (a == "--help" || a == "-h") { std::fputs(kUsage, stdout); return 0; }
    else {
      std::fprintf(stderr, "mindfold2: unknown option \"%s\"\n%s", a.c_str(), kUsage);
      return 2;
    }
  }
  if (headless && !autoplay) {
    std::fprintf(stderr, "mindfold2: --headless goes with --autoplay\n%s", kUsage);
    return 2;
  }
  if (check) return CheckContent();
  if (autoplay) return autoplay::RunAutoplay(headless);
  std::fputs(kUsage, stdout);
  return 0;
}

}  // namespace game
