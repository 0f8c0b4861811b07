// Programmer mistakes stop the program where they are made, with the message, instead of reading
// freed or null memory later or going on with a call that did nothing.
#include <gtest/gtest.h>

#include <functional>

#include "TestComponents.h"
#include "engine/Engine.h"
#include "engine/base/Assert.h"
#include "engine/content/Registry.h"
#include "engine/object/GameObject.h"
#include "engine/platform/HeadlessRunner.h"

using namespace engine;
using namespace enginetest;

namespace {

TEST(AssertDeathTest, StopsWithTheMessageAndThePlace) {
  if (!MF_ASSERTS) GTEST_SKIP() << "asserts are off in this build";
  EXPECT_DEATH(MF_ASSERT(1 + 1 == 3, "arithmetic is broken"), "AssertTest.cpp:.*arithmetic is broken");
  MF_ASSERT(1 + 1 == 2, "never shown");  // a condition that holds costs nothing else
}

class OtherProbe : public Component {};

// Each mistake runs in a child process, in a fresh engine with an empty scene where it needs one.
struct Mistake {
  const char* name;
  std::function<void(HeadlessRunner&)> make;
  const char* says;
};

void InAnEngine(const Mistake& m) {
  HeadlessRunner run;
  run.engine().scenes.CreateEmptyScene("Test");
  m.make(run);
}

TEST(AssertDeathTest, ProgrammerMistakesStop) {
  if (!MF_ASSERTS) GTEST_SKIP() << "asserts are off in this build";
  const Mistake mistakes[] = {
      {"dereferenced handle whose object has gone",
       [](HeadlessRunner& run) {
         Ref<GameObject> ref = GameObject::Create("Gone");
         GameObject::Destroy(ref.get());
         run.Step(1);
         static_cast<void>(*ref);
       },
       "target has gone"},
      {"repeating an operation the component does not have",
       [](HeadlessRunner&) { GameObject::Create("o")->AddComponent<Probe>()->InvokeRepeating("Nope", 0, 1); },
       "InvokeRepeating names an operation"},
      {"repeating an operation that takes an argument",
       [](HeadlessRunner&) { GameObject::Create("o")->AddComponent<Probe>()->InvokeRepeating("Take", 0, 1); },
       "InvokeRepeating names an operation"},
      {"a second engine while one runs", [](HeadlessRunner&) { Engine second; }, "only one Engine at a time"},
      {"a second type under a registered name",
       [](HeadlessRunner&) {
         ComponentRegistry::Get().Register<OtherProbe>("Probe", [](TypeBuilder<OtherProbe>&) {});
       },
       "two types registered under one name"},
  };
  for (const Mistake& m : mistakes) EXPECT_DEATH(InAnEngine(m), m.says) << m.name;
  EXPECT_DEATH(Engine::Get(), "no Engine") << "no engine at all";
}

}  // namespace
