// The saved records: their exact stored text, reading them back, and stored values that cannot be
// read.
#include <gtest/gtest.h>

#include "core/CoreFixture.h"
#include "persistence/Helper.h"
#include "persistence/SaverLoader.h"

using namespace game;
using coretest::CoreTest;

namespace {

// The declaration names utf-16 although the text is held in a plain std::string. It is part of the
// stored form, which these tests compare character by character.
const std::string kDecl = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";
// Starts with a space so that it can follow the element name directly. The order, xsi before xsd,
// matters to the exact comparisons.
const std::string kNs =
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";

// Serializes a copy of the record. A failure is reported here with its reason, and the empty text
// returned lets the caller's own checks run on.
std::string Text(auto record) {
  std::string err;
  auto t = Helper::Serialize(record, err);
  EXPECT_TRUE(t.has_value()) << err;
  return t.value_or("");
}

// The list holds the problems of this read only: Deserialize drops what an earlier read left in
// it, which the tests that reuse one list rely on.
template <class T>
T Read(const std::string& text, std::vector<std::string>& problems) {
  return Helper::Deserialize<T>(text, problems);
}

}  // namespace

TEST(RecordText, NewAndResetRecordsAsStored) {
  // A new record has no last date, so its element is left out altogether. The other fields are
  // written even at their defaults, in a fixed order.
  EXPECT_EQ(Text(PlayerData{}), kDecl + "<PlayerData" + kNs +
                                    ">\n"
                                    "  <TotalHint>2</TotalHint>\n"
                                    "  <RemainHeart>6</RemainHeart>\n"
                                    "  <TotalDeath>0</TotalDeath>\n"
                                    "  <PlayGameCount>0</PlayGameCount>\n"
                                    "  <LastCompletedLevel>0</LastCompletedLevel>\n"
                                    "  <IsDisableAds>false</IsDisableAds>\n"
                                    "</PlayerData>");
  PlayerData reset;
  reset.TotalHint = 9;
  reset.LastCompletedLevel = 7;
  reset.IsDisableAds = true;
  // ResetData does not give back a new record exactly: it sets the date to an empty string instead
  // of no value, so the text below gains an empty LastDatePlayGame element.
  reset.ResetData();
  EXPECT_EQ(Text(reset), kDecl + "<PlayerData" + kNs +
                             ">\n"
                             "  <TotalHint>2</TotalHint>\n"
                             "  <RemainHeart>6</RemainHeart>\n"
                             "  <TotalDeath>0</TotalDeath>\n"
                             "  <PlayGameCount>0</PlayGameCount>\n"
                             "  <LastCompletedLevel>0</LastCompletedLevel>\n"
                             "  <LastDatePlayGame />\n"
                             "  <IsDisableAds>false</IsDisableAds>\n"
                             "</PlayerData>");
  EXPECT_EQ(Text(GameSetting{}), kDecl + "<GameSetting" + kNs +
                                     ">\n"
                                     "  <enableMusic>true</enableMusic>\n"
                                     "  <enableSound>true</enableSound>\n"
                                     "  <enableVibration>true</enableVibration>\n"
                                     "  <currentLanguage>English</currentLanguage>\n"
                                     "</GameSetting>");
  // A record without fields is written as a single self-closing element.
  EXPECT_EQ(Text(GameInfomation{}), kDecl + "<GameInfomation" + kNs + " />");
}

