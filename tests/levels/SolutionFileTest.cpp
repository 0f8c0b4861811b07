// Reading scripted plays: a well-formed file gives its steps, every malformed one names the place
// and the problem.
#include <gtest/gtest.h>

#include "app/AutoplaySolution.h"

using namespace game::autoplay;

namespace {

// Builds a whole play file around a steps array, so a test case spells out only the part it is
// about. Both arguments are raw JSON text pasted in unchanged, with no escaping or checking, so
// they must carry their own brackets. The default wrong block is well-formed, which leaves the
// steps as the only possible source of an error.
std::string Wrap(
    const std::string& solutionSteps,
    const std::string& wrong = R"([{"steps": [{"wait": 1}], "expect": {"wrong": 1, "at": "origin"}}])") {
  // The expectation of the solution is fixed here, so a test that needs another one has to write
  // out the full file text instead of calling Wrap.
  return R"({"solution": {"steps": )" + solutionSteps +
         R"(, "expect": {"completed": 1, "at": "origin"}}, "wrong": )" + wrong + "}";
}

TEST(SolutionFile, ReadsEveryKindOfStep) {
  std::vector<engine::ContentError> errors;
  auto s = ParseSolution("Solutions/level9.json", Wrap(R"([
      {"tap": "Plus", "times": 3},
      {"press": {"object": "Egg", "offset": [0.5, 0]}, "finger": 1},
      {"move": {"world": [1, 2]}, "finger": 1, "seconds": 0.3},
      {"release": null, "finger": 1},
      {"drag": "chicken", "by": [0, 1.5]},
      {"drag": "chicken", "to": "Basket", "seconds": 1},
      {"hold": "Fire", "seconds": 2},
      {"pinch": "Picture", "scale": 2.5},
      {"fingers": ["Cell1", {"viewport": [0.5, 0.5]}], "seconds": 1},
      {"accel": [0, 1, 0], "seconds": 0.5},
      {"key": "Space"}, {"key": "A"}, {"key": "7"},
      {"wait": 1.5}])"),
                         9, errors);
  // ASSERT rather than EXPECT, because the lines below dereference the optional. The message
  // checks for an empty list first, since errors[0] would be undefined if parsing failed without
  // reporting anything.
  ASSERT_TRUE(s) << (errors.empty() ? "" : errors[0].ToString());
  const auto& st = s->solution.steps;
  // The size must be asserted before the indexing below, which reaches st[12]. The last of the
  // fourteen steps is the wait.
  ASSERT_EQ(st.size(), 14u);
  EXPECT_EQ(st[0].times, 3);
  EXPECT_EQ(st[1].target.offset, (engine::Vec2{0.5f, 0}));
  EXPECT_EQ(st[1].finger, 1);
  EXPECT_EQ(st[2].target.kind, Target::World);
  // A release is written with null, as the finger is already down and needs no place to go.
  EXPECT_FALSE(st[3].hasTarget);
  // The two drags cover both ways to give the end: this one by an offset, the next one by a named
  // object in "to".
  EXPECT_TRUE(st[4].hasBy);
  EXPECT_EQ(st[5].to.object, "Basket");
  EXPECT_FLOAT_EQ(st[7].scale, 2.5f);
  // The fingers array mixes a bare object name with a viewport point, so each entry has to be read
  // as a target of its own kind.
  EXPECT_EQ(st[8].fingers[1].kind, Target::Viewport);
  EXPECT_FLOAT_EQ(st[9].seconds, 0.5f);
  EXPECT_EQ(st[10].key, engine::KeyCode::Space);
  EXPECT_EQ(st[11].key, engine::KeyCode::A);
  // Digit keys are written as the plain digit in the file and map to the Alpha codes.
  EXPECT_EQ(st[12].key, engine::KeyCode::Alpha7);
  // The wrong action in the file has no name, so the parser makes one up. It counts from 1, so
  // index 0 becomes "wrong action 1".
  EXPECT_EQ(s->wrong[0].name, "wrong action 1");
}

