#pragma once
// What the command line asked for, parsed once at start-up. The game's start-up code reads it
// (the level to open, the language, a fresh start) through startOptions().
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct StartOptions {
  std::string screenshot;          // --screenshot FILE.png: render without a window, write the picture, quit
  std::string scene;               // --scene NAME: the first scene instead of the normal start ("" = normal)
  int level = 0;                   // --level N: open level N as if chosen in the level grid (0 = none)
  std::string lang;                // --lang NAME: the language, by name ("" = the saved or first-start choice)
  int frames = 30;                 // --frames N: frames run before the picture is taken
  std::vector<std::string> calls;  // --call Type.Op: operations run 40 frames before the picture
  int width = 1080;                // --size WxH: the picture's size (or the profile's drawing size)
  int height = 1920;
  std::string dataDir;        // --data-dir DIR: saved data here instead of the system's folder
  bool reset = false;         // --reset: start from fresh saved data
  bool checkContent = false;  // --check-content
  bool checkLayout = false;   // --check-layout
  bool firstStart = false;    // --first-start: --call pictures start as a first start
  bool help = false;          // --help
  bool autoplay = false;      // --autoplay: play every level's scripted solution
  bool headless = false;      // --headless: with --autoplay or --monkey, without a window
  bool monkey = false;        // --monkey SEED: seeded random input across the whole game
  uint32_t monkeySeed = 0;
  int monkeyEvents = 10000;  // --events N
  bool profile = false;      // --profile: with --autoplay --headless, time each level (drawn at --size)
  std::string adsFill;       // --ads-fill MODE: how the house-ads network fills ("" = the scene's setting)
};

// The options of this run (defaults until ParseStartOptions has filled them).
StartOptions& startOptions();

// Reads the arguments (argv[0] is the program). False, with a one-line reason in `error`, for an
// unknown flag, a missing value or a malformed one.
bool ParseStartOptions(int argc, const char* const* argv, StartOptions& out, std::string& error);

extern const char* const kUsage;

}  // namespace game
