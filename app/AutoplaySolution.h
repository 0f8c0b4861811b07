#pragma once
// Scripted plays of a level: the solution that must solve it and the wrong actions that must be
// answered as wrong. One file per level, "Solutions/level<N>" under content/:
//
//   { "solution": { "steps": [ ...steps... ], "expect": { "completed": 1, "at": "origin" } },
//     "wrong": [ { "name": "answer 0", "steps": [ ... ], "expect": { "wrong": 1, "at": "origin" } } ] }
//
// A step is one action; a target is an object of the level found by name or path ("Plus",
// "NumberInput/Plus"), { "object": name, "offset": [dx, dy] } (world units), { "world": [x, y] } or
// { "viewport": [x, y] } (0 … 1, origin bottom left). "finger" picks the finger (default 0).
//   { "tap": T, "times": 3 }                    press and lift, three times
//   { "press": T }  { "move": T, "seconds": 0.3 }  { "release": T }   (release without T: where it is)
//   { "drag": T, "to": T2, "seconds": 0.5 }     or "by": [dx, dy] in world units instead of "to"
//   { "hold": T, "seconds": 2 }                 press, keep still, lift
//   { "turn": T, "degrees": -180, "seconds": 0.6 }
//                                               press on T and drag until T itself has turned by that
//                                               angle (anticlockwise positive), whatever turns it and
//                                               however big the window; fails if it has not within
//                                               "seconds" + 3 s
//   { "swipe": T, "direction": [0, 1], "speed": 8, "distance": 2 }
//                                               press on T and glide at once, in a straight line at
//                                               "speed" world units a second for "distance" units
//                                               (default 1.5), lifting distance ÷ speed after the
//                                               press: no pause before or after the glide (throws)
//   { "pinch": T, "scale": 2, "seconds": 0.5 }  two fingers around T spread to twice their distance
//                                               (240 px at the start, wider than most objects)
//   { "spread": T, "scale": 2, "seconds": 0.5 } two fingers both on T (0.3 world units apart) spread
//                                               to twice their distance
//   { "pinchBeside": 0, "scale": 2, "seconds": 0.5 }
//                                               finger 0, already held down (by "press"), stays still;
//                                               another finger ("finger", default the next one) comes
//                                               down 240 px beside it and moves away to twice that
//                                               distance, then lifts; finger 0 stays down
//   { "fingers": [T1, T2], "seconds": 0.5 }     several fingers down in the same frame, then up together
//   { "accel": [x, y, z], "seconds": 1 }        the accelerometer in g, set at once or ramped
//   { "key": "Space", "seconds": 0.1 }          a key pressed (and held that long)
//   { "wait": 1.5 }
//   { "until": "Egg", "is": "shown", "within": 5 }
//                                               waits until the object is "shown" (active), "hidden"
//                                               (inactive or gone) or "at rest" (shown, and neither it
//                                               nor its body has moved for 0.1 s); the play fails if
//                                               that has not happened "within" seconds (default 5)
// Every play starts from an upright, still phone: the accelerometer reads (0, -1, 0) until a step
// sets it.
// "expect" counts the reports the play must raise ("completed", "wrong", 0 when left out;
// "completedAtLeast": N where a level may complete again) and where they must appear: "at" for
// every report, "origin", "pointer" (the pointer's world position when reported) or [x, y(, z)];
// "atEach": [ ... ] gives the reports in the order they are raised a position each (reports past the
// list take "at"). A wrong action in a level that never answers wrong expects "wrong": 0, written
// out: it must raise nothing at all.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"

namespace game::autoplay {

struct Target {
  enum Kind { Object, World, Viewport } kind = Object;
  std::string object;   // Object: a name, or a path from the level content's root
  engine::Vec2 offset;  // Object: world units added to the object's position
  engine::Vec2 point;   // World: world units; Viewport: 0 … 1
  std::string Describe() const;
};

struct InputStep {
  enum Kind {
    Tap,
    Press,
    Move,
    Release,
    Drag,
    Hold,
    Turn,
    Swipe,
    Pinch,
    Spread,
    PinchBeside,
    Fingers,
    Accel,
    Key,
    Wait,
    Until
  } kind = Wait;
  Target target;
  bool hasTarget = false;  // Release may leave it out
  Target to;               // Drag: the destination (unless `by`)
  bool hasBy = false;
  engine::Vec2 by;              // Drag: world units from the start
  std::vector<Target> fingers;  // Fingers
  int finger = 0;
  int times = 1;           // Tap
  float seconds = 0;       // duration (Move, Drag, Hold, Turn, Pinch, Fingers, Accel ramp, Key), Wait
  float scale = 1;         // Pinch, Spread, PinchBeside: end distance over start distance
  float degrees = 0;       // Turn: anticlockwise
  engine::Vec2 direction;  // Swipe: a unit vector
  float speed = 0;         // Swipe: world units per second
  float distance = 1.5f;   // Swipe: world units
  int heldFinger = 0;      // PinchBeside: the finger that stays down
  enum State { Shown, Hidden, AtRest } until = Shown;  // Until: what is waited for, on `target`
  float within = 5;                                    // Until: seconds before the play fails
  engine::Vec3 accel;                                  // Accel
  engine::KeyCode key = engine::KeyCode::None;
  std::string jsonPath;  // where the step is written, for messages
};

struct Place {
  enum At { Origin, Pointer, Point } at = Origin;
  engine::Vec3 point;
  std::string Describe() const;
};

struct Expectation {
  int completed = 0;
  bool completedAtLeast = false;  // `completed` or more
  int wrong = 0;
  Place at;  // every report not in `atEach`
  bool hasAt = false;
  std::vector<Place> atEach;  // the first reports, in the order raised
  std::string Describe() const;
};

struct Play {
  std::string name;
  std::vector<InputStep> steps;
  Expectation expect;
};

struct Solution {
  int level = 0;
  std::string file;  // resource path
  Play solution;
  std::vector<Play> wrong;
};

// Reads a solution from its text; every problem goes to `errors` and the result is then nothing.
std::optional<Solution> ParseSolution(const std::string& file, std::string_view text, int level,
                                      std::vector<engine::ContentError>& errors);
// "Solutions/level<N>" under content/; nothing (with the problems in `errors`) when missing or bad.
std::optional<Solution> LoadSolution(int level, std::vector<engine::ContentError>& errors);
// The level numbers that have a solution file, ascending.
std::vector<int> ListSolutionLevels();
// The level numbers that have a level template (LevelPrefabs/level<N>), ascending.
std::vector<int> ListLevelTemplates();
// Every level number with a template or a solution, ascending: what the level tests and --autoplay
// play, also above TotalLevel and past gaps in the numbers.
std::vector<int> ListPlayableLevels();
// The highest n for which levels 1 … n all have a template (0 without level 1), given `levels`
// ascending: what TotalLevel must be.
int HighestLevelInOrder(const std::vector<int>& levels);

engine::KeyCode KeyByName(std::string_view name);  // KeyCode::None when unknown

}  // namespace game::autoplay
