/*
 * Maps language codes to names and back through one table, which also supplies the names used in
 * content files. A code is a position in that table, so moving an entry changes which name belongs
 * to a code. An unknown code gives an empty name, and an unknown name gives no value.
 */
#include "persistence/DeviceLanguage.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Registry.h"

namespace game {

namespace {

// Indexed by code.
constexpr std::array<std::string_view, kDeviceLanguageCount> kNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown"};

std::vector<std::pair<std::string, DeviceLanguage>> EnumTable() {
  std::vector<std::pair<std::string, DeviceLanguage>> out;
  for (int i = 0; i < kDeviceLanguageCount; ++i)
    out.emplace_back(std::string(kNames[i]), static_cast<DeviceLanguage>(i));
  return out;
}

}  // namespace

// Content files (language buttons) name languages the same way the saved settings do.
MF_REGISTER_ENUM(DeviceLanguage, EnumTable());

std::string_view DeviceLanguageName(DeviceLanguage language) {
  auto code = static_cast<int32_t>(language);
  // The check keeps a value cast from -1, say, from indexing outside the table. RecordWriter takes
  // the empty result as a refusal.
  return code >= 0 && code < kDeviceLanguageCount ? kNames[code] : std::string_view{};
}

std::optional<DeviceLanguage> DeviceLanguageFromName(std::string_view name) {
  // The match is exact: "English" gives code 10, while "english" gives nothing.
  for (int i = 0; i < kDeviceLanguageCount; ++i)
    if (kNames[i] == name) return static_cast<DeviceLanguage>(i);
  return std::nullopt;
}

}  // namespace game