TEST(SolutionFile, ReadsTheStepsOfTurnsThrowsPinchesAndWaits) {
  std::vector<engine::ContentError> errors;
  auto s = ParseSolution("Solutions/level36.json", R"({"solution": {"steps": [
      {"turn": "Sign", "degrees": -180},
      {"swipe": "Ball", "direction": [0, 2], "speed": 8},
      {"swipe": "Ball", "direction": [1, 0], "speed": 3, "distance": 2.5, "finger": 1},
      {"press": "Scissors"}, {"pinchBeside": 0, "scale": 2},
      {"spread": "Elephant", "scale": 0.5, "seconds": 1},
      {"until": "level36/Art/Egg", "is": "at rest", "within": 3}, {"until": "Egg", "is": "hidden"}],
      "expect": {"completedAtLeast": 2, "atEach": ["pointer", [1, 2]], "at": "origin"}},
      "wrong": [{"steps": [{"wait": 1}], "expect": {"wrong": 2, "atEach": ["pointer", "origin"]}}]})",
                         36, errors);
  ASSERT_TRUE(s) << (errors.empty() ? "" : errors[0].ToString());
  const auto& st = s->solution.steps;
  ASSERT_EQ(st.size(), 8u);
  EXPECT_EQ(st[0].kind, InputStep::Turn);
  EXPECT_FLOAT_EQ(st[0].degrees, -180);
  // This turn gives no "seconds", so the value checked is the default of half a second.
  EXPECT_FLOAT_EQ(st[0].seconds, 0.5f);
  EXPECT_EQ(st[1].direction, (engine::Vec2{0, 1})) << "the direction is made a unit vector";
  // The first swipe leaves out "distance" and gets the default 1.5; the second one writes 2.5 and
  // must keep it.
  EXPECT_FLOAT_EQ(st[1].distance, 1.5f);
  EXPECT_FLOAT_EQ(st[2].distance, 2.5f);
  EXPECT_EQ(st[2].finger, 1);
  EXPECT_EQ(st[4].kind, InputStep::PinchBeside);
  EXPECT_EQ(st[4].heldFinger, 0);
  EXPECT_EQ(st[4].finger, 1) << "the next finger moves beside the held one";
  EXPECT_EQ(st[5].kind, InputStep::Spread);
  EXPECT_EQ(st[6].until, InputStep::AtRest);
  EXPECT_EQ(st[6].target.object, "level36/Art/Egg");
  EXPECT_FLOAT_EQ(st[6].within, 3);
  EXPECT_EQ(st[7].until, InputStep::Hidden);
  // Without "within" an until step gets 5, while the step before it keeps its written 3.
  EXPECT_FLOAT_EQ(st[7].within, 5);
  const Expectation& e = s->solution.expect;
  // "completedAtLeast": 2 is stored in two fields: the flag says the count is a minimum, and the
  // count itself goes into completed.
  EXPECT_TRUE(e.completedAtLeast);
  EXPECT_EQ(e.completed, 2);
  ASSERT_EQ(e.atEach.size(), 2u);
  EXPECT_EQ(e.atEach[0].at, Place::Pointer);
  // A point written with two numbers gets z = 0, so [1, 2] becomes (1, 2, 0).
  EXPECT_EQ(e.atEach[1].point, (engine::Vec3{1, 2, 0}));
  EXPECT_TRUE(e.hasAt);
  // "atEach" can stand without "at": here two wrong answers are matched by two places, and hasAt
  // stays false.
  EXPECT_FALSE(s->wrong[0].expect.hasAt);
}

// One malformed file and the first error it must give. The path is compared exactly and the
// message only as a fragment, so wording around the fragment may change freely.
struct Bad {
  std::string text;
  const char* path;
  const char* message;
};

