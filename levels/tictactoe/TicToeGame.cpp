/*
 * Collects the cells touched in one move, judges them when the last finger lifts, and plays the
 * answer through nested delays. HandlePlayerChoose and HandleTouchUp keep the finger count, and
 * ProcessGame chooses between the player's win and the computer's reply. isComputerTurn blocks new
 * crosses from that choice until the result is reported.
 */
#include "levels/tictactoe/TicToeGame.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "levels/common/LevelScript.h"

namespace game {

namespace {
// An unset reference is skipped, so the board works without every picture assigned.
void Show(const TicToeGame::Obj& o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

void TicToeGame::HandlePlayerChoose(engine::GameObject* cell) {
  if (isComputerTurn) return;
  const Obj* crosses[] = {&x1, &x2, &x3, &x4};
  if (cell) {
    for (int i = 0; i < 4; ++i)
      if (cell->name == "case" + std::to_string(i + 1)) {
        Show(*crosses[i], true);
        touches.push_back(cell->name);
        break;
      }
  }
  // A press counts even when no cell matched, so that its lift balances it.
  ++touchCount;
}

void TicToeGame::HandleTouchUp(engine::GameObject*) {
  // A press ignored during the computer's turn was not counted, yet its lift still arrives; the
  // clamp keeps the count from going negative.
  touchCount = std::max(touchCount - 1, 0);
  if (touchCount == 0) ProcessGame();
}

void TicToeGame::ProcessGame() {
  std::string joined;
  for (const auto& t : touches) joined += (joined.empty() ? "" : "-") + t;
  engine::log::Info("touch TMP = {}", joined);
  // Returning before isComputerTurn is set matters: with no answer scheduled, nothing would
  // release the turn again.
  if (touches.empty()) return;
  isComputerTurn = true;
  auto has = [this](const char* name) { return std::find(touches.begin(), touches.end(), name) != touches.end(); };
  // Cells 1 and 2 win in either order, even with a third cell touched. Otherwise a cross on cell 2
  // sends the circle to cell 4.
  if (has("case1") && has("case2"))
    PlayerWins();
  else if (has("case2"))
    ComputerPlays(4);
  else  // case1, case3 or case4 alone
    ComputerPlays(2);
  touches.clear();
}

void TicToeGame::PlayerWins() {
  level::Delay(this, 1, [this] {
    Show(lineWin3, true);
    level::Delay(this, 1, [this] {
      Show(lineWin3, false);
      level::ReportCompleted(level::kOrigin);
      isComputerTurn = false;
    });
  });
}

void TicToeGame::ComputerPlays(int cell) {
  const Obj& circle = cell == 2 ? c2 : c4;
  const Obj& line = cell == 2 ? lineWin1 : lineWin2;
  // Both references name members of this component, not locals, so they remain usable after this
  // call returns. The circle appears after 1 s, the line and the wrong report after 2 s, and the
  // board clears after 3 s.
  level::Delay(this, 1, [this, &circle, &line] {
    Show(circle, true);
    level::Delay(this, 1, [this, &line] {
      Show(line, true);
      level::ReportWrong(kLossAt);
      isComputerTurn = false;
      level::Delay(this, 1, [this] { ResetGame(); });
    });
  });
}

void TicToeGame::ResetGame() {
  for (const Obj* o : {&lineWin1, &lineWin2, &lineWin3, &x1, &x2, &x3, &x4, &c1, &c2, &c3, &c4}) Show(*o, false);
}

MF_REGISTER(TicToeGame) {
  r.field("case1", &TicToeGame::case1);
  r.field("case2", &TicToeGame::case2);
  r.field("case3", &TicToeGame::case3);
  r.field("case4", &TicToeGame::case4);
  r.field("x1", &TicToeGame::x1);
  r.field("x2", &TicToeGame::x2);
  r.field("x3", &TicToeGame::x3);
  r.field("x4", &TicToeGame::x4);
  r.field("c1", &TicToeGame::c1);
  r.field("c2", &TicToeGame::c2);
  r.field("c3", &TicToeGame::c3);
  r.field("c4", &TicToeGame::c4);
  r.field("lineWin1", &TicToeGame::lineWin1);
  r.field("lineWin2", &TicToeGame::lineWin2);
  r.field("lineWin3", &TicToeGame::lineWin3);
  r.op("HandlePlayerChoose", &TicToeGame::HandlePlayerChoose);
  r.op("HandleTouchUp", &TicToeGame::HandleTouchUp);
}

}  // namespace game
