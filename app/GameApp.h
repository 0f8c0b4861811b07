#pragma once
// The game's entry: parses the command line and runs the chosen mode.
namespace game {

int RunGame(int argc, char** argv);

}  // namespace game
