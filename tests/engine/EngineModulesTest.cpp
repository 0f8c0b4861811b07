// Modules created while the modules run (a tap in the gesture module that completes a level makes
// the scene's first tween module): the phase goes on over the modules it began with, and the new
// ones run from the next phase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/HeadlessRunner.h"

using namespace engine;

namespace {

struct Made : EngineModule {
  Made(std::vector<std::string>* log, int order) : log_(log), order_(order) {}
  int order() const override { return order_; }
  void PreUpdate() override { log_->push_back("pre " + std::to_string(order_)); }
  void PostUpdate() override { log_->push_back("post " + std::to_string(order_)); }
  std::vector<std::string>* log_;
  int order_;
};

// On its first PreUpdate makes many modules that sort before and after it, so the engine's list grows
// and moves while it is being walked.
struct Maker : EngineModule {
  explicit Maker(std::vector<std::string>* log) : log_(log) {}
  int order() const override { return 0; }
  void PreUpdate() override {
    log_->push_back("pre maker");
    if (made_) return;
    made_ = true;
    for (int i = 0; i < 40; ++i) Engine::Get().AddModule<Made>(log_, i % 2 ? -1 : 1);
  }
  std::vector<std::string>* log_;
  bool made_ = false;
};

TEST(EngineModules, AModuleMadeDuringAPhaseJoinsFromTheNextPhase) {
  std::vector<std::string> log;
  HeadlessRunner run;
  run.engine().scenes.CreateEmptyScene("Test");
  run.engine().AddModule<Made>(&log, 10);  // one after the maker, still to run when the list grows
  run.engine().AddModule<Maker>(&log);
  run.Step(1);
  // Frame 1: PreUpdate reached the two it began with; PostUpdate already reaches the 40 new ones.
  ASSERT_EQ(log.size(), 43u);
  EXPECT_EQ(log[0], "pre maker");
  EXPECT_EQ(log[1], "pre 10");
  EXPECT_EQ(log[2], "post -1");
  EXPECT_EQ(log.back(), "post 10");
  log.clear();
  run.Step(1);
  EXPECT_EQ(log.size(), 83u);  // 42 before the updates (the maker too), 41 after
}

}  // namespace