TEST(SolutionFile, MalformedFilesNameThePlaceAndTheProblem) {
  // An empty path means the document root, and array indexes count from 0. A bad value is reported
  // at its own key, as "times": 0 is at /solution/steps/0/times, while a hold without "seconds" is
  // reported at the step, /solution/steps/0. A missing "is" differs: it is reported at
  // /solution/steps/0/is. Keep this in mind when adding a case.
  const Bad cases[] = {
      {"{", "", "not valid JSON"},
      {"[]", "", "expected an object"},
      {R"({"wrong": []})", "", "no \"solution\""},
      {Wrap("[]"), "/solution/steps", "at least one step"},
      {Wrap(R"([{"jump": "Plus"}])"), "/solution/steps/0", "needs an action"},
      {Wrap(R"([{"tap": "Plus", "hold": "Plus", "seconds": 1}])"), "/solution/steps/0", "has one action"},
      {Wrap(R"([{"tap": "Plus", "times": 0}])"), "/solution/steps/0/times", "at least 1"},
      {Wrap(R"([{"tap": 5}])"), "/solution/steps/0/tap", "expected an object name"},
      {Wrap(R"([{"tap": {"object": "A", "offset": [1]}}])"), "/solution/steps/0/tap/offset", "[x, y]"},
      {Wrap(R"([{"tap": {"world": [1, 1], "viewport": [0, 0]}}])"), "/solution/steps/0/tap", "one of"},
      {Wrap(R"([{"drag": "A"}])"), "/solution/steps/0", "\"to\" or \"by\""},
      {Wrap(R"([{"hold": "A"}])"), "/solution/steps/0", "needs \"seconds\""},
      {Wrap(R"([{"pinch": "A", "scale": -1}])"), "/solution/steps/0/scale", "above 0"},
      {Wrap(R"([{"fingers": ["A"]}])"), "/solution/steps/0/fingers", "two to five"},
      {Wrap(R"([{"key": "Hyper"}])"), "/solution/steps/0/key", "unknown key"},
      {Wrap(R"([{"wait": -1}])"), "/solution/steps/0/wait", "negative"},
      {Wrap(R"([{"tap": "A", "finger": 12}])"), "/solution/steps/0/finger", "0 … 9"},
      {Wrap(R"([{"tap": "A", "speed": 2}])"), "/solution/steps/0", "unknown key \"speed\""},
      {Wrap(R"([{"turn": "A"}])"), "/solution/steps/0", "needs \"degrees\""},
      {Wrap(R"([{"turn": {"world": [0, 0]}, "degrees": 90}])"), "/solution/steps/0/turn", "needs an object"},
      {Wrap(R"([{"swipe": "A", "speed": 5}])"), "/solution/steps/0", "needs \"direction\""},
      {Wrap(R"([{"swipe": "A", "direction": [0, 0], "speed": 5}])"), "/solution/steps/0/direction", "(0, 0)"},
      {Wrap(R"([{"swipe": "A", "direction": [0, 1]}])"), "/solution/steps/0", "needs \"speed\""},
      {Wrap(R"([{"swipe": "A", "direction": [0, 1], "speed": 5, "distance": 0}])"), "/solution/steps/0/distance",
       "above 0"},
      {Wrap(R"([{"pinchBeside": "A", "scale": 2}])"), "/solution/steps/0/pinchBeside", "finger held down"},
      {Wrap(R"([{"pinchBeside": 1, "scale": 2, "finger": 1}])"), "/solution/steps/0/finger", "held down"},
      {Wrap(R"([{"spread": "A"}])"), "/solution/steps/0", "needs \"scale\""},
      {Wrap(R"([{"until": "A", "is": "gone"}])"), "/solution/steps/0/is", "\"at rest\""},
      {Wrap(R"([{"until": "A"}])"), "/solution/steps/0/is", "\"shown\""},
      {Wrap(R"([{"until": "A", "is": "shown", "within": 0}])"), "/solution/steps/0/within", "above 0"},
      {R"({"solution": {"steps": [{"wait": 1}], "expect": {"completed": 1, "completedAtLeast": 1, "at": "origin"}},
          "wrong": [{"steps": [{"wait": 1}], "expect": {"wrong": 1, "at": "origin"}}]})",
       "/solution/expect", "one of"},
      {R"({"solution": {"steps": [{"wait": 1}], "expect": {"completedAtLeast": 1, "atEach": ["origin"]}},
          "wrong": [{"steps": [{"wait": 1}], "expect": {"wrong": 1, "at": "origin"}}]})",
       "/solution/expect", "add \"at\""},
      {Wrap(R"([{"wait": 1}])",
            R"([{"steps": [{"wait": 1}], "expect": {"wrong": 1, "atEach": ["origin", "up"]}}])"),
       "/wrong/0/expect/atEach/1", "\"origin\", \"pointer\""},
      {Wrap(R"([{"wait": 1}])",
            R"([{"steps": [{"wait": 1}], "expect": {"wrong": 1, "completedAtLeast": 0, "at": "origin"}}])"),
       "/wrong/0/expect", "answered as wrong"},
      {Wrap(R"([{"wait": 1}])", "[]"), "/wrong", "at least one wrong action"},
      {Wrap(R"([{"wait": 1}])", R"([{"steps": [{"wait": 1}], "expect": {"completed": 1, "at": "origin"}}])"),
       "/wrong/0/expect", "answered as wrong"},
      {Wrap(R"([{"wait": 1}])", R"([{"steps": [{"wait": 1}], "expect": {"wrong": 1, "at": "left"}}])"),
       "/wrong/0/expect/at", "\"origin\", \"pointer\""},
  };
  for (auto& c : cases) {
    // A fresh list for each case, so errors[0] belongs to this text and not to an earlier one.
    std::vector<engine::ContentError> errors;
    EXPECT_FALSE(ParseSolution("Solutions/level1.json", c.text, 1, errors)) << c.text;
    // Reading errors[0] from an empty list would be undefined, so this check must come first.
    // ASSERT leaves the whole test, so the remaining cases don't run after it fails, whereas the
    // EXPECT lines let the loop go on.
    ASSERT_FALSE(errors.empty()) << c.text;
    EXPECT_EQ(errors[0].file, "Solutions/level1.json");
    EXPECT_EQ(errors[0].jsonPath, c.path) << c.text << "\n" << errors[0].ToString();
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << c.text << "\n" << errors[0].ToString();
  }
}

