// The tap-to-spot scripts on small levels built in code: which taps, key sequences and answers
// report success or a wrong answer, when, where, and what they change in the picture.
#include <gtest/gtest.h>

#include "core/StorePage.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/ui/Text.h"
#include "levels/tap/ClickLikeButton.h"
#include "levels/tap/FindDifferenceEgg.h"
#include "levels/tap/MergeDetector.h"
#include "levels/tap/OpenGameInStore.h"
#include "levels/tap/UnlockThePhone.h"
#include "levels/tap/WhereOrangeBox.h"
#include "support/ReportLog.h"

using namespace engine;
using namespace game;

namespace {

// The tests call the scripts' handlers directly, without touches or physics, and read the outcome
// from the report log. Take returns the reports since the last call and empties the log: C is a
// completion, W a wrong answer, followed by the place, with 0 for the origin.
class TapLevels : public ::testing::Test {
 protected:
  void SetUp() override {
    run.engine().scenes.CreateEmptyScene("Test");
    root = GameObject::Create("level");
  }
  GameObject* Add(const std::string& name, bool active = true) {
    GameObject* o = GameObject::Create(name, &root->transform());
    o->SetActive(active);
    return o;
  }
  template <class T>
  T* Script() {
    // The frame lets the script start before the test goes on. Fields set on the result therefore
    // come after the start; a script that needs them earlier has to be added by hand.
    T* s = Add("Script")->AddComponent<T>();
    run.Step(1);
    return s;
  }
  Text* Slot(const std::string& name) { return Add(name)->AddComponent<Text>(); }
  // Hands the detector a contact in which only the other object is filled in.
  static void Touch(Component* detector, GameObject* other) {
    Contact2D c;
    c.other = other;
    detector->OnTriggerEnter2D(c);
  }

