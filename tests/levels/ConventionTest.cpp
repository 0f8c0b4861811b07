// The shared pieces of the level scripts: the pointer position and delays owned by the level content.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "levels/common/LevelScript.h"

using namespace engine;
using namespace game;

namespace {

TEST(LevelConvention, PointerPositionIsTheFirstFingerInTheWorldOfTheMainCamera) {
  HeadlessRunner run;
  run.engine().scenes.CreateEmptyScene("Test");
  auto* cam = GameObject::Create("Main Camera");
  cam->AddComponent<Camera>();
  cam->transform().localPosition = {1, 2, -10};
  run.script.Press(0, 0, {540 + 192, 960 - 96});  // one unit right, half a unit down of the centre
  run.script.Press(0, 1, {0, 0});
  run.Step(1);
  Vec3 p = level::PointerPosition();
  EXPECT_NEAR(p.x, 2.f, 1e-4f);
  EXPECT_NEAR(p.y, 1.5f, 1e-4f);
  EXPECT_EQ(p.z, 0.f);
}

TEST(LevelConvention, ADelayDoesNothingOnceItsLevelContentIsGone) {
  HeadlessRunner run;
  run.engine().scenes.CreateEmptyScene("Test");
  auto* kept = GameObject::Create("Level1")->AddComponent<Camera>();
  auto* gone = GameObject::Create("Level2")->AddComponent<Camera>();
  int ran = 0;
  level::Delay(kept, 0.5f, [&] { ran += 1; });
  level::Delay(gone, 0.5f, [&] { ran += 10; });
  GameObject::Destroy(gone->gameObject());
  run.StepSeconds(0.4f);
  EXPECT_EQ(ran, 0);
  run.StepSeconds(0.2f);
  EXPECT_EQ(ran, 1);
}

}  // namespace
