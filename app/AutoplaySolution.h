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
//   { "pinch": T, "scale": 2, "seconds": 0.5 }  two fingers around T spread to twice their distance
//   { "fingers": [T1, T2], "seconds": 0.5 }     several fingers down in the same frame, then up together
//   { "accel": [x, y, z], "seconds": 1 }        the accelerometer in g, set at once or ramped
//   { "key": "Space", "seconds": 0.1 }          a key pressed (and held that long)
//   { "wait": 1.5 }
// "expect" counts the reports the play must raise ("completed", "wrong", 0 when left out) and where
// they must appear: "origin", "pointer" (the pointer's world position when reported) or [x, y(, z)].
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/object/Math.h"

namespace game::autoplay {

struct Target {
  enum Kind { Object, World, Viewport } kind = Object;
  std::string object;   // Object: a name, or a path from the level content's root
  engine::Vec2 offset;  // Object: world units added to the object's position
  engine::Vec2 point;   // World: world units; Viewport: 0 … 1
  std::string Describe() const;
};

struct InputStep {
  enum Kind { Tap, Press, Move, Release, Drag, Hold, Pinch, Fingers, Accel, Key, Wait } kind = Wait;
  Target target;
  bool hasTarget = false;  // Release may leave it out
  Target to;               // Drag: the destination (unless `by`)
  bool hasBy = false;
  engine::Vec2 by;              // Drag: world units from the start
  std::vector<Target> fingers;  // Fingers
  int finger = 0;
  int times = 1;       // Tap
  float seconds = 0;   // duration (Move, Drag, Hold, Pinch, Fingers, Accel ramp, Key), Wait
  float scale = 1;     // Pinch: end distance over start distance
  engine::Vec3 accel;  // Accel
  engine::KeyCode key = engine::KeyCode::None;
  std::string jsonPath;  // where the step is written, for messages
};

struct Expectation {
  int completed = 0;
  int wrong = 0;
  enum At { Origin, Pointer, Point } at = Origin;
  engine::Vec3 point;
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
