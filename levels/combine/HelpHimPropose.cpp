/*
 * Matches pairs of object names to decide what a dragged thing does at the lock or at the boy. The
 * key at the lock swaps the closed box for the opened one; at the boy, the key, the closed box and
 * the flower lead through Give to Punch, and the ring leads to the happy girl and completion. The
 * outcomes run as chains of delays on this component, each step starting the next.
 */
#include "levels/combine/HelpHimPropose.h"

#include "core/CollisionTrigger.h"
#include "core/LevelManager.h"
#include "engine/content/Registry.h"
#include "levels/common/LevelScript.h"

namespace game {

void HelpHimPropose::Start() {
  sfxPlayer = gameObject()->GetComponent<SfxPlayer>();
  CollisionTrigger::OnEnter.Add(this, &HelpHimPropose::HandleTrigger);
}

// The event is static and was given this object in Start, so the handler has to be taken off again
// here.
void HelpHimPropose::OnDisable() { CollisionTrigger::OnEnter.Remove(this, &HelpHimPropose::HandleTrigger); }

namespace {
// The dragged gift goes; the same thing shows in the boy's hands.
void Give(engine::GameObject* dragged, engine::GameObject* inHands) {
  // Either reference may be null; the other half of the swap still happens.
  if (dragged) dragged->SetActive(false);
  if (inHands) inHands->SetActive(true);
}
}  // namespace

void HelpHimPropose::HandleTrigger(engine::GameObject* first, engine::GameObject* second) {
  if (!first || !second) return;
  const std::string& a = first->name;
  const std::string& b = second->name;
  // The key has two meanings, told apart by the first object: at the lock it opens the box, at the
  // boy it is a wrong gift.
  if (a == "lock" && b == "key") {
    isBoxOpen = true;
    closedBox->SetActive(false);
    openedBox->SetActive(true);
  } else if (a == "kneel_boy" && b == "key") {
    Give(mKey.get(), key.get());
    level::Delay(this, 1, [this] { Punch(); });
  } else if (a == "kneel_boy" && b == "closed_box") {
    Give(closedBox.get(), box.get());
    level::Delay(this, 1, [this] { Punch(); });
  } else if (a == "kneel_boy" && b == "flower") {
    Give(mFlower.get(), flower.get());
    level::Delay(this, 1, [this] { Punch(); });
  } else if (a == "kneel_boy" && b == "ring") {
    Give(mRing.get(), ring.get());
    // Counted from the handover, the girl changes after 1 s and completion is reported after 3 s.
    level::Delay(this, 1, [this] {
      crazyGirl->SetActive(false);
      lovelyGirl->SetActive(true);
      level::Delay(this, 2, [] { level::ReportCompleted(level::kOrigin); });
    });
  }
}

// When reached from a wrong gift, this runs 1 s after the handover; the wrong answer follows at 2
// s and the reload at 3 s.
void HelpHimPropose::Punch() {
  // Through the shared helper, so a level whose content has no player stays silent.
  level::PlaySfx(*this, "punch");
  if (crazyGirlAnimator) crazyGirlAnimator->enable = true;
  level::Delay(this, 1, [this] {
    level::ReportWrong(level::kOrigin);
    level::Delay(this, 1, [] {
      // The manager is looked up when the delay ends, not when it is scheduled, and the reload is
      // skipped if there is none.
      if (auto* levels = LevelManager::Instance()) levels->ReloadLevel();
    });
  });
}

MF_REGISTER(HelpHimPropose) {
  r.field("mKey", &HelpHimPropose::mKey, true);
  r.field("mFlower", &HelpHimPropose::mFlower, true);
  r.field("mRing", &HelpHimPropose::mRing, true);
  r.field("key", &HelpHimPropose::key, true);
  r.field("flower", &HelpHimPropose::flower, true);
  r.field("ring", &HelpHimPropose::ring, true);
  r.field("box", &HelpHimPropose::box, true);
  r.field("closedBox", &HelpHimPropose::closedBox, true);
  r.field("openedBox", &HelpHimPropose::openedBox, true);
  r.field("crazyGirl", &HelpHimPropose::crazyGirl, true);
  r.field("lovelyGirl", &HelpHimPropose::lovelyGirl, true);
  r.field("crazyGirlAnimator", &HelpHimPropose::crazyGirlAnimator, true);
  r.op("Punch", &HelpHimPropose::Punch);
}

}  // namespace game
