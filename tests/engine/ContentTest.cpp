// Content files: every kind of malformed file gives one clear problem (file, JSON path, message) and
// counts as missing; resource paths stay inside the content folder; well-formed files, prefab
// instances and their references build as written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>

#include "TestComponents.h"
#include "engine/base/Threading.h"
#include "engine/platform/HeadlessRunner.h"
#include "support/LogCapture.h"
#include "support/ScratchContent.h"
#include "support/TempDir.h"

using namespace engine;
using namespace enginetest;
namespace fs = std::filesystem;

namespace {

// Loads fixture and scratch files through Resources and checks both the failures and the objects
// built from them. The malformed files run as a table, one test for each row, comparing the
// collected problem with the logged one. Reading ahead is checked for equal results and for never
// blocking a Load, with the reader thread held at a known point. Path rules run against a
// temporary folder with links, and the last tests instantiate templates into an empty scene and
// follow fields, references and prefab overrides on the live objects.
struct BadFile {
  const char* file;
  const char* jsonPath;
  const char* message;  // a part of the message
};

// The path must match whole, the message only in part. A wrong array element is named by its index
// in the message, while the path stops at the field: "/numbers" with "[1]: ...". Keep the "../"
// row last, because the test name generator recognises it by position.
const BadFile kBadFiles[] = {
    {"Bad/Syntax", "", "JSON syntax error at line 2"},
    {"Bad/NotAnObject", "", "expected an object with an \"objects\" array"},
    {"Bad/UnknownKey", "/objects/0/colour", "unknown key \"colour\""},
    {"Bad/GeneratedNotAString", "/generated", "expected a string naming the tool that writes the file"},
    {"Bad/UnknownType", "/objects/0/components/0/type", "unknown component type \"Nope\""},
    {"Bad/UnknownField", "/objects/0/components/0/bogus", "unknown field \"bogus\" of Probe"},
    {"Bad/WrongType", "/objects/0/components/0/speed", "expected a number, got a string"},
    {"Bad/WrongEnum", "/objects/0/components/0/mood", "unknown value \"Sleepy\" (one of: Calm, Angry)"},
    {"Bad/WrongElement", "/objects/0/components/0/numbers", "[1]: expected an integer, got a string"},
    {"Bad/ChildWrongType", "/objects/0/children/1/components/0/flag", "expected a bool, got a number"},
    {"Bad/Dangling", "/objects/0/components/0/other", "no object \"Root/Missing\" in this file"},
    {"Bad/WrongComponentRef", "/objects/0/components/0/peer", "object \"Root/Plain\" has no Probe"},
    {"Bad/MissingRequired", "/objects/0/components/0", "missing required reference \"partner\" of Needy"},
    {"Bad/RequiredNull", "/objects/0/components/0", "missing required reference \"partner\" of Needy"},
    {"Bad/BindingUnknownOp", "/objects/0/components/0/onFire", "Probe has no operation \"Explode\""},
    {"Bad/BindingWrongArg", "/objects/0/components/0/onFire", "arg: expected an integer, got a string"},
    {"Bad/MissingPrefab", "/objects/0/prefab", "prefab \"Bad/NoSuchFile\" is missing or malformed"},
    {"Bad/SelfPrefab", "/objects/0/prefab", "prefab \"Bad/SelfPrefab\" contains itself"},
    {"Bad/CycleA", "/objects/0/prefab", "prefab \"Bad/CycleB\" is missing or malformed"},
    {"Bad/TransitionStepWrong", "/objects/0/components/0/steps", "[1]: action: unknown value \"Spin\""},
    {"Bad/NoSuchFile", "", "no such content file"},
    {"../content/Good/AllFields", "", "leaves content/"},
};

class BadContentTest : public ::testing::TestWithParam<BadFile> {};

// Runs the same file through both ways in: LoadUncached hands its problems to the caller, Load
// writes them to the log. A null template alone is not enough; a second, follow-on problem for the
// same mistake fails the test too.
TEST_P(BadContentTest, OneProblemWithFileAndPathAndTheTemplateIsMissing) {
  const BadFile& c = GetParam();
  FixtureContent content;
  HeadlessRunner run;
  testing_support::LogCapture logs;

  std::vector<ContentError> errors;
  EXPECT_EQ(Resources::LoadUncached(c.file, errors), nullptr);
  // Stops here on any other count, since the lines below read errors[0].
  ASSERT_EQ(errors.size(), 1u) << c.file;
  EXPECT_EQ(errors[0].file, c.file);
  EXPECT_EQ(errors[0].jsonPath, c.jsonPath) << errors[0].ToString();
  EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].ToString();

