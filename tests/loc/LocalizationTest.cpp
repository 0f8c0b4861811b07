// Phrase tables and the current language: the game's own tables are complete, malformed tables are
// reported with their place, and LocalizedText follows the language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>

#include "engine/content/Registry.h"
#include "engine/loc/Localization.h"
#include "engine/loc/LocalizedText.h"
#include "engine/loc/TextTarget.h"
#include "engine/platform/HeadlessRunner.h"
#include "settings/LocalizationHelper.h"
#include "support/LogCapture.h"
#include "support/ScratchContent.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The languages the game offers (its drop-down's eight), by the names it gives the localization layer.
std::vector<std::string> OfferedLanguages() {
  std::vector<std::string> out;
  // The codes go through the helper because tables are searched by language name, so a name that
  // matches no column shows up below as a missing column.
  for (auto code : game::LocalizationHelper::kDropdownLanguages)
    out.push_back(game::LocalizationHelper::GetLanguageStringBySystemCode(code));
  return out;
}

// Collects the distinct argument marks of a text. Order and repetition do not count: "{1} of {0}"
// and "{0}, {1}, {0}" both give the set {"{0}", "{1}"}. The pattern takes zero or more digits, so
// a bare "{}" counts as a mark too.
std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> out;
  static const std::regex re(R"(\{\d*\})");
  // A default-constructed sregex_iterator is the end marker. The iterator refers into the text,
  // which has to outlive the loop.
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
    out.insert(it->str());
  return out;
}

// Runs without the fixture, on the content root the game itself uses. Gaps are reported with
// non-fatal checks, so one run lists them all.
TEST(PhraseTables, EveryPhraseExistsInEveryOfferedLanguage) {
  std::vector<ContentError> errors;
  auto tables = Localization::ReadTables(errors);
  for (auto& e : errors) ADD_FAILURE() << e.ToString();
  // Fatal, because with no tables the loops below would check nothing and the test would pass.
  ASSERT_FALSE(tables.empty()) << "no tables under " << (Resources::contentRoot() / "Phrases");

  for (auto& t : tables) {
    for (auto& lang : OfferedLanguages()) {
      int col = t.Column(lang);
      // A negative column must not reach the cast to size_t below, where it would become a huge
      // index.
      if (col < 0) {
        ADD_FAILURE() << t.file << " has no " << lang << " column";
        continue;
      }
      for (auto& [key, texts] : t.rows)
        EXPECT_FALSE(texts[static_cast<size_t>(col)].empty())
            << t.file << ": \"" << key << "\" has no " << lang << " text";
    }
    // A translation that drops or adds an argument would show a raw "{0}" or lose the number.
    int en = t.Column("English");
    // Goes through every column of the table, offered or not. A text and its language share an
    // index, since a row with the wrong number of texts is refused by the parser.
    for (auto& [key, texts] : t.rows)
      for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(Placeholders(texts[i]), Placeholders(texts[static_cast<size_t>(en)]))
            << t.file << ": \"" << key << "\" in " << t.languages[i];
  }
}

// One malformed table and the single error it must give. The fields are plain pointers, so the
// cases are built from string literals, which last for the whole run.
struct BadTable {
  const char* what;
  const char* text;
  const char* path;     // expected JSON path of the error
  const char* message;  // part of the expected message
};

class PhraseTableParse : public ::testing::TestWithParam<BadTable> {};

// Each case holds exactly one fault and must give exactly one error. The count is asserted first
// because errors[0] is read right after it.
TEST_P(PhraseTableParse, ReportsWhereAndWhat) {
  std::vector<ContentError> errors;
  PhraseTable t = PhraseTable::Parse("Phrases/bad", GetParam().text, errors);
  ASSERT_EQ(errors.size(), 1u) << GetParam().what;
  EXPECT_EQ(errors[0].file, "Phrases/bad");
  EXPECT_EQ(errors[0].jsonPath, GetParam().path) << GetParam().what;
  EXPECT_NE(errors[0].message.find(GetParam().message), std::string::npos) << errors[0].message;
  // Only the cases with a "bad" row put this to the test; in the others the key never appears and
  // the count is zero anyway.
  EXPECT_EQ(t.rows.count("bad"), 0u) << "a broken row is left out";
}

