#include "settings/LocalizationHelper.h"

#include <utility>

namespace game {

// "English" and "日本語" name the languages in their own words (not "Engish", not "日本人", which
// means a Japanese person); the codes behind them are what is saved.
const std::array<std::string, 8> LocalizationHelper::languageStrings = {
    "English", "Español", "Português", "Tiếng Việt", "日本語", "한국어", "Русский язык", "Français"};

const std::array<DeviceLanguage, 8> LocalizationHelper::kDropdownLanguages = {
    DeviceLanguage::English,  DeviceLanguage::Spanish, DeviceLanguage::Portuguese, DeviceLanguage::Vietnamese,
    DeviceLanguage::Japanese, DeviceLanguage::Korean,  DeviceLanguage::Russian,    DeviceLanguage::French};

namespace {

// The languages with phrase tables of their own name; every other code is shown in English.
const std::pair<DeviceLanguage, const char*> kPackageNames[] = {
    {DeviceLanguage::Arabic, "Arabic"},
    {DeviceLanguage::French, "French"},
    {DeviceLanguage::German, "German"},
    {DeviceLanguage::Indonesian, "Indonesian"},
    {DeviceLanguage::Italian, "Italian"},
    {DeviceLanguage::Japanese, "Japanese"},
    {DeviceLanguage::Korean, "Korean"},
    {DeviceLanguage::Portuguese, "Portuguese"},
    {DeviceLanguage::Russian, "Russian"},
    {DeviceLanguage::Spanish, "Spanish"},
    {DeviceLanguage::Thai, "Thai"},
    {DeviceLanguage::Turkish, "Turkish"},
    {DeviceLanguage::Ukrainian, "Ukrainian"},
    {DeviceLanguage::Vietnamese, "Vietnamese"},
    {DeviceLanguage::ChineseSimplified, "ChineseSimplified"},
};

}  // namespace

DeviceLanguage LocalizationHelper::ConvertDropdownIndexToSystemLanguage(int indexOfDropdown) {
  if (indexOfDropdown < 1 || indexOfDropdown >= static_cast<int>(kDropdownLanguages.size()))
    return DeviceLanguage::English;
  return kDropdownLanguages[static_cast<size_t>(indexOfDropdown)];
}

int LocalizationHelper::ConvertSystemLanguageToDropdownIndex(DeviceLanguage code) {
  for (size_t i = 0; i < kDropdownLanguages.size(); ++i)
    if (kDropdownLanguages[i] == code) return static_cast<int>(i);
  return 0;
}

std::string LocalizationHelper::GetLanguageStringBySystemCode(DeviceLanguage code) {
  for (auto& [c, name] : kPackageNames)
    if (c == code) return name;
  return "English";
}

}  // namespace game