  // Load has to fail on its own account and log the very text the uncached call collected, behind
  // the "CONTENT: " prefix.
  EXPECT_EQ(Resources::Load(c.file), nullptr);
  EXPECT_TRUE(logs.Contains("CONTENT: " + errors[0].ToString())) << logs.All();
  EXPECT_TRUE(run.engine().scenes.GetActiveScene()->roots().empty());
}

// Test name suffixes must be unique and made of plain name characters, so the folder is dropped:
// "Bad/Syntax" becomes "Syntax". Two rows with the same file name in different folders would
// clash.
INSTANTIATE_TEST_SUITE_P(Files, BadContentTest, ::testing::ValuesIn(kBadFiles), [](const auto& c) {
  std::string n = fs::path(c.param.file).filename().string();
  return c.index + 1 == std::size(kBadFiles) ? std::string("DotDot") : n;
});

// CycleA holds CycleB, which holds CycleA again. The table sees only the outer problem, that
// CycleB is malformed; the cause is logged against CycleB, at the prefab key of its child object.
TEST(ContentTest, PrefabCycleNamesTheFileThatClosesIt) {
  FixtureContent content;
  testing_support::LogCapture logs;
  EXPECT_EQ(Resources::Load("Bad/CycleA"), nullptr);
  EXPECT_TRUE(logs.Contains("Bad/CycleB: /objects/0/children/0/prefab: prefab \"Bad/CycleA\" contains itself"))
      << logs.All();
}

// Reading ahead changes nothing a Load gives or reports: a good file is there as written, and a
// broken or missing one is reported once, by the Load that needs it.
TEST(ContentTest, ReadingAheadKeepsWhatLoadGivesAndReports) {
  testing_support::ScratchContent content;
  content.Write("Ahead/Good", R"({"objects": [{"name": "Egg"}]})");
  content.Write("Ahead/Broken", R"({"objects": [{"name": 3}]})");
  testing_support::LogCapture logs;
  // None of the three gets a result or an error here: the broken and the missing file must stay
  // silent until their Load.
  Resources::Preload({"Ahead/Good", "Ahead/Broken", "Ahead/Missing"});
  auto good = Resources::Load("Ahead/Good");
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->roots.at(0).name, "Egg");
  EXPECT_EQ(Resources::Load("Ahead/Broken"), nullptr);
  EXPECT_EQ(Resources::Load("Ahead/Missing"), nullptr);
  EXPECT_EQ(logs.CountContaining("Ahead/Broken: /objects/0/name", log::Level::Error), 1) << logs.All();
  EXPECT_EQ(logs.CountContaining("Ahead/Missing", log::Level::Error), 1) << logs.All();
  // The total guards against errors worded differently from the two counted above, such as one
  // from the reader itself.
  EXPECT_EQ(logs.Count(log::Level::Error), 2) << logs.All();
}

// A frame that needs a file the reader has in hand reads it itself: the reader runs only in spare
// time, so waiting for it could hold the frame up for as long as the core stays busy.
TEST(ContentTest, ALoadNeverWaitsForTheFileTheReaderHasInHand) {
  if (!ThreadsAvailable()) GTEST_SKIP() << "nothing is read ahead without threads";
  testing_support::ScratchContent content;
  content.Write("Ahead/Good", R"({"objects": [{"name": "Egg"}]})");
  // A two-way handshake: the reader sets taken once it holds the file, then sleeps until the test
  // sets release. A promise can be set only once, so the hook must run for a single file, which is
  // why just one is preloaded.
  std::promise<void> taken, release;
  std::shared_future<void> released = release.get_future().share();
  Resources::OnPreloadTaken([&](const std::string&) {
    taken.set_value();
    released.wait();
  });
  Resources::Preload({"Ahead/Good"});
  // Without this wait the Load could start before the reader has the file, and the test would pass
  // without trying the case.
  taken.get_future().wait();
  // Runs on its own thread so that a Load that blocks shows up as a timeout. Called directly, it
  // would hang the test, as release is set only afterwards.
  auto load = std::async(std::launch::async, [] { return Resources::Load("Ahead/Good"); });
  // The ten seconds are spent only on failure; a Load that does not wait ends this at once.
  bool returned = load.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  // Has to come before load.get() and FinishPreloads(), for both could otherwise wait for a reader
  // that is still held.
  release.set_value();
  auto tpl = load.get();
  // The hook refers to locals of this test, so the reader must be done and the hook removed before
  // any assertion can return early.
  Resources::FinishPreloads();
  Resources::OnPreloadTaken(nullptr);
  EXPECT_TRUE(returned) << "the Load waited for the reader";
  ASSERT_NE(tpl, nullptr);
  EXPECT_EQ(tpl->roots.at(0).name, "Egg");
  // The reader's copy, read second, does not replace the one the frame was given.
  EXPECT_EQ(Resources::Load("Ahead/Good"), tpl);
}

// ---- paths --------------------------------------------------------------------------------------

