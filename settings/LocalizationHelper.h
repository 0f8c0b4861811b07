#pragma once
// The language tables: the drop-down's eight languages in their own names, and the name the
// localization layer knows each language code by.
#include <array>
#include <string>

#include "persistence/DeviceLanguage.h"

namespace game {

class LocalizationHelper {
 public:
  // The drop-down's entries, in its order; entry i stands for kDropdownLanguages[i].
  static const std::array<std::string, 8> languageStrings;
  static const std::array<DeviceLanguage, 8> kDropdownLanguages;

  // Indices 0 to 7 per the table; any other index is English.
  static DeviceLanguage ConvertDropdownIndexToSystemLanguage(int indexOfDropdown);
  // The index of one of the eight; any other code is 0 (English).
  static int ConvertSystemLanguageToDropdownIndex(DeviceLanguage code);
  // The localization layer's language name; a code without its own name is "English".
  static std::string GetLanguageStringBySystemCode(DeviceLanguage code);
};

}  // namespace game
