// The language tables: drop-down entries and the localization layer's names for every code.
#include <gtest/gtest.h>

#include <map>

#include "settings/LocalizationHelper.h"

using namespace game;
using L = DeviceLanguage;

namespace {

// Pins the fallback as well as the table: an index outside 0 to 7 has to give English, not fail.
// The cases -1, 8 and 1000 lie just below, just past and far past the list.
TEST(LocalizationHelper, DropdownIndexToCode) {
  const std::pair<int, L> cases[] = {{-1, L::English},   {0, L::English},  {1, L::Spanish},   {2, L::Portuguese},
                                     {3, L::Vietnamese}, {4, L::Japanese}, {5, L::Korean},    {6, L::Russian},
                                     {7, L::French},     {8, L::English},  {1000, L::English}};
  for (auto [index, code] : cases)
    EXPECT_EQ(LocalizationHelper::ConvertDropdownIndexToSystemLanguage(index), code) << "index " << index;
}

TEST(LocalizationHelper, CodeToDropdownIndex) {
  // The way back loses information: German, Unknown and the cast 99 have no entry and share index
  // 0 with English. German to an index and back therefore gives English.
  const std::pair<L, int> cases[] = {{L::English, 0},  {L::Spanish, 1}, {L::Portuguese, 2},     {L::Vietnamese, 3},
                                     {L::Japanese, 4}, {L::Korean, 5},  {L::Russian, 6},        {L::French, 7},
                                     {L::German, 0},   {L::Unknown, 0}, {static_cast<L>(99), 0}};
  for (auto [code, index] : cases)
    EXPECT_EQ(LocalizationHelper::ConvertSystemLanguageToDropdownIndex(code), index) << static_cast<int>(code);
}

TEST(LocalizationHelper, DropdownShowsNativeNames) {
  // The order matters, since a name's position is the index that the other two tables convert:
  // entry 7, "Français", must stand where index 7 means French.
  const std::array<std::string, 8> expected = {"English", "Español", "Português",    "Tiếng Việt",
                                               "日本語",  "한국어",  "Русский язык", "Français"};
  EXPECT_EQ(LocalizationHelper::languageStrings, expected);
}

TEST(LocalizationHelper, PackageNameOfEveryCode) {
  // Every code from 0 to 42 and a few outside; the ones not listed are "English".
  const std::map<int, std::string> named = {
      {1, "Arabic"},    {14, "French"},  {15, "German"},     {20, "Indonesian"}, {21, "Italian"},
      {22, "Japanese"}, {23, "Korean"},  {28, "Portuguese"}, {30, "Russian"},    {34, "Spanish"},
      {36, "Thai"},     {37, "Turkish"}, {38, "Ukrainian"},  {39, "Vietnamese"}, {40, "ChineseSimplified"}};
  // Checks the numeric value of each code, so renumbering the enumeration breaks it. Code 22 must
  // give "Japanese", while 6, absent from the map, must give "English".
  for (int code = -2; code <= 45; ++code) {
    auto it = named.find(code);
    EXPECT_EQ(LocalizationHelper::GetLanguageStringBySystemCode(static_cast<L>(code)),
              it == named.end() ? "English" : it->second)
        << "code " << code;
  }
}

}  // namespace
