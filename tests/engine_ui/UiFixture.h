#pragma once
// A headless engine with an empty scene and helpers to build canvases and rects in code and press
// them through scripted input.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/object/Scene.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "support/ScratchContent.h"

namespace ui_test {

using namespace engine;

struct RectSetup {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 size{100, 100};
  Vec2 pos;
};

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() { run.engine().scenes.CreateEmptyScene("UiTest"); }

  Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto* o = GameObject::Create(name);
    auto* c = o->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
  }
  static GameObject* MakeRect(const std::string& name, GameObject* parent, RectSetup s) {
    auto* o = GameObject::Create(name, &parent->transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = s.anchorMin;
    rt->anchorMax = s.anchorMax;
    rt->pivot = s.pivot;
    rt->sizeDelta = s.size;
    rt->anchoredPosition = s.pos;
    return o;
  }
  // A button with an image, counting its clicks.
  Button* MakeButton(const std::string& name, GameObject* parent, RectSetup s, int* clicks) {
    auto* o = MakeRect(name, parent, s);
    o->AddComponent<Image>();
    auto* b = o->AddComponent<Button>();
    if (clicks) b->clicked.Add([clicks] { ++*clicks; });
    return b;
  }
  static Vec2 CenterOf(const Component* c) {
    return c->gameObject()->GetComponent<RectTransform>()->ScreenCenter();
  }
  static Rect RectOf(const GameObject* o) { return o->GetComponent<RectTransform>()->ScreenRect(); }

  // A press and release at one point, then enough frames for both to be seen.
  void Tap(Vec2 at, int finger = 0) {
    run.RestartScript();
    run.script.Press(0, finger, at);
    run.script.Release(0.1f, finger, at);
    run.StepSeconds(0.25f);
  }

  HeadlessRunner run;
};

using testing_support::ScratchContent;

}  // namespace ui_test
