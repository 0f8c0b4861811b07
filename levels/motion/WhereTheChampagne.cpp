/*
 * Swaps the scene from the corked to the opened bottle when the base class detects a shake, and
 * judges taps by whether one has happened. OpenBottleCap changes all four objects together, and a
 * delayed call later hides the spray alone, so the right spot stays out.
 */
#include "levels/motion/WhereTheChampagne.h"

#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "levels/common/LevelScript.h"

namespace game {

void WhereTheChampagne::Start() {
  level::Show(correctSpot, false);
  // This override replaces the base's Start, so the base's own start-up runs only through this
  // call.
  ShakeDetector::Start();
}

void WhereTheChampagne::OpenBottleCap() {
  level::Show(bottleCap, false);
  level::Show(wrongSpot, false);
  level::Show(correctSpot, true);
  level::Show(champagne, true);
  level::Delay(this, kSpraySeconds, [this] { HideChampagne(); });
}

void WhereTheChampagne::HideChampagne() { level::Show(champagne, false); }

void WhereTheChampagne::CorrectSpot() {
  // Until the base's shake flag is set, a tap on the right spot is reported as wrong.
  if (!_isShaked) {
    WrongSpot();
    return;
  }
  engine::log::Info("CorrectSpot()");
  level::ReportCompleted(level::PointerPosition());
}

void WhereTheChampagne::WrongSpot() {
  engine::log::Info("WrongSpot()");
  level::ReportWrong(level::PointerPosition());
}

MF_REGISTER(WhereTheChampagne) {
  r.field("wrongSpot", &WhereTheChampagne::wrongSpot);
  r.field("correctSpot", &WhereTheChampagne::correctSpot);
  r.field("champagne", &WhereTheChampagne::champagne);
  r.field("bottleCap", &WhereTheChampagne::bottleCap);
  r.op("CorrectSpot", &WhereTheChampagne::CorrectSpot);
  r.op("WrongSpot", &WhereTheChampagne::WrongSpot);
}

}  // namespace game