// Paths count from zero: "/languages/1" is the second language and "/phrases/bad/1" the second
// text of that row. An empty path means the document as a whole. In the row cases "ok" is well
// formed, so the error can only come from "bad".
const BadTable kBadTables[] = {
    {"not JSON", R"({"languages": ["English"], )", "", "not valid JSON"},
    {"not an object", R"(["English"])", "", "expected an object"},
    {"no languages", R"({"phrases": {}})", "/languages", "non-empty array"},
    {"language twice", R"({"languages": ["English", "English"], "phrases": {}})", "/languages/1", "listed twice"},
    {"no phrases", R"({"languages": ["English"]})", "/phrases", "object of phrase rows"},
    {"row too short", R"({"languages": ["English", "French"], "phrases": {"ok": ["a", "b"], "bad": ["a"]}})",
     "/phrases/bad", "expected 2 texts"},
    {"row not an array", R"({"languages": ["English"], "phrases": {"ok": ["a"], "bad": "a"}})", "/phrases/bad",
     "expected an array"},
    {"text not a string",
     R"({"languages": ["English", "French"], "phrases": {"ok": ["a", "b"], "bad": ["a", 3]}})", "/phrases/bad/1",
     "French"},
};
// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique:
// "not JSON" becomes "not_JSON". The descriptions must therefore still differ once their other
// characters are replaced.
INSTANTIATE_TEST_SUITE_P(Cases, PhraseTableParse, ::testing::ValuesIn(kBadTables), [](const auto& p) {
  std::string n = p.param.what;
  for (char& c : n)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
});

// A text component standing in for the UI and world texts.
class FakeText : public Component, public TextTarget {
 public:
  // Counts every call, even one that sets the same text again, so a test can tell no write from a
  // repeated one.
  void SetText(const std::string& t) override {
    text = t;
    ++writes;
  }
  const std::string& GetText() const override { return text; }
  std::string text;
  int writes = 0;
};

// Tables of a test's own under a temporary content root.
class LocalizationFixture : public ::testing::Test {
 protected:
  // The two tables list their languages in a different order and share the key "menu.play". "half"
  // has empty translations and "bad.format" an unclosed brace; the tests below rely on each of
  // these.
  void SetUp() override {
    content_.emplace();
    content_->Write("Phrases/a", R"({"languages": ["English", "Japanese", "French"], "phrases": {
        "menu.play": ["Play", "プレイ", "Jouer"],
        "level": ["LVL {0}", "レベル {0}", "NIV. {0}"],
        "half": ["Only English", "", ""],
        "bad.format": ["{0", "{0", "{0"] }})");
    content_->Write("Phrases/b", R"({"languages": ["French", "English"], "phrases": {
        "title": ["Titre", "Title"],
        "menu.play": ["Encore", "Again"] }})");
  }
  // Runs before the members are destroyed, so the content goes while world_ is still in place.
  void TearDown() override { content_.reset(); }
  engine::ContextScope world_;  // its own language and tables, gone with the test
  std::optional<testing_support::ScratchContent> content_;
};

TEST_F(LocalizationFixture, TablesMergeByKeyAndColumnsByName) {
  // No language has been set yet, so these are the English texts.
  EXPECT_EQ(Localization::Get("menu.play"), "Play");
  EXPECT_EQ(Localization::Get("title"), "Title");
  Localization::SetCurrentLanguage("French");
  EXPECT_EQ(Localization::Get("title"), "Titre") << "columns found by name, not by position";
  EXPECT_EQ(Localization::Format("level", {"12"}), "NIV. 12");

  std::vector<ContentError> errors;
  // Reads the tables once more, only to get the error list. The repeated key is reported against
  // the later table, and the message names the one that had it first.
  Localization::ReadTables(errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].file, "Phrases/b");
  EXPECT_EQ(errors[0].jsonPath, "/phrases/menu.play");
  EXPECT_NE(errors[0].message.find("Phrases/a"), std::string::npos);
  EXPECT_EQ(Localization::Get("menu.play"), "Jouer") << "the first table keeps the key";
}

