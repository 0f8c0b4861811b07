#include "engine/prefs/SqlitePreferenceStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/base/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// A statement never waits for another program's lock: saves run on the main thread, so a wait
// would freeze the frame. A locked store fails the save at once (logged) and the next save point
// writes the same record again.
constexpr int kBusyTimeoutMs = 0;

std::string Describe(sqlite3* db, int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "is locked by another program";
    case SQLITE_NOTADB:
      return "is not a database file";
    case SQLITE_CORRUPT:
      return fmt::format("is damaged ({})", db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    case SQLITE_CANTOPEN:
      return "cannot be opened (missing folder, no permission, or not a file)";
    case SQLITE_READONLY:
      return "is read-only";
    case SQLITE_PERM:
      return "cannot be read (no permission)";
    default:
      return fmt::format("cannot be used ({})", db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  }
}

// Runs one statement and hands each row's first column to `row`; returns the SQLite result code.
template <class F>
int Query(sqlite3* db, const char* sql, F&& row) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  while (rc == SQLITE_OK) {
    int step = sqlite3_step(stmt);
    if (step == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      row(text ? reinterpret_cast<const char*>(text) : "");
    } else {
      rc = step == SQLITE_DONE ? SQLITE_OK : step;
      break;
    }
  }
  sqlite3_finalize(stmt);
  return rc;
}

}  // namespace

std::unique_ptr<PreferenceStore> OpenPreferenceStore(const fs::path& dataDir, std::function<void()> onWritten) {
  std::error_code ec;
  fs::create_directories(dataDir, ec);  // a failure shows up as the file not opening, with its name
  std::string error;
  if (auto store = SqlitePreferenceStore::Open(dataDir / kPreferenceFileName, error)) {
    store->onWritten = std::move(onWritten);
    return store;
  }
  log::Error("PREFS: {}; the file is left as it is and nothing is saved in this run", error);
  return std::make_unique<InMemoryPreferenceStore>();
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& file, std::string& error) {
  sqlite3* db = nullptr;
  auto fail = [&](int rc, const std::string& why = {}) -> std::unique_ptr<SqlitePreferenceStore> {
    error = fmt::format("[{}] {}", file.string(), why.empty() ? Describe(db, rc) : why);
    if (db) {
      // Closing would otherwise checkpoint a leftover write-ahead log into the file.
      sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      sqlite3_close(db);
    }
    return nullptr;
  };

  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if (sqlite3_db_readonly(db, "main") == 1) return fail(SQLITE_READONLY);

  // Read the whole file before writing anything: a file that is not a database, is damaged or is
  // locked is found here and left as it was.
  std::string check;
  rc = Query(db, "PRAGMA quick_check", [&](const char* line) {
    if (check.empty()) check = line;
  });
  if (rc != SQLITE_OK) return fail(rc);
  if (check != "ok") return fail(SQLITE_CORRUPT, fmt::format("is damaged ({})", check));

  std::string mode;
  rc = Query(db, "PRAGMA journal_mode=WAL", [&](const char* m) { mode = m; });
  if (rc != SQLITE_OK) return fail(rc);
  if (mode != "wal") return fail(rc, fmt::format("cannot be switched to write-ahead logging (mode \"{}\")", mode));
  // NORMAL: with write-ahead logging a commit is whole once Set returns and survives the process
  // dying at any moment; only the disk sync waits for the next checkpoint, so a save costs no sync
  // in the frame (a power cut may take back the last commits, never part of one).
  rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK)
    rc = sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
                      nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);

  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(file, db));
  if (!store->Prepare(error)) return nullptr;
  return store;
}

bool SqlitePreferenceStore::Prepare(std::string& error) {
  const std::pair<const char*, sqlite3_stmt**> statements[] = {
      {"SELECT value FROM prefs WHERE key = ?1", &get_},
      {"INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
       &set_},
      {"DELETE FROM prefs WHERE key = ?1", &delete_},
  };
  for (auto& [sql, stmt] : statements) {
    int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    if (rc != SQLITE_OK) {
      error = fmt::format("[{}] {}", file_.string(), Describe(db_, rc));
      return false;
    }
  }
  return true;
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  sqlite3_finalize(get_);
  sqlite3_finalize(set_);
  sqlite3_finalize(delete_);
  sqlite3_close(db_);
}

bool SqlitePreferenceStore::Has(const std::string& key) { return Get(key).has_value(); }

std::optional<std::string> SqlitePreferenceStore::Get(const std::string& key) {
  sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  std::optional<std::string> value;
  int rc = sqlite3_step(get_);
  if (rc == SQLITE_ROW) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 0));
    value.emplace(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(get_, 0)));
  } else if (rc != SQLITE_DONE) {
    log::Error("PREFS: [{}] could not read \"{}\": {}", file_.string(), key, sqlite3_errmsg(db_));
  }
  sqlite3_reset(get_);
  sqlite3_clear_bindings(get_);
  return value;
}

bool SqlitePreferenceStore::Set(const std::string& key, const std::string& value) {
  auto limit = static_cast<size_t>(sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, -1));
  if (key.size() >= limit || value.size() >= limit) {
    log::Error("PREFS: [{}] could not store \"{}\": the value is too large ({} bytes)", file_.string(), key,
               value.size());
    return false;
  }
  sqlite3_bind_text(set_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_text(set_, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  return RunWrite(set_, "store", key);
}

bool SqlitePreferenceStore::Delete(const std::string& key) {
  sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  return RunWrite(delete_, "delete", key);
}

bool SqlitePreferenceStore::RunWrite(sqlite3_stmt* stmt, const char* what, const std::string& key) {
  int rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE)
    log::Error("PREFS: [{}] could not {} \"{}\": {}", file_.string(), what, key, sqlite3_errmsg(db_));
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (rc != SQLITE_DONE) return false;
  if (onWritten) onWritten();
  return true;
}

}  // namespace engine
