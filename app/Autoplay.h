#pragma once
// Plays the levels' scripted solutions in the game: `mindfold2 --autoplay [--headless]` plays every
// level's solution one after another and prints "level N: solved" or "level N: FAILED — why"; the
// level tests use the same pieces for each solution and wrong action.
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/AutoplaySolution.h"
#include "app/SolutionPlayer.h"
#include "engine/platform/HeadlessRunner.h"

namespace game::autoplay {

// Starts the game headless as a player does and opens level N (1 … TotalLevel) from the main menu.
// False, with the reason in `why`, when the level does not come up.
bool OpenLevel(engine::HeadlessRunner& run, int level, std::string& why);
// The level content placed now, or null.
engine::GameObject* PlacedLevel();
// The number of levels the game ships (the level manager's TotalLevel), or 0 before the game started.
int TotalLevels();

// Replays `play` on the level placed now, frame by frame, waits `settleSeconds` for late reports,
// and returns "" when it raised exactly the reports it expects, otherwise what went wrong.
std::string PlayHeadless(engine::HeadlessRunner& run, const Play& play, float settleSeconds = 0.5f);

// Plays every level's solution in order, from level 1 (opened through the normal start) to the last,
// then shows the end content, one frame at a time, so the same run works headless and in the window: call
// BeforeFrame before each engine frame until done(). Prints one line per level to `out`.
class AutoplayDriver {
 public:
  explicit AutoplayDriver(std::FILE* out);
  ~AutoplayDriver();

  // `frameStart` and `frameEnd`: the unscaled times the coming frame runs between.
  void BeforeFrame(float frameStart, float frameEnd);
  bool done() const { return state_ == Done; }
  // Waiting for a scene that loads in the background.
  bool waiting() const { return state_ == Opening; }
  // 0 only when every level was solved.
  int exitCode() const;

 private:
  enum State { Opening, Playing, Settling, Congrats, Ending, Done };
  void Report(const std::string& why);
  void Finish(float now);

  std::FILE* out_;
  State state_ = Opening;
  int level_ = 1;
  int total_ = 0;
  int solved_ = 0, failed_ = 0;
  float until_ = 0;
  float readyAt_ = -1;  // when the level came up; -1 while it has not
  std::chrono::steady_clock::time_point openDeadline_ =
      std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::optional<Solution> solution_;
  std::unique_ptr<SolutionPlayer> player_;
};

// `--autoplay --headless`: the driver on the headless engine; returns the exit code. In the window the
// front end's loop runs the driver.
int RunAutoplayHeadless(std::FILE* out = stdout);

}  // namespace game::autoplay
