/*
 * Keeps a running count of the eggs in the basket from the relay's enter and exit events, and
 * reports completion when an arrival brings it to two. A touch on the basket turns the egg bodies
 * dynamic; the contacts that follow either raise the count, lower it again, or, on the ground,
 * report a wrong answer and reload the level. The handlers tell objects apart by name alone, so
 * renaming one in the scene breaks the matching.
 */
#include "levels/catch/BasketCatchEggs.h"

#include "core/CollisionTrigger.h"
#include "core/LevelManager.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/physics/Rigidbody2D.h"
#include "feedback/SfxPlayer.h"
#include "levels/common/HandGuide.h"
#include "levels/common/LevelScript.h"

namespace game {

void BasketCatchEggs::Awake() {
  CollisionTrigger::OnEnter.Add(this, &BasketCatchEggs::HandleTrigger);
  CollisionTrigger::OnExit.Add(this, &BasketCatchEggs::HandleExitTrigger);
  sfxPlayer = gameObject()->GetComponent<SfxPlayer>();
}

void BasketCatchEggs::OnDisable() {
  CollisionTrigger::OnEnter.Remove(this, &BasketCatchEggs::HandleTrigger);
  CollisionTrigger::OnExit.Remove(this, &BasketCatchEggs::HandleExitTrigger);
}

void BasketCatchEggs::Start() {
  basketStartPos = basket->transform().position().xy();
  startPosHand = swipeHand->transform().position();
  leftPosHand = startPosHand + engine::Vec3{-0.6f, 0, 0};
  rightPosHand = startPosHand + engine::Vec3{0.6f, 0, 0};
  // The guide gets positions captured above, so its path does not depend on where the hand is
  // later.
  level::ShowHandGuide(this, swipeHand.get(),
                       {{leftPosHand, 1}, {rightPosHand, 1.5f}, {leftPosHand, 1.5f}, {startPosHand, 1}}, 5);
}

// Keeps the x a drag has set and overwrites the rest: dragged to (1.2, 3) with a start height of
// -2, the basket ends the frame at (1.2, -2, 0).
void BasketCatchEggs::ControlBasketPos() {
  engine::Transform& t = basket->transform();
  t.SetPosition({t.position().x, basketStartPos.y, 0});
}

void BasketCatchEggs::OnTouchBasket() {
  for (engine::GameObject* egg : {egg1.get(), egg2.get()})
    if (auto* body = egg->GetComponent<engine::Rigidbody2D>()) body->MakeDynamic();
  swipeHand->SetActive(false);
}

void BasketCatchEggs::HandleTrigger(engine::GameObject* first, engine::GameObject* second) {
  const std::string& a = first->name;
  const std::string& b = second->name;
  bool egg = b == "egg1" || b == "egg2";
  if (a == "Ground" && egg) {
    engine::log::Info("Wrong => reset level");
    // With one egg already caught the count goes from 1 back to 0, so catching the other during
    // the two-second wait does not make it two.
    totalEggs = 0;
    level::ReportWrong(level::kOrigin);
    level::Delay(this, 2, [] {
      if (auto* levels = LevelManager::Instance()) levels->ReloadLevel();
    });
  }
  // Both eggs inside at once; each arrival that makes it two reports again.
  if (a == "basket" && egg) {
    ++totalEggs;
    level::PlaySfx(*this, "bounce");
    if (totalEggs == 2) {
      engine::log::Info("Level completed");
      level::ReportCompleted(level::kOrigin);
    }
  }
}

void BasketCatchEggs::HandleExitTrigger(engine::GameObject* first, engine::GameObject* second) {
  // Undoes the arrival's increment. An egg that bounces out and back gives 1, 0, 1, so one egg
  // alone cannot reach two by bouncing.
  if (first->name == "basket" && (second->name == "egg1" || second->name == "egg2")) --totalEggs;
}

MF_REGISTER(BasketCatchEggs) {
  r.field("basket", &BasketCatchEggs::basket, true);
  r.field("egg1", &BasketCatchEggs::egg1, true);
  r.field("egg2", &BasketCatchEggs::egg2, true);
  r.field("swipeHand", &BasketCatchEggs::swipeHand, true);
  r.op("OnTouchBasket", &BasketCatchEggs::OnTouchBasket);
}

}  // namespace game
