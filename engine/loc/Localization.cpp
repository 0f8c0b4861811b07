/*
 * Looks up phrases by key in the current language, from tables loaded on the first lookup. Get
 * finds the key's row, picks the language's column and falls back step by step; Format fills
 * arguments into what Get returns. Tables, index, warnings and current language share one State
 * per engine context, and changing the language raises an event without reloading anything.
 */
#include "engine/loc/Localization.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/base/EngineContext.h"
#include "engine/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Points into State::tables, so the index must be rebuilt whenever the tables are replaced.
struct Phrase {
  const PhraseTable* table;
  const std::vector<std::string>* texts;
};

struct State {
  std::string current = Localization::kFallbackLanguage;
  Event<const std::string&> changed;

  bool loaded = false;
  fs::path loadedRoot;
  std::vector<PhraseTable> tables;
  std::unordered_map<std::string, Phrase> phrases;
  std::set<std::string> warned;  // "language\nkey", and "language" for a language without columns
};

State& S() { return Context().state<State>(); }

void EnsureLoaded() {
  State& s = S();
  // A changed content root also triggers a load, which forgets the warnings given for the old one.
  if (s.loaded && s.loadedRoot == Resources::contentRoot()) return;
  std::vector<ContentError> errors;
  s.tables = Localization::ReadTables(errors);
  for (auto& e : errors) log::Error("LOC: {}", e.ToString());
  s.phrases.clear();
  s.warned.clear();
  for (auto& t : s.tables)
    for (auto& [key, texts] : t.rows) s.phrases.try_emplace(key, Phrase{&t, &texts});
  s.loaded = true;
  s.loadedRoot = Resources::contentRoot();
}

void WarnOnce(const std::string& what, const std::string& message) {
  if (S().warned.insert(what).second) log::Warning("LOC: {}", message);
}

}  // namespace

void Localization::SetCurrentLanguage(const std::string& name) {
  State& s = S();
  if (s.current == name) return;
  s.current = name;
  log::Info("LOC: language {}", name);
  // Raised after the new name is stored, so listeners that call Get already read the new language.
  s.changed.Raise(s.current);
}

const std::string& Localization::CurrentLanguage() { return S().current; }
Event<const std::string&>& Localization::OnLanguageChanged() { return S().changed; }

std::string Localization::Get(std::string_view keyView) {
  EnsureLoaded();
  State& s = S();
  std::string key(keyView);
  auto it = s.phrases.find(key);
  if (it == s.phrases.end()) {
    WarnOnce(s.current + "\n" + key, "no phrase \"" + key + "\"");
    return key;
  }
  const PhraseTable& t = *it->second.table;
  int col = t.Column(s.current);
  // Only a missing column falls back to English. With English and German columns, French shows the
  // English text, but an empty German cell shows the key.
  if (col < 0) {
    WarnOnce(s.current, t.file + " has no " + s.current + " column; showing " + kFallbackLanguage);
    col = t.Column(kFallbackLanguage);
  }
  if (col < 0 || (*it->second.texts)[static_cast<size_t>(col)].empty()) {
    WarnOnce(s.current + "\n" + key, "phrase \"" + key + "\" has no " + s.current + " text (" + t.file + ")");
    return key;
  }
  return (*it->second.texts)[static_cast<size_t>(col)];
}

std::string Localization::Format(std::string_view key, const std::vector<std::string>& args) {
  std::string phrase = Get(key);
  // Without arguments the phrase skips formatting, so doubled braces stay doubled.
  if (args.empty()) return phrase;
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  // Arguments are strings, so a numeric specifier such as {0:.2f} throws and the phrase is shown
  // unformatted.
  for (auto& a : args) store.push_back(a);
  try {
    return fmt::vformat(phrase, store);
  } catch (const fmt::format_error& e) {
    WarnOnce(S().current + "\n" + std::string(key) + "\nformat",
             "phrase \"" + std::string(key) + "\" in " + S().current + " is not a valid format: " + e.what());
    return phrase;
  }
}

bool Localization::Has(std::string_view key) {
  EnsureLoaded();
  return S().phrases.count(std::string(key)) > 0;
}

std::vector<std::string> Localization::ListTables() {
  std::vector<std::string> out;
  std::error_code ec;
  fs::path dir = Resources::contentRoot() / kFolder;
  // A missing folder sets ec and gives an empty list rather than an exception.
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (std::error_code fileEc; it->is_regular_file(fileEc) && it->path().extension() == ".json")
      out.push_back(std::string(kFolder) + "/" + it->path().stem().string());
  // Directory order is unspecified; sorting makes it predictable which table keeps a duplicate
  // key.
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<PhraseTable> Localization::ReadTables(std::vector<ContentError>& errors) {
  std::vector<PhraseTable> tables;
  std::map<std::string, std::string> owner;  // key → table
  for (auto& file : ListTables()) {
    auto text = Resources::ReadText(file, ".json");
    if (!text) {
      errors.push_back({file, "", "cannot be read"});
      continue;
    }
    PhraseTable t = PhraseTable::Parse(file, *text, errors);
    // The first table to hold a key owns it: a later table reports an error and loses that row,
    // but keeps its others.
    for (auto it = t.rows.begin(); it != t.rows.end();) {
      auto [o, added] = owner.try_emplace(it->first, file);
      if (!added) {
        errors.push_back({file, "/phrases/" + it->first, "key is already in " + o->second});
        it = t.rows.erase(it);
      } else {
        ++it;
      }
    }
    tables.push_back(std::move(t));
  }
  return tables;
}

void Localization::Reload() {
  // No event is raised, so texts already shown stay until something refreshes them.
  State& s = S();
  s.loaded = false;
  s.tables.clear();
  s.phrases.clear();
  s.warned.clear();
}

}  // namespace engine