struct PathCase {
  const char* path;
  // Otherwise a part of the message, looked for both in ResolvePath's error and in the log of
  // Load.
  const char* error;  // nullptr: accepted
};

// Dots are judged by where they end up: "Good/./AllFields" stays inside, while "Good/../../secret"
// climbs one level above content. Links are judged by their target, so LinkIn passes and LinkOut
// does not.
const PathCase kPaths[] = {
    {"Good/AllFields", nullptr},
    {"Good/./AllFields", nullptr},
    {"", "empty resource path"},
    {"../secret", "leaves content/"},
    {"Good/../../secret", "leaves content/"},
    {"/etc/passwd", "is absolute"},
    {"Good\\AllFields", "forbidden characters"},
    {"LinkOut", "leads outside content/"},
    {"DirOut/file", "leads outside content/"},
    {"LinkIn", nullptr},
};

// A content folder in a temporary place, with links that lead out of it and one that stays inside.
class PathTest : public ::testing::Test {
 protected:
  // The targets of LinkOut and DirOut/file exist and are well formed, so their refusal can only
  // come from the path check and not from a missing or broken file.
  void SetUp() override {
    fs::create_directories(base / "content" / "Good");
    fs::create_directories(base / "outside");
    std::ofstream(base / "outside" / "secret.json") << R"({ "objects": [ { "name": "Secret" } ] })";
    std::ofstream(base / "outside" / "file.json") << R"({ "objects": [ { "name": "Secret" } ] })";
    std::ofstream(base / "content" / "Good" / "AllFields.json") << R"({ "objects": [ { "name": "A" } ] })";
    fs::create_symlink(base / "outside" / "secret.json", base / "content" / "LinkOut.json");
    fs::create_directory_symlink(base / "outside", base / "content" / "DirOut");
    fs::create_symlink(base / "content" / "Good" / "AllFields.json", base / "content" / "LinkIn.json");
    Resources::SetContentRoot(base / "content");
  }
  // Must stay declared before base, which is a reference into it and is bound in declaration
  // order.
  testing_support::TempDir dir;
  const fs::path& base = dir.path;
};

TEST_F(PathTest, ResolvedPathsStayInsideContent) {
  HeadlessRunner run;
  for (const PathCase& c : kPaths) {
    std::string err;
    auto resolved = Resources::ResolvePath(c.path, ".json", err);
    // A fresh capture for each row, so that a message logged for an earlier path cannot satisfy
    // this one.
    testing_support::LogCapture logs;
    auto tpl = Resources::Load(c.path);
    if (!c.error) {
      EXPECT_TRUE(resolved) << c.path << ": " << err;
      EXPECT_TRUE(tpl) << c.path << ": " << logs.All();
    } else {
      EXPECT_FALSE(resolved) << c.path;
      EXPECT_NE(err.find(c.error), std::string::npos) << c.path << ": " << err;
      EXPECT_FALSE(tpl) << c.path;
      // Plain text reading has to refuse the same paths as template loading.
      EXPECT_FALSE(Resources::ReadText(c.path, ".json")) << c.path;
      EXPECT_TRUE(logs.Contains(c.error)) << c.path << ": " << logs.All();
    }
  }
}

// ---- well-formed files --------------------------------------------------------------------------

TEST(ContentTest, EveryKindOfFieldIsSet) {
  FixtureContent content;
  HeadlessRunner run;
  run.engine().scenes.CreateEmptyScene("Test");
  auto tpl = Resources::Load("Good/AllFields");
  ASSERT_TRUE(tpl);
  Resources::InstantiateAll(*tpl, *run.engine().scenes.GetActiveScene());
  GameObject* root = GameObject::Find("Root");
  GameObject* second = GameObject::Find("Second");
  ASSERT_TRUE(root && second);
  EXPECT_EQ(root->tag, "Player");
  EXPECT_EQ(root->transform().localPosition, Vec3(1, 2, -1));
  EXPECT_FLOAT_EQ(root->transform().localRotation, 45);
  EXPECT_EQ(root->transform().localScale, Vec2(2, 3));

  auto* p = root->GetComponent<Probe>();
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_EQ(p->count, 7);
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->text, "hello");
  EXPECT_EQ(p->offset, Vec2(1, -1));
  EXPECT_EQ(p->spot, Vec3(1, 2, 0));
  // 128 / 255 is about 0.502, so an exact 0.5 would miss the tolerance; Second's tint below is the
  // one that holds exactly half.
  EXPECT_NEAR(p->tint.g, 128 / 255.f, 1e-6f);
  EXPECT_NEAR(p->tint.a, 128 / 255.f, 1e-6f);
  EXPECT_EQ(p->mood, Mood::Angry);
  EXPECT_EQ(p->numbers, (std::vector<int>{3, 1, 2}));
  ASSERT_TRUE(p->other);
  EXPECT_EQ(p->other->name, "Kid");
  // The reference resolves although its target is inactive.
  EXPECT_FALSE(p->other->activeSelf());
  auto* q = second->GetComponent<Probe>();
  EXPECT_EQ(p->peer.get(), q);
  EXPECT_FALSE(q->enabled());
  EXPECT_EQ(q->tint, (Color{0, 0.5f, 1, 1}));

  p->onFire.Invoke();
  // The binding names Second's Probe, which is disabled: a named target is called all the same.
  EXPECT_EQ(q->calls, std::vector<std::string>{"Take 5"});
  // Without a target a binding goes to the first active and enabled Probe: Root's, as Second's is
  // disabled.
  q->onFire.Invoke();
  EXPECT_EQ(p->calls, std::vector<std::string>{"Say any"});
}

