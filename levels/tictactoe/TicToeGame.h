#pragma once
// A tic-tac-toe board on which the player, with crosses, must win in one move. One cross always
// loses: the computer answers with its circle and completes its line. Two crosses at once, on cells
// 1 and 2 with two fingers together, complete the player's line.
//
// A move is everything touched while at least one finger stayed down on the cells; it is evaluated
// when the last of those fingers lifts. The answer then plays out in steps 1 s apart.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class TicToeGame : public engine::Component {
 public:
  using Obj = engine::Ref<engine::GameObject>;
  Obj case1, case2, case3, case4;    // scene: the touchable empty cells, named "case1" … "case4"
  Obj x1, x2, x3, x4;                // scene: the player's cross in each cell, hidden at start
  Obj c1, c2, c3, c4;                // scene: the computer's circles; only c2 and c4 are ever shown
  Obj lineWin1;                      // scene: the computer's line through its circle in cell 2
  Obj lineWin2;                      // scene: the computer's line through its circle in cell 4
  Obj lineWin3;                      // scene: the player's line through cells 1 and 2
  std::vector<std::string> touches;  // code: cells touched in this move, in order, duplicates kept
  int touchCount = 0;                // code: fingers down on cells, never below 0
  bool isComputerTurn = false;       // code: the computer is answering; touches are ignored

  static constexpr engine::Vec3 kLossAt{0, -0.5f, 0};  // where a lost move is reported

  void HandlePlayerChoose(engine::GameObject* cell);  // bound to a finger going down on a cell
  void HandleTouchUp(engine::GameObject* cell);       // bound to a finger lifted from a cell (unused)
  void ProcessGame();                                 // evaluates the move
  void ResetGame();                                   // clears every mark and line

 private:
  void PlayerWins();
  void ComputerPlays(int cell);  // cell 2 (with line 1) or cell 4 (with line 2)
};

}  // namespace game