TEST_F(LocalizationFixture, MissingTextsShowTheKeyWithOneWarning) {
  testing_support::LogCapture log;
  Localization::SetCurrentLanguage("Japanese");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Localization::Get("no.such.key"), "no.such.key");
    // An empty text counts as missing and gives the key, not the English "Only English".
    EXPECT_EQ(Localization::Get("half"), "half");
  }
  // Six lookups but two warnings, one for each key.
  EXPECT_EQ(log.Count(log::Level::Warning), 2) << log.All();
  EXPECT_TRUE(log.Contains("no.such.key"));
  EXPECT_TRUE(log.Contains("\"half\" has no Japanese text"));

  // A malformed format shows the phrase as it stands.
  EXPECT_EQ(Localization::Format("bad.format", {"1"}), "{0");

  // A language without a column shows English, again with one warning.
  Localization::SetCurrentLanguage("German");
  // Here the whole column is missing, so English steps in, unlike the single empty text above.
  EXPECT_EQ(Localization::Get("menu.play"), "Play");
  EXPECT_EQ(Localization::Get("level"), "LVL {0}");
  EXPECT_TRUE(log.Contains("has no German column"));
}

TEST_F(LocalizationFixture, LocalizedTextFollowsTheLanguageWhileEnabled) {
  HeadlessRunner run;
  run.engine().scenes.CreateEmptyScene("Test");
  std::vector<std::string> changes;
  // The lambda refers to a local vector, so the returned id is kept to take the listener off
  // before the test ends.
  int listener = Localization::OnLanguageChanged().Add([&](const std::string& l) { changes.push_back(l); });

  auto* obj = GameObject::Create("Label");
  auto* text = obj->AddComponent<FakeText>();
  auto* loc = obj->AddComponent<LocalizedText>();
  loc->key = "level";
  loc->args = {"3"};
  // Setting the fields writes nothing by itself in this test's terms; Refresh puts "3" into "LVL
  // {0}". SetArgs further down needs no such call.
  loc->Refresh();
  EXPECT_EQ(text->text, "LVL 3");

  Localization::SetCurrentLanguage("Japanese");
  EXPECT_EQ(text->text, "レベル 3");
  loc->SetArgs({"4"});
  EXPECT_EQ(text->text, "レベル 4");

  // Disabled: no writes; enabling again writes the language of that moment.
  obj->SetActive(false);
  // The count is compared because it would also reveal a write that left the text unchanged.
  int writes = text->writes;
  Localization::SetCurrentLanguage("French");
  EXPECT_EQ(text->writes, writes);
  obj->SetActive(true);
  EXPECT_EQ(text->text, "NIV. 4");

  // Setting the same language again is no change.
  Localization::SetCurrentLanguage("French");
  // "French" appears once, from the switch made while the label was inactive; this listener does
  // not depend on the label.
  EXPECT_EQ(changes, (std::vector<std::string>{"Japanese", "French"}));

  // A destroyed label is no longer a listener.
  size_t listeners = Localization::OnLanguageChanged().size();
  GameObject::Destroy(obj);
  // The destruction is given a frame to take effect. The test's own listener is still registered,
  // hence one fewer and not zero.
  run.Step(1);
  EXPECT_EQ(Localization::OnLanguageChanged().size(), listeners - 1);
  Localization::SetCurrentLanguage("English");
  Localization::OnLanguageChanged().Remove(listener);
}

TEST_F(LocalizationFixture, LocalizedTextFromContent) {
  content_->Write("Scenes/Label", R"({"objects": [{"name": "Label", "components": [
      {"type": "LocalizedText", "key": "menu.play"}]}]})");
  HeadlessRunner run;
  run.engine().scenes.CreateEmptyScene("Test");
  testing_support::LogCapture log;
  auto tpl = Resources::Load("Scenes/Label");
  ASSERT_TRUE(tpl) << log.All();
  GameObject* obj = Resources::Instantiate(*tpl);
  auto* loc = obj->GetComponent<LocalizedText>();
  ASSERT_TRUE(loc);
  EXPECT_EQ(loc->key, "menu.play");
  // Without a text component it warns once and writes nothing.
  loc->Refresh();
  // A second occasion to write, after Refresh, must not add a warning. "menu.play" has a Japanese
  // text, so the lookup adds none either.
  Localization::SetCurrentLanguage("Japanese");
  EXPECT_EQ(log.Count(log::Level::Warning), 1) << log.All();
  EXPECT_TRUE(log.Contains("has no text component"));

  std::vector<ContentError> errors;
  content_->Write("Scenes/NoKey", R"({"objects": [{"name": "L", "components": [
      {"type": "LocalizedText"}]}]})");
  // A LocalizedText without a key makes the whole load fail, and the error has to mention the
  // field.
  EXPECT_FALSE(Resources::LoadUncached("Scenes/NoKey", errors));
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].ToString().find("key"), std::string::npos) << errors[0].ToString();
}

}  // namespace