TEST(ContentTest, PrefabInstancesMergeOverridesAndKeepTheirOwnReferences) {
  FixtureContent content;
  HeadlessRunner run;
  run.engine().scenes.CreateEmptyScene("Test");
  auto tpl = Resources::Load("Good/WithInstances");
  ASSERT_TRUE(tpl);
  Resources::InstantiateAll(*tpl, *run.engine().scenes.GetActiveScene());
  GameObject* menu = GameObject::Find("Menu");
  ASSERT_TRUE(menu);
  GameObject* play = menu->transform().Find("Play")->gameObject();
  GameObject* quit = menu->transform().Find("Quit")->gameObject();

  EXPECT_EQ(play->transform().localPosition, Vec3(0, 3, 0)) << "the instance's position wins";
  EXPECT_EQ(quit->transform().localPosition, Vec3(0, 1, 0)) << "the prefab's position stays";
  EXPECT_FALSE(quit->activeSelf());
  auto* pp = play->GetComponent<Probe>();
  // A second Probe here would mean the override was added beside the prefab's component.
  EXPECT_EQ(play->GetComponents<Probe>().size(), 1u) << "merged into the prefab's Probe";
  EXPECT_EQ(pp->text, "play");
  EXPECT_FLOAT_EQ(pp->speed, 1) << "what the instance does not set comes from the prefab";
  ASSERT_TRUE(play->GetComponent<FadeProbe>());
  EXPECT_FLOAT_EQ(play->GetComponent<FadeProbe>()->alpha, 0.5f);
  // The prefab's child keeps its place and the instance's own child follows it.
  ASSERT_EQ(play->transform().childCount(), 2);
  EXPECT_EQ(play->transform().GetChild(0)->gameObject()->name, "Label");
  EXPECT_EQ(play->transform().GetChild(1)->gameObject()->name, "Badge");

  // The prefab's own reference points into each instance's own tree.
  EXPECT_EQ(pp->other.get(), play->transform().Find("Label")->gameObject());
  // Compared for both instances, since a reference resolved once for the prefab would leave them
  // sharing one Label.
  EXPECT_EQ(quit->GetComponent<Probe>()->other.get(), quit->transform().Find("Label")->gameObject());
  EXPECT_EQ(quit->GetComponent<Probe>()->text, "base");

  auto* wiring = GameObject::Find("Wiring")->GetComponent<Probe>();
  // References from outside reach into an instance: to an object nested in it, and to a component
  // that came with the prefab.
  EXPECT_EQ(wiring->other.get(), play->transform().Find("Label")->gameObject());
  EXPECT_EQ(wiring->peer.get(), quit->GetComponent<Probe>());
}

TEST(ContentTest, InstantiateAtAPlaceUnderAParent) {
  FixtureContent content;
  HeadlessRunner run;
  run.engine().scenes.CreateEmptyScene("Test");
  auto tpl = Resources::Load("Prefabs/Button");
  ASSERT_TRUE(tpl);
  EXPECT_EQ(Resources::Load("Prefabs/Button"), tpl) << "cached";
  auto* parent = GameObject::Create("Parent");
  // Offset so that world and local places differ: for the world x of 4 checked below, the button's
  // local x has to be 4 - 10 = -6.
  parent->transform().localPosition = {10, 0, 0};
  GameObject* b = Resources::Instantiate(*tpl, Vec3{4, 5, 0}, 30, &parent->transform());
  EXPECT_EQ(b->parentObject(), parent);
  EXPECT_NEAR(b->transform().position().x, 4, 1e-5f);
  EXPECT_NEAR(b->transform().position().y, 5, 1e-5f);
  EXPECT_NEAR(b->transform().rotation(), 30, 1e-5f);
  EXPECT_EQ(b->scene(), parent->scene());
  // Children have to follow the root into the parent's scene.
  EXPECT_EQ(b->transform().Find("Label")->gameObject()->scene(), parent->scene());
}

}  // namespace
