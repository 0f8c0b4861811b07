#pragma once
// Replays one scripted play (a solution or a wrong action) through the input layer, at the screen
// positions of the level's objects, and judges the reports it raised against the play's expectation.
// Positions are found when each step begins, so a step acts on where things are by then; a turn and
// a wait until something is shown, hidden or at rest look at the level each frame until they are done.
// The play starts from an upright, still phone.
#include <optional>
#include <string>
#include <vector>

#include "app/AutoplaySolution.h"
#include "engine/input/ScriptedInput.h"
#include "engine/object/GameObject.h"

namespace game::autoplay {

// The screen point of a target: world objects through the main camera, UI objects through their
// layout. Names are looked up in the level content first, then in every loaded scene.
std::optional<engine::Vec2> ScreenPoint(const Target& target, engine::GameObject* levelRoot, std::string& err);
engine::GameObject* FindTargetObject(const std::string& nameOrPath, engine::GameObject* levelRoot);

class SolutionPlayer {
 public:
  // Listens to the level events from now until destruction.
  SolutionPlayer(const Play& play, engine::Ref<engine::GameObject> levelRoot);
  ~SolutionPlayer();
  SolutionPlayer(const SolutionPlayer&) = delete;
  SolutionPlayer& operator=(const SolutionPlayer&) = delete;

  // Before each frame: `frameStart` and `frameEnd` are the unscaled times the frame runs between.
  // Begins the next step when the last one is over and feeds the input due by `frameEnd`.
  void BeforeFrame(float frameStart, float frameEnd, engine::InputState& input);
  // Every step has been given and its input fed.
  bool finished() const;
  // A step that could not run (an object not found); the play stops there.
  const std::string& error() const { return error_; }

  // Empty when the reports so far are exactly the expected ones; otherwise what differs.
  std::string Judge() const;

  struct Report {
    bool completed;
    engine::Vec3 at;
    engine::Vec3 pointer;  // the pointer's world position at the moment of the report
  };
  const std::vector<Report>& reports() const { return reports_; }

 private:
  float Begin(const InputStep& s, float t0);  // schedules a step, returns its length
  // One frame of a step that watches the level (turn, until); true when it is over.
  bool Poll(const InputStep& s, float now);
  void OnReport(bool completed, engine::Vec3 at);

  const Play& play_;
  engine::Ref<engine::GameObject> levelRoot_;
  engine::ScriptedInput script_;
  size_t next_ = 0;
  float stepEnd_ = -1;
  float lastFeed_ = 0;
  float frame_ = 1.f / 60.f;   // the length of the frame being fed
  engine::Vec2 fingerAt_[16];  // fingers 0 … 9, and up to five more in a pinch or a multi-finger step
  bool fingerDown_[16] = {};   // held down by a press step
  engine::Vec3 accel_ = engine::InputState::kUpright;
  // The step that watches the level, while it runs.
  const InputStep* polling_ = nullptr;
  float pollStart_ = 0;
  struct Watch {
    engine::Ref<engine::GameObject> object;
    float lastAngle = 0, turned = 0;  // turn: degrees so far, unwrapped
    float lastPx = 0;                 // turn: the finger's last move along its axis
    float degreesPerPx = 0;           // turn: learnt from the object's answer; 0 while unknown
    float probe = 4;                  // turn: pixels tried while nothing has turned yet
    bool alongY = false;              // turn: the finger moves up and down (no room left and right)
    engine::Vec3 lastPosition;        // until at rest
    float restSince = -1;
  } watch_;
  std::string error_;
  std::vector<Report> reports_;
};

}  // namespace game::autoplay
