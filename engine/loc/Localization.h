#pragma once
// The current language and the phrases in it. Every table under content/Phrases/ (PhraseTable.h) is
// loaded on first use; a key lives in one table only.
//
// Lookups never fail loudly: a key without a text in the current language shows the key itself and
// logs one warning (per key and language); a language without any column shows English, with one
// warning. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/loc/PhraseTable.h"
#include "engine/object/Event.h"

namespace engine {

class Localization {
 public:
  static constexpr const char* kFolder = "Phrases";
  static constexpr const char* kFallbackLanguage = "English";

  // The language shown ("English" until set). Setting a different one raises OnLanguageChanged.
  static void SetCurrentLanguage(const std::string& name);
  static const std::string& CurrentLanguage();
  // Raised with the new language name after it changed.
  static Event<const std::string&>& OnLanguageChanged();

  // The phrase in the current language, or the key (see above).
  static std::string Get(std::string_view key);
  // The phrase with {0}, {1}, ... replaced by `args`. A phrase that is not a valid format shows as
  // it stands, with a warning.
  static std::string Format(std::string_view key, const std::vector<std::string>& args);
  static bool Has(std::string_view key);

  // Every table file under content/Phrases/, as resource paths, sorted.
  static std::vector<std::string> ListTables();
  // Reads every table and collects every problem (malformed files and rows, a key in two tables).
  static std::vector<PhraseTable> ReadTables(std::vector<ContentError>& errors);
  // Drops the loaded tables and the warnings given; the next lookup loads again. The current
  // language is kept.
  static void Reload();
};

}  // namespace engine