// The solution here expects a wrong answer and no completion, a form that is fine for a wrong
// action but not for the solution.
TEST(SolutionFile, ASolutionThatDoesNotCompleteIsRefused) {
  std::vector<engine::ContentError> errors;
  std::string text = R"({"solution": {"steps": [{"wait": 1}], "expect": {"wrong": 1, "at": "origin"}},
                        "wrong": [{"steps": [{"wait": 1}], "expect": {"wrong": 1, "at": [0, 1]}}]})";
  EXPECT_FALSE(ParseSolution("Solutions/level1.json", text, 1, errors));
  // Exactly one error: the wrong block, with its "at" given as a point, must not add a second.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].jsonPath, "/solution/expect");
}

// A level that never answers wrong shows its wrong actions as plays that raise nothing; the file
// says so with "wrong": 0 written out, so that a forgotten count is still refused.
TEST(SolutionFile, AWrongActionRaisesNothingOnlyWhenItSaysSo) {
  // Each pair is the expectation of the wrong action and whether the file is accepted.
  // "completed": 0 alone doesn't stand in for "wrong": 0, and "wrong": 0 together with a
  // completion is refused, because such a play would raise something after all.
  const std::pair<const char*, bool> cases[] = {
      {R"({"wrong": 0})", true},
      {R"({})", false},
      {R"({"completed": 0})", false},
      {R"({"wrong": 0, "completed": 1, "at": "origin"})", false},
  };
  for (auto& [expect, accepted] : cases) {
    // The first literal is made a std::string because two character pointers can't be added. The
    // tail "}]}" closes the wrong action, the array and the file.
    std::string text =
        std::string(R"({"solution": {"steps": [{"wait": 1}], "expect": {"completed": 1, "at": "origin"}},
                                       "wrong": [{"steps": [{"wait": 1}], "expect": )") +
        expect + "}]}";
    std::vector<engine::ContentError> errors;
    auto solution = ParseSolution("Solutions/level1.json", text, 1, errors);
    EXPECT_EQ(solution.has_value(), accepted) << expect;
    // Refused cases hold no value, so only the accepted one can be looked into.
    if (solution) {
      EXPECT_EQ(solution->wrong[0].expect.wrong, 0);
    }
  }
}

}  // namespace
