#include "levels/motion/WhereTheChampagne.h"

#include "engine/content/Registry.h"
#include "engine/base/Log.h"
#include "levels/common/LevelScript.h"

namespace game {

namespace {
void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (obj) obj->SetActive(shown);
}
}  // namespace

void WhereTheChampagne::Start() {
  Show(correctSpot, false);
  ShakeDetector::Start();
}

void WhereTheChampagne::OpenBottleCap() {
  Show(bottleCap, false);
  Show(wrongSpot, false);
  Show(correctSpot, true);
  Show(champagne, true);
  level::Delay(this, kSpraySeconds, [this] { HideChampagne(); });
}

void WhereTheChampagne::HideChampagne() { Show(champagne, false); }

void WhereTheChampagne::CorrectSpot() {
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
