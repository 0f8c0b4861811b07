// The on-screen log keeps every line and shows the whole history, or one line until the next.
#include <gtest/gtest.h>

#include "core/CoreFixture.h"
#include "engine/ui/Text.h"
#include "feedback/AutoScrollTop.h"
#include "feedback/MobileDebugHelper.h"

using namespace game;
using engine::GameObject;

namespace {

using MobileDebugHelperTest = coretest::CoreTest;

TEST_F(MobileDebugHelperTest, ShowsTheHistoryAndSingleLines) {
  auto* canvas = GameObject::Create("DebugLog");
  auto* text = GameObject::Create("LogText", &canvas->transform())->AddComponent<engine::Text>();
  // Inactive while it is put together, so the overlay has its text object before it first becomes
  // active.
  canvas->SetActive(false);
  auto* overlay = canvas->AddComponent<MobileDebugHelper>();
  overlay->logText = text->gameObject();
  canvas->SetActive(true);
  // Logged before the first frame; the start then replaces the whole log with its header line.
  overlay->Log("dropped by the start");
  run->Step(1);
  EXPECT_EQ(text->text, "Start Logging....\n");

  // The static Write and a direct Log end up in the same history, in call order.
  MobileDebugHelper::Write("A");
  overlay->Log("B");
  EXPECT_EQ(text->text, "Start Logging....\nA\nB\n");
  // A single line replaces what is shown but is not stored, so the next Log brings back the
  // history without "X".
  overlay->LogOneLine("X");
  EXPECT_EQ(text->text, "X");
  overlay->Log("Y");
  EXPECT_EQ(text->text, "Start Logging....\nA\nB\nY\n");
}

TEST_F(MobileDebugHelperTest, WithoutATextLinesAreOnlyKept) {
  // The test places no overlay itself, yet the line is kept by the one Instance returns.
  MobileDebugHelper::Write("kept");
  MobileDebugHelper* overlay = MobileDebugHelper::Instance();
  EXPECT_EQ(overlay->log, "kept\n");
  run->Step(1);  // its start resets the log
  overlay->Log("after");
  EXPECT_EQ(overlay->log, "Start Logging....\nafter\n");
}

}  // namespace

namespace {

using AutoScrollTopTest = coretest::CoreTest;

TEST_F(AutoScrollTopTest, MovesItsTextToTheTopKeepingXAndDepth) {
  auto* parent = GameObject::Create("Panel");
  parent->transform().SetPosition({0, 3, 0});
  auto* obj = GameObject::Create("LogText", &parent->transform());
  obj->AddComponent<engine::Text>();
  obj->transform().SetPosition({2, -7, 1});
  obj->AddComponent<game::AutoScrollTop>();
  run->Step(1);
  // The top is y = 0 in world space, not the parent's 3, so the text ends at -3 relative to the
  // panel.
  EXPECT_EQ(obj->transform().position(), engine::Vec3(2, 0, 1));
}

}  // namespace