TEST(RecordText, ValuesEscapesAndNegativeNumbers) {
  PlayerData p;
  // The lowest int is written as a subtraction because 2147483648 alone does not fit an int.
  p.TotalHint = -2147483647 - 1;
  p.TotalDeath = 2147483647;
  // In element text only <, & and > need escaping, and quotes stay as they are. The carriage
  // return is written as a reference because an XML reader turns a raw one followed by a newline
  // into a newline alone, and the value would come back changed.
  p.LastDatePlayGame = "a<b & c>d \"q\" 'x'\r\n";
  std::string text = Text(p);
  EXPECT_NE(text.find("<TotalHint>-2147483648</TotalHint>"), std::string::npos);
  EXPECT_NE(text.find("<LastDatePlayGame>a&lt;b &amp; c&gt;d \"q\" 'x'&#xD;\n</LastDatePlayGame>"),
            std::string::npos);
  // Read back, numbers keep to what the game can use (see below); the rest round-trips.
  p.TotalHint = PlayerData::kCountRange.min;
  // The ends of the permitted range must come back unchanged and without a problem, so the limits
  // themselves count as valid.
  p.TotalDeath = PlayerData::kCountRange.max;
  text = Text(p);
  std::vector<std::string> problems;
  PlayerData back = Read<PlayerData>(text, problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(back.TotalHint, p.TotalHint);
  EXPECT_EQ(back.TotalDeath, p.TotalDeath);
  EXPECT_EQ(back.LastDatePlayGame, p.LastDatePlayGame);

  GameSetting s;
  s.enableSound = false;
  s.currentLanguage = DeviceLanguage::Vietnamese;
  EXPECT_NE(Text(s).find("<enableSound>false</enableSound>"), std::string::npos);
  EXPECT_NE(Text(s).find("<currentLanguage>Vietnamese</currentLanguage>"), std::string::npos);

  // A text XML cannot carry is an error of the save, not a broken record.
  PlayerData bad;
  // The length is given explicitly: the letter and one control character, which XML 1.0 does not
  // permit even as a reference.
  bad.LastDatePlayGame = std::string("x\x01", 2);
  std::string err;
  EXPECT_FALSE(Helper::Serialize(bad, err).has_value());
  // The error names the field, so the log can tell which value stopped the save.
  EXPECT_NE(err.find("LastDatePlayGame"), std::string::npos);
}

TEST(RecordText, ReadInAnyOrderReportingUnknownAndKeepingDefaults) {
  std::vector<std::string> problems;
  // The fields come in another order than the writer's, with one unknown element among them and
  // enableSound missing. The unknown one is reported and the rest are still read.
  GameSetting s = Read<GameSetting>(kDecl + "<GameSetting" + kNs +
                                        ">\n  <currentLanguage>Japanese</currentLanguage>\n"
                                        "  <extra>1</extra>\n  <enableVibration>false</enableVibration>\n"
                                        "  <enableMusic>false</enableMusic>\n</GameSetting>",
                                    problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("<extra> is not one of its fields"), std::string::npos) << problems[0];
  EXPECT_FALSE(s.enableMusic);
  // Not in the text, so the default stays, and a missing field is not reported as a problem.
  EXPECT_TRUE(s.enableSound);
  EXPECT_FALSE(s.enableVibration);
  EXPECT_EQ(s.currentLanguage, DeviceLanguage::Japanese);

  // Neither the declaration nor the namespaces are required for reading.
  PlayerData p = Read<PlayerData>("<PlayerData><LastCompletedLevel>4</LastCompletedLevel></PlayerData>", problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(p.TotalHint, 2);
  EXPECT_EQ(p.RemainHeart, 6);
  EXPECT_EQ(p.LastCompletedLevel, 4);
  // A missing element leaves the date without a value, while the empty element read next gives an
  // empty string. The two states stay distinct through a save and a load.
  EXPECT_FALSE(p.LastDatePlayGame.has_value());

  p = Read<PlayerData>("<PlayerData><LastDatePlayGame /></PlayerData>", problems);
  EXPECT_EQ(p.LastDatePlayGame, std::string());
}

// One damaged PlayerData text and what must be left of it. Where a field cannot be read, the
// expected number is its default: 2 hints and level 0.
struct Malformed {
  const char* name;
  std::string text;
  int totalHint, lastLevel;  // what survives
  const char* problem;       // part of the reported problem
};

TEST(RecordText, UnreadableValuesKeepWhatCanBeRead) {
  // Two rules tell bad numbers apart. Text that is no 32-bit integer leaves the default, so
  // 2147483648 hints become 2. An integer outside the field's range moves to the nearest limit, so
  // level 2147483647 becomes 9999 and -5 hints become 0. A number cut off by the end of the text
  // is dropped, since the 1 could be the start of 12, but fields closed before the break are kept.
  // Of a repeated element the last value wins.
  const Malformed cases[] = {
      {"not XML", "garbage", 2, 0, "malformed XML"},
      {"empty text", "", 2, 0, "malformed XML"},
      {"another record", "<GameSetting><TotalHint>5</TotalHint></GameSetting>", 2, 0, "expected <PlayerData>"},
      {"number too large",
       "<PlayerData><TotalHint>2147483648</TotalHint><LastCompletedLevel>3</LastCompletedLevel></PlayerData>", 2,
       3, "\"2147483648\" is not a 32-bit integer"},
      {"not a number",
       "<PlayerData><TotalHint>5</TotalHint><LastCompletedLevel>three</LastCompletedLevel></PlayerData>", 5, 0,
       "<LastCompletedLevel>: \"three\""},
      {"text breaks off", "<PlayerData>\n  <TotalHint>5</TotalHint>\n  <LastCompletedLevel>1", 5, 0,
       "breaks off inside"},
      {"end tag mangled", "<PlayerData><TotalHint>7</TotalHint><LastCompletedLevel>9</LastCompleted></PlayerData>",
       7, 0, "malformed XML"},
      // Whatever is not read would be dropped unseen by the next save, so it is reported too; and
      // whatever is read must be writable again.
      {"misnamed element", "<PlayerData><TotalHints>7</TotalHints></PlayerData>", 2, 0,
       "<TotalHints> is not one of its fields"},
      {"attribute instead of element",
       "<PlayerData TotalHint=\"7\"><LastCompletedLevel>1</LastCompletedLevel></PlayerData>", 2, 1,
       "attribute TotalHint=\"7\" is not read"},
      {"attribute on a field", "<PlayerData><TotalHint unit=\"x\">3</TotalHint></PlayerData>", 3, 0,
       "<TotalHint>: the attribute unit"},
      {"second root element",
       "<PlayerData><TotalHint>3</TotalHint></PlayerData><PlayerData><TotalHint>7</TotalHint></PlayerData>", 3, 0,
       "second root element <PlayerData>"},
      {"repeated element", "<PlayerData><TotalHint>7</TotalHint><TotalHint>4</TotalHint></PlayerData>", 4, 0,
       "<TotalHint> appears more than once"},
      {"element inside a field", "<PlayerData><TotalHint>5<More>1</More></TotalHint></PlayerData>", 5, 0,
       "the element <More> inside it"},
      {"stray text", "<PlayerData>7<TotalHint>5</TotalHint></PlayerData>", 5, 0, "the text \"7\" between"},
      {"largest level", "<PlayerData><LastCompletedLevel>2147483647</LastCompletedLevel></PlayerData>", 2, 9999,
       "2147483647 is outside 0 … 9999"},
      {"negative hints", "<PlayerData><TotalHint>-5</TotalHint></PlayerData>", 0, 0, "-5 is outside 0"},
      {"largest hint stock", "<PlayerData><TotalHint>2147483647</TotalHint></PlayerData>", 1000000000, 0,
       "is outside 0 … 1000000000"},
      {"control character as a reference", "<PlayerData><LastDatePlayGame>a&#1;b</LastDatePlayGame></PlayerData>",
       2, 0, "<LastDatePlayGame>: 1 control character"},
      {"raw control character",
       std::string("<PlayerData><LastDatePlayGame>\x01\x02</LastDatePlayGame></PlayerData>"), 2, 0,
       "2 control characters"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> problems;
    PlayerData p = Read<PlayerData>(c.text, problems);
    EXPECT_EQ(p.TotalHint, c.totalHint) << c.name;
    EXPECT_EQ(p.LastCompletedLevel, c.lastLevel) << c.name;
    // No case mentions RemainHeart, so damage elsewhere must leave it at its default.
    EXPECT_EQ(p.RemainHeart, 6) << c.name;
    // A text may raise several problems, so they are joined and the expected part may be in any of
    // them.
    std::string all;
    for (auto& s : problems) all += s + "|";
    EXPECT_NE(all.find(c.problem), std::string::npos) << c.name << ": " << all;
    std::string err;
    // The record must be writable whatever was read. In the control character cases this means the
    // unwritable date was not taken over, or the next save would fail.
    EXPECT_TRUE(Helper::Serialize(p, err).has_value()) << c.name << ": " << err;
  }
  std::vector<std::string> problems;
  // Languages are stored by name. An unknown name falls back to English and does not affect the
  // field read before it.
  GameSetting s = Read<GameSetting>(
      "<GameSetting><enableMusic>false</enableMusic><currentLanguage>Klingon</currentLanguage></GameSetting>",
      problems);
  EXPECT_FALSE(s.enableMusic);
  EXPECT_EQ(s.currentLanguage, DeviceLanguage::English);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("\"Klingon\" is not a language name"), std::string::npos);
}

// What the game writes reads back with nothing to report: declaration, namespaces and all.
TEST(RecordText, TheGamesOwnTextHasNothingToReport) {
  PlayerData full;
  // The date is left out of a new record, so it is filled in here to have that element checked as
  // well.
  full.LastDatePlayGame = "2026-12-23";
  std::vector<std::string> player, setting, information;
  Read<PlayerData>(Text(full), player);
  Read<GameSetting>(Text(GameSetting{}), setting);
  Read<GameInfomation>(Text(GameInfomation{}), information);
  EXPECT_EQ(player.size() + setting.size() + information.size(), 0u);
}

// ---- the store -----------------------------------------------------------------------------------

using SaverLoaderTest = CoreTest;

// Relies on the store being empty at the start, so the first loads can only return defaults.
TEST_F(SaverLoaderTest, EmptyStoreGivesDefaultsAndDeleteRestoresThem) {
  PlayerData p = SaverLoader::LoadPlayerData();
  EXPECT_EQ(p.TotalHint, 2);
  EXPECT_EQ(p.RemainHeart, 6);
  EXPECT_EQ(p.LastCompletedLevel, 0);
  EXPECT_EQ(p.PlayGameCount, 0);
  GameSetting s = SaverLoader::LoadGameSetting();
  EXPECT_TRUE(s.enableMusic && s.enableSound && s.enableVibration);
  EXPECT_EQ(s.currentLanguage, DeviceLanguage::English);
  EXPECT_EQ(SaverLoader::GetLastDatePlay(), "");
  EXPECT_TRUE(logs.Has("Load game setting"));

  p.LastCompletedLevel = 12;
  p.TotalHint = 0;
  SaverLoader::SavePlayerData(p);
  EXPECT_TRUE(logs.Has("Save player data => last Level + hint = 12 --- 0"));
  EXPECT_EQ(SaverLoader::LoadPlayerData().LastCompletedLevel, 12);
  // After a delete, loading goes back to the defaults, just as with a store that never held the
  // record.
  SaverLoader::DeletePlayerData();
  EXPECT_TRUE(logs.Has("Delete Player Data"));
  EXPECT_EQ(SaverLoader::LoadPlayerData().LastCompletedLevel, 0);

  s.currentLanguage = DeviceLanguage::Korean;
  SaverLoader::SaveGameSetting(s);
  EXPECT_EQ(SaverLoader::LoadGameSetting().currentLanguage, DeviceLanguage::Korean);
  SaverLoader::DeleteSettingData();
  EXPECT_TRUE(logs.Has("Delete game setting data"));
  EXPECT_EQ(SaverLoader::LoadGameSetting().currentLanguage, DeviceLanguage::English);

  // This date is a plain string under its own key, separate from the player record. It is stored
  // as given, with no check or change of its form.
  SaverLoader::SetLastDatePlay("12/22/2026");
  EXPECT_EQ(store()["lastDatePlay"], "12/22/2026");
  EXPECT_EQ(SaverLoader::GetLastDatePlay(), "12/22/2026");

  SaverLoader::SaveGameInformation();
  // A copy, so that the second save can be compared with the first: saving again must give the
  // same text.
  std::string first = store()["game_information"];
  SaverLoader::SaveGameInformation();
  EXPECT_EQ(store()["game_information"], first);
  EXPECT_EQ(first, kDecl + "<GameInfomation" + kNs + " />");
}

TEST_F(SaverLoaderTest, UnreadableStoredTextIsKeptAsideWithAWarning) {
  const std::string broken =
      "<PlayerData><TotalHint>5</TotalHint><LastCompletedLevel>x</LastCompletedLevel></PlayerData>";
  // Written straight into the store, because the game's own writer would not produce such texts.
  store()["playerdata"] = broken;
  store()["setting"] = "<<<";
  // The readable hint count is used and the level falls back to 0. The whole original text is
  // copied to a second key, so the next save cannot destroy what was not understood.
  PlayerData p = SaverLoader::LoadPlayerData();
  EXPECT_EQ(p.TotalHint, 5);
  EXPECT_EQ(p.LastCompletedLevel, 0);
  EXPECT_EQ(store()["playerdata.unreadable"], broken);
  // One warning names both the key and the field, so the damaged value can be found from the log.
  EXPECT_EQ(logs.CountContaining("\"playerdata\" cannot be read in full: <LastCompletedLevel>",
                                 engine::log::Level::Warning),
            1);

  GameSetting s = SaverLoader::LoadGameSetting();
  EXPECT_TRUE(s.enableMusic);
  EXPECT_EQ(store()["setting.unreadable"], "<<<");
  EXPECT_EQ(logs.CountContaining("\"setting\" cannot be read in full: malformed XML", engine::log::Level::Warning),
            1);

  // Well-formed XML, but the wrong root element: this too counts as unreadable and is kept aside.
  store()["game_information"] = "<Other />";
  SaverLoader::LoadGameInformation();
  EXPECT_EQ(store()["game_information.unreadable"], "<Other />");

  // A readable record leaves nothing aside.
  store().erase("playerdata.unreadable");
  // Saving replaces the damaged text with a readable one, so the load after it has no reason to
  // create again the copy erased above.
  SaverLoader::SavePlayerData(p);
  SaverLoader::LoadPlayerData();
  EXPECT_EQ(store().count("playerdata.unreadable"), 0u);
}

// A stored value that could not be written back once stopped every later save of the record.
TEST_F(SaverLoaderTest, AStoredControlCharacterNoLongerStopsTheSaves) {
  // The date is a reference to a control character. Loading must drop it while keeping level 4,
  // for a date carried along would make the next save fail.
  const std::string stored =
      "<PlayerData><LastCompletedLevel>4</LastCompletedLevel>"
      "<LastDatePlayGame>&#1;</LastDatePlayGame></PlayerData>";
  store()["playerdata"] = stored;
  PlayerData p = SaverLoader::LoadPlayerData();
  EXPECT_EQ(store()["playerdata.unreadable"], stored);
  EXPECT_EQ(logs.CountContaining("control character", engine::log::Level::Warning), 1);
  // A changed level shows that the new record reached the store: loading 4 instead of 5 would mean
  // that the save had been lost.
  p.LastCompletedLevel = 5;
  SaverLoader::SavePlayerData(p);
  EXPECT_EQ(logs.CountContaining("SAVE:", engine::log::Level::Error), 0);
  EXPECT_EQ(SaverLoader::LoadPlayerData().LastCompletedLevel, 5);
}

TEST_F(SaverLoaderTest, FailedSaveIsLoggedAndLeavesTheStoredRecord) {
  PlayerData good;
  good.LastCompletedLevel = 3;
  SaverLoader::SavePlayerData(good);
  // Differs from the stored record in its level as well as its date, so the level loaded below
  // tells which of the two is in the store.
  PlayerData bad = good;
  bad.LastCompletedLevel = 4;
  bad.LastDatePlayGame = std::string("\x02", 1);
  SaverLoader::SavePlayerData(bad);
  // Still 3: the failed save neither replaced nor removed the earlier record. The game goes on
  // with an error in the log, not a crash.
  EXPECT_EQ(SaverLoader::LoadPlayerData().LastCompletedLevel, 3);
  EXPECT_EQ(logs.CountContaining("cannot write \"playerdata\"", engine::log::Level::Error), 1);
}
