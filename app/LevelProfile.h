#pragma once
// `--autoplay --headless --profile`: how long each level's frames take. Per frame it records the
// game work (one engine frame: input, updates, physics, tweens, layout, the draw list) and the drawing
// of that frame on the software renderer; per level the level change, from the next-level request to
// the new level's first frame drawn (that frame included). Prints one line per level, then a summary:
//
//   profile level N frames F work MED P99 MAX draw MED P99 MAX change C rss-mb R
//   profile all levels L frames F work MED P99 MAX draw MED P99 MAX change-max C peak-rss-mb R
//
// Times are milliseconds with three decimals; C is "-" for the level the game starts in (it opens
// through the main menu, not through a level change). rss-mb: resident memory when the line is
// printed, just after the next level's first frame.
#include <cstdio>
#include <vector>

namespace game::autoplay {

class LevelProfile {
 public:
  explicit LevelProfile(std::FILE* out) : out_(out) {}

  // Frames from now on belong to `level`; the previous level's line is printed. `changed`: it came
  // through a level change, whose time AddChange then adds up.
  void BeginLevel(int level, bool changed);
  void AddFrame(double workMs, double drawMs);
  void AddChange(double ms) { change_ += ms; }
  // The last level's line and the summary.
  void Finish();

  // The median, 99th percentile (nearest rank) and maximum of `v` (which it sorts); zeros when empty.
  struct Spread {
    double median = 0, p99 = 0, max = 0;
  };
  static Spread Of(std::vector<double>& v);

 private:
  void PrintLevel();

  std::FILE* out_;
  int level_ = 0;
  bool changed_ = false;
  double change_ = 0, changeMax_ = 0;
  int levels_ = 0;
  std::vector<double> work_, draw_, allWork_, allDraw_;
};

}  // namespace game::autoplay
