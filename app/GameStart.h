#pragma once
// The start of a run of the game on an engine whose services (store, audio, platform) are in
// place: the start options are applied, then the loading scene opens and the normal flow follows.
//   reset     the saved records are erased first, so the run starts as a first start
//   language  a language name ("French"): it replaces the saved language and is saved
//   level     once the main menu is up, that level opens as if chosen in the level grid
//   highestLevel  scripted plays only: the level manager offers the levels up to this one, also
//             above the TotalLevel the content ships (levels being built, not yet in order)
//   pastFirstStart  a fresh run starts as a second start: no first-start language panel (pictures)
//   play      once the main menu is up, the game scene opens as the Play button opens it (with no level)
// An option that cannot be applied is reported and skipped; the game starts normally.
#include <string>

namespace game {

class GameStart {
 public:
  static constexpr const char* FIRST_SCENE = "Loading";

  struct Options {
    bool reset = false;
    std::string language;  // empty: keep the saved one
    int level = 0;         // 0: stay in the main menu
    std::string firstScene = FIRST_SCENE;
    int highestLevel = 0;  // 0: TotalLevel as the content says
    bool pastFirstStart = false;
    bool play = false;
  };

  static void Begin(const Options& options);
};

}  // namespace game
