// Programmer mistakes stop the program where they are made, with the message, instead of reading
// freed or null memory later.
#include <gtest/gtest.h>

#include "engine/base/Assert.h"
#include "engine/object/GameObject.h"
#include "engine/platform/HeadlessRunner.h"

using namespace engine;

namespace {

TEST(AssertDeathTest, StopsWithTheMessageAndThePlace) {
  EXPECT_DEATH(MF_ASSERT(1 + 1 == 3, "arithmetic is broken"), "AssertTest.cpp:.*arithmetic is broken");
  MF_ASSERT(1 + 1 == 2, "never shown");  // a condition that holds costs nothing else
}

TEST(AssertDeathTest, ADereferencedHandleToAGoneObjectStops) {
  EXPECT_DEATH(
      {
        HeadlessRunner run;
        run.engine().scenes.CreateEmptyScene("Test");
        Ref<GameObject> ref = GameObject::Create("Gone");
        GameObject::Destroy(ref.get());
        run.Step(1);
        (*ref).name = "x";
      },
      "target has gone");
}

}  // namespace
