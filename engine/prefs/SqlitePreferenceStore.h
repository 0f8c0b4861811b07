#pragma once
// The preference store on disk: one SQLite file (WAL) with one key-value table. Every Set and Delete
// is its own transaction, committed before it returns, so a process killed at any moment leaves the
// old or the new value of a key, never part of one. A write never waits for another program's lock:
// it fails at once and says so. Keys and values are bound as parameters.
//
// OpenPreferenceStore is what the game uses: when the file cannot be used (locked by another
// process, unreadable, not a database, damaged) it logs one error naming the file and hands back an
// in-memory store, leaving the file untouched.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The store's file in the data folder.
inline constexpr const char* kPreferenceFileName = "preferences.sqlite";

// `onWritten` becomes the SQLite store's (below).
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& dataDir,
                                                     std::function<void()> onWritten = {});

class SqlitePreferenceStore : public PreferenceStore {
 public:
  // Opens the file, creating it and its table on first use, and checks it. Null, with `error` set to
  // a message naming the file, when it cannot be used; the file is then left as it was.
  static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file, std::string& error);
  ~SqlitePreferenceStore() override;

  bool Has(const std::string& key) override;
  std::optional<std::string> Get(const std::string& key) override;
  bool Set(const std::string& key, const std::string& value) override;
  bool Delete(const std::string& key) override;

  const std::filesystem::path& file() const { return file_; }

  // Runs after each committed Set or Delete (not after a failed one): where the data folder is only
  // a copy of the host's own store, that is when it is written back.
  std::function<void()> onWritten;

 private:
  SqlitePreferenceStore(std::filesystem::path file, sqlite3* db) : file_(std::move(file)), db_(db) {}
  bool Prepare(std::string& error);
  // Runs a prepared write statement to its end; logs and returns false on failure.
  bool RunWrite(sqlite3_stmt* stmt, const char* what, const std::string& key);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
};

}  // namespace engine
