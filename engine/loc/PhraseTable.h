#pragma once
// A phrase table: one file under content/Phrases/ per area of the game, one row per phrase key, one
// column per language (by the language names the game passes to SetCurrentLanguage).
//
//   { "languages": ["English", "Spanish", ...],
//     "phrases": {
//       "menu.play": ["Play", "Jugar", ...],          one text per language, in the header's order
//       "level.label": ["LVL {0}", "NIVEL {0}", ...]  {0}, {1}: format arguments
//     } }
//
// An empty text counts as missing for that language.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Resources.h"

namespace engine {

struct PhraseTable {
  std::string file;                                      // resource path ("Phrases/menu")
  std::vector<std::string> languages;                    // the column names
  std::map<std::string, std::vector<std::string>> rows;  // key → one text per column

  // Reads a table from its text. Every problem goes to `errors`; rows with a problem are left out,
  // a file that is not a table at all gives an empty table.
  static PhraseTable Parse(std::string file, std::string_view text, std::vector<ContentError>& errors);

  // Column of a language, or -1.
  int Column(std::string_view language) const;
};

}  // namespace engine
