/*
 * Turns the JSON text of a phrase table into rows with one text per language, and finds a
 * language's column. Parse reads the language list first because the row checks depend on its
 * length. A fault there ends the parse with no rows, while a faulty phrase row is reported and
 * dropped alone.
 */
#include "engine/loc/PhraseTable.h"

#include <set>

namespace engine {

using nlohmann::json;

PhraseTable PhraseTable::Parse(std::string file, std::string_view text, std::vector<ContentError>& errors) {
  PhraseTable t;
  t.file = std::move(file);
  auto fail = [&](std::string path, std::string message) {
    errors.push_back({t.file, std::move(path), std::move(message)});
  };

  // With exceptions off, a syntax error comes back as a discarded value, which carries no message.
  json j = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) {
    // Run the parser again for its message, which names the line and column.
    try {
      j = json::parse(text);
    } catch (const json::parse_error& e) {
      fail("", std::string("not valid JSON: ") + e.what());
      return t;
    }
    fail("", "not valid JSON");
    return t;
  }
  if (!j.is_object()) {
    fail("", "expected an object with \"languages\" and \"phrases\", got " + JsonTypeName(j));
    return t;
  }

  auto langs = j.find("languages");
  if (langs == j.end() || !langs->is_array() || langs->empty()) {
    fail("/languages", "expected a non-empty array of language names");
    return t;
  }
  std::set<std::string> seen;
  for (size_t i = 0; i < langs->size(); ++i) {
    const json& l = (*langs)[i];
    std::string path = "/languages/" + std::to_string(i);
    if (!l.is_string() || l.get<std::string>().empty()) {
      fail(path, "expected a language name, got " + JsonTypeName(l));
      return t;
    }
    // Column returns the first match, so a second column of the same name could never be reached.
    if (!seen.insert(l.get<std::string>()).second) {
      fail(path, "language \"" + l.get<std::string>() + "\" is listed twice");
      return t;
    }
    t.languages.push_back(l.get<std::string>());
  }

  auto phrases = j.find("phrases");
  if (phrases == j.end() || !phrases->is_object()) {
    fail("/phrases", "expected an object of phrase rows");
    return t;
  }
  for (auto& [key, row] : phrases->items()) {
    std::string path = "/phrases/" + key;
    if (key.empty()) {
      fail(path, "empty phrase key");
      continue;
    }
    if (!row.is_array()) {
      fail(path, "expected an array of texts, got " + JsonTypeName(row));
      continue;
    }
    // Equal lengths let an index from Column be used on every stored row. With three languages, a
    // row of two texts is reported and left out.
    if (row.size() != t.languages.size()) {
      fail(path, "expected " + std::to_string(t.languages.size()) + " texts (one per language), got " +
                     std::to_string(row.size()));
      continue;
    }
    std::vector<std::string> texts;
    bool ok = true;
    for (size_t i = 0; i < row.size() && ok; ++i) {
      if (!row[i].is_string()) {
        fail(path + "/" + std::to_string(i),
             "expected a text for " + t.languages[i] + ", got " + JsonTypeName(row[i]));
        ok = false;
      } else {
        texts.push_back(row[i].get<std::string>());
      }
    }
    // The loop stops at the first entry that is not a string, so a half-filled list must not be
    // stored.
    if (ok) t.rows.emplace(key, std::move(texts));
  }
  return t;
}

// The comparison is exact, including upper and lower case.
int PhraseTable::Column(std::string_view language) const {
  for (size_t i = 0; i < languages.size(); ++i)
    if (languages[i] == language) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