  HeadlessRunner run;
  // Declared after the runner, so it is destroyed first, while the engine still exists.
  testing_support::ReportLog reports;
  GameObject* root = nullptr;
};

TEST_F(TapLevels, OddEggHatchesAtOnceAndCompletesASecondLaterAtTheOrigin) {
  auto* s = Script<FindDifferenceEgg>();
  GameObject* egg = Add("odd");
  s->hatchedEgg = Add("hatched", false);
  s->CorrectSelect(egg);
  EXPECT_FALSE(egg->activeSelf());
  EXPECT_TRUE(s->hatchedEgg->activeSelf());
  // The two waits close in on the one-second delay: nothing at 0.9 s, the completion by 1.1 s.
  run.StepSeconds(0.9f);
  EXPECT_EQ(reports.Take(), "");
  run.StepSeconds(0.2f);
  EXPECT_EQ(reports.Take(), "C@0");

  s->WrongSelect();  // at the pointer, which rests at the bottom left of the view
  EXPECT_EQ(reports.Take(), "W@-2.8,-5.0");
}

TEST_F(TapLevels, LikeCounterLagsOneBehindFromTheEighthPress) {
  struct Case {
    int presses;
    const char* shown;
    const char* onOk;
  };
  // OK judges the real number of presses, not the number shown: ten presses read "9" and are
  // right, eleven read "10" and are wrong.
  const Case cases[] = {{7, "7", "W@0"}, {8, "7", "W@0"}, {9, "8", "W@0"}, {10, "9", "C@0"}, {11, "10", "W@0"}};
  for (const Case& c : cases) {
    // Every case has its own script, because a wrong OK leaves a reset pending that would wipe the
    // next count.
    auto* s = Script<ClickLikeButton>();
    EXPECT_EQ(s->requireClickCount, 10);
    s->numText = Slot("count");
    for (int i = 0; i < c.presses; ++i) s->LikeButtonClick();  // no SfxPlayer: counts all the same
    EXPECT_EQ(s->numText->text, c.shown) << c.presses << " presses";
    s->OkButtonClick();
    EXPECT_EQ(reports.Take(), c.onOk) << c.presses << " presses";
    GameObject::Destroy(s->gameObject());
    run.Step(1);
  }
}

TEST_F(TapLevels, WrongLikeCountResetsTwoSecondsLaterWipingPressesMadeMeanwhile) {
  auto* s = Script<ClickLikeButton>();
  s->numText = Slot("count");
  // Eleven presses show "10". The one made during the wait raises that to "11", and the reset then
  // clears it with the rest.
  for (int i = 0; i < 11; ++i) s->LikeButtonClick();
  s->OkButtonClick();
  run.StepSeconds(1);
  s->LikeButtonClick();
  EXPECT_EQ(s->numText->text, "11");
  run.StepSeconds(1.1f);
  EXPECT_EQ(s->numText->text, "0");
  EXPECT_EQ(s->clickCount, 0);
  // Ten presses are right again only because the count really went back to 0; one left over would
  // make eleven.
  for (int i = 0; i < 10; ++i) s->LikeButtonClick();
  s->OkButtonClick();
  EXPECT_EQ(reports.Take(), "W@0 C@0");
}

TEST_F(TapLevels, PasscodeIsJudgedAtTheFourthKeyAndAWrongOneClearsTheSlotsLater) {
  auto* s = Script<UnlockThePhone>();
  EXPECT_EQ(s->correctPasscode, "7425");
  std::vector<Text*> slots;
  for (int i = 0; i < 4; ++i) {
    slots.push_back(Slot("slot" + std::to_string(i)));
    slots.back()->text = "_";
    s->passNumbers.push_back(slots.back()->gameObject());
  }
  // Three correct keys report nothing, as the code is judged by its length first.
  for (int key : {7, 4, 2}) s->KeyPress(key);
  EXPECT_EQ(reports.Take(), "");
  s->KeyPress(6);
  EXPECT_EQ(reports.Take(), "W@0");
  EXPECT_EQ(slots[3]->text, "6");
  s->KeyPress(5);  // during the wait: lengthens the string, changes nothing on screen
  EXPECT_EQ(s->passString, "74265");
  EXPECT_EQ(slots[0]->text, "7");
  run.StepSeconds(2.1f);
  for (Text* t : slots) EXPECT_EQ(t->text, "_");
  EXPECT_EQ(s->passString, "");

  // Works only because the wait emptied the string; behind the old "74265" these keys could not
  // match.
  for (int key : {7, 4, 2, 5}) s->KeyPress(key);
  EXPECT_EQ(reports.Take(), "C@0");
  s->KeyPress(1);  // after success: nothing more
  EXPECT_EQ(reports.Take(), "");
}

TEST_F(TapLevels, PasscodeWithFewerSlotsWritesOnlyThoseItHas) {
  auto* s = Script<UnlockThePhone>();
  s->correctPasscode = "1234";
  Text* only = Slot("slot0");
  // One real slot, one null and none for the last two keys: the digits that have no slot are not
  // shown, but they still count towards the code.
  s->passNumbers = {only->gameObject(), nullptr};
  for (int key : {1, 2, 3, 4}) s->KeyPress(key);
  EXPECT_EQ(only->text, "1");
  EXPECT_EQ(reports.Take(), "C@0");  // judged all the same
}

TEST_F(TapLevels, OrangeBoxAppearsOnlyWhereTheRedOneWasAndThenAloneAnswers) {
  // Added without Script(), because the script hides the orange box when it starts and so needs
  // its fields set before the first frame.
  auto* s = Add("Script")->AddComponent<WhereOrangeBox>();
  s->red = Add("red");
  s->red->transform().SetPosition({1.5f, -0.5f, 0});
  s->yellow = Add("yellow");
  s->orange = Add("orange");
  run.Step(1);
  EXPECT_FALSE(s->orange->activeSelf());  // hidden when the script starts
  auto* detector = s->yellow->AddComponent<MergeDetector>();
  run.Step(1);
  // The test never sets this link; the detector finds the script by itself.
  EXPECT_EQ(detector->whereOrangeBox.get(), s);

  s->WrongSpot();
  GameObject* elsewhere = Add("detector_blue");
  // The name of the touched object decides: "detector_blue" leaves everything as it was,
  // "detector_red" merges.
  Touch(detector, elsewhere);
  EXPECT_FALSE(s->isCorrectMove);
  Touch(detector, Add("detector_red"));
  EXPECT_TRUE(s->isCorrectMove);
  EXPECT_TRUE(s->orange->activeSelf());
  EXPECT_FALSE(s->red->activeSelf());
  EXPECT_FALSE(s->yellow->activeSelf());
  // The orange box was created elsewhere and takes over the red one's position.
  EXPECT_EQ(s->orange->transform().position(), Vec3(1.5f, -0.5f, 0));
  s->WrongSpot();  // silently ignored after the merge
  s->CorrectSpot();
  s->CorrectSpot();
  // One wrong answer from before the merge, none from after it, and a completion for each correct
  // tap, all placed at the pointer.
  EXPECT_EQ(reports.Take(), "W@-2.8,-5.0 C@-2.8,-5.0 C@-2.8,-5.0");
}

TEST_F(TapLevels, MergeWithoutAnOrangeBoxScriptDoesNothing) {
  // The scene has no orange box script to find, so the link stays empty and the contact must cope
  // with that.
  auto* detector = Script<MergeDetector>();
  EXPECT_FALSE(detector->whereOrangeBox);
  Touch(detector, Add("detector_red"));
  EXPECT_EQ(reports.Take(), "");
}

TEST_F(TapLevels, LikingTheGameOpensItsStorePageFirstAndTheNextOkCompletes) {
  auto* s = Script<OpenGameInStore>();
  s->reviewFrame = Add("frame", false);
  s->writeReviewText = Add("write");
  s->continueGameText = Add("continue", false);
  s->likedImage = Add("liked", false);
  s->dislikedImage = Add("disliked", false);
  // A reference to the platform's own list, so pages opened later show up in it.
  auto& opened = run.platform().openedUrls;

  s->LikeGame(true);
  EXPECT_TRUE(s->reviewFrame->activeSelf());
  EXPECT_TRUE(s->writeReviewText->activeSelf());
  EXPECT_FALSE(s->continueGameText->activeSelf());
  s->HandleOkButtonClick();
  EXPECT_TRUE(s->continueGameText->activeSelf());
  // The page opens a moment after OK, between 0.25 s and 0.35 s, while the text to go on is
  // already showing.
  run.StepSeconds(0.25f);
  EXPECT_TRUE(opened.empty());
  run.StepSeconds(0.1f);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://" + StoreHost() + "/store/apps/details?id=com.larkspen.puzzle_drop");
  EXPECT_EQ(reports.Take(), "");

  s->LikeGame(true);  // back from the store: the invitation to go on, not the review request
  EXPECT_FALSE(s->writeReviewText->activeSelf());
  EXPECT_TRUE(s->continueGameText->activeSelf());
  s->HandleOkButtonClick();
  EXPECT_EQ(reports.Take(), "C@0");
  // The second OK completes the level without opening the page again.
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(TapLevels, DislikingTheGameCompletesAtOnceWithoutTheStore) {
  // The review frame and both texts stay unset, so disliking has to work without them.
  auto* s = Script<OpenGameInStore>();
  s->likedImage = Add("liked");
  s->dislikedImage = Add("disliked", false);
  s->LikeGame(false);
  EXPECT_FALSE(s->likedImage->activeSelf());
  EXPECT_TRUE(s->dislikedImage->activeSelf());
  s->HandleOkButtonClick();
  // Longer than the 0.35 s within which the liked path opens the store, so a late opening would be
  // noticed.
  run.StepSeconds(0.5f);
  EXPECT_EQ(reports.Take(), "C@0");
  EXPECT_TRUE(run.platform().openedUrls.empty());
}

}  // namespace
