// The SQLite preference store: values round-trip and survive reopening, a file that cannot be used
// leaves the game on an in-memory store without touching it, and a writer killed at any moment never
// leaves a torn value.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::unique_ptr<SqlitePreferenceStore> OpenOrFail(const fs::path& file) {
  std::string error;
  auto store = SqlitePreferenceStore::Open(file, error);
  EXPECT_TRUE(store) << error;
  EXPECT_EQ(error, "");
  return store;
}

TEST(PreferenceStore, SetGetHasDeleteRoundTrip) {
  TempDir dir;
  auto store = OpenOrFail(dir.path / kPreferenceFileName);
  ASSERT_TRUE(store);
  const std::pair<std::string, std::string> cases[] = {
      {"setting", "<GameSetting><enableMusic>true</enableMusic></GameSetting>"},
      {"empty value", ""},
      {"", "empty key"},
      {"quote'); DROP TABLE prefs; --", "x' OR '1'='1"},
      {"unicode ключ 鍵", "значение 値 🧠"},
      {std::string("nul\0key", 7), std::string("a\0b\0c", 5)},
      {"large", std::string(3 << 20, 'z')},
  };
  for (auto& [key, value] : cases) {
    EXPECT_FALSE(store->Has(key)) << key;
    EXPECT_EQ(store->Get(key), std::nullopt) << key;
    ASSERT_TRUE(store->Set(key, value)) << key;
    EXPECT_TRUE(store->Has(key)) << key;
    EXPECT_EQ(store->Get(key), value) << key;
  }
  // Nothing above reached the SQL text: every key is still there with its own value.
  for (auto& [key, value] : cases) EXPECT_EQ(store->Get(key), value) << key;

  ASSERT_TRUE(store->Set("setting", "second"));
  EXPECT_EQ(store->Get("setting"), "second");
  EXPECT_TRUE(store->Delete("setting"));
  EXPECT_FALSE(store->Has("setting"));
  EXPECT_TRUE(store->Delete("never there"));
  EXPECT_EQ(store->Get("large"), std::string(3 << 20, 'z'));
}

TEST(PreferenceStore, CreatedOnFirstUseAndKeptAcrossReopening) {
  TempDir dir;
  fs::path data = dir.path / "nested" / "data";
  {
    auto store = OpenPreferenceStore(data);
    ASSERT_TRUE(dynamic_cast<SqlitePreferenceStore*>(store.get()));
    EXPECT_TRUE(fs::exists(data / kPreferenceFileName));
    store->Set("playerdata", "<PlayerData><TotalHint>2</TotalHint></PlayerData>");
    store->Set("gone", "x");
    store->Delete("gone");
  }
  auto store = OpenOrFail(data / kPreferenceFileName);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->Get("playerdata"), "<PlayerData><TotalHint>2</TotalHint></PlayerData>");
  EXPECT_FALSE(store->Has("gone"));

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((data / kPreferenceFileName).c_str(), &db), SQLITE_OK);
  std::string mode;
  sqlite3_exec(
      db, "PRAGMA journal_mode",
      [](void* out, int, char** v, char**) {
        *static_cast<std::string*>(out) = v[0];
        return 0;
      },
      &mode, nullptr);
  sqlite3_close(db);
  EXPECT_EQ(mode, "wal");
}

// A file the store cannot use: how to make it, and what the error must say.
struct UnusableFile {
  const char* name;
  std::function<void(const fs::path& file)> make;
  const char* problem;
};

// Holds a lock on the file that keeps every other connection out, as another copy of the game would.
struct Locker {
  sqlite3* db = nullptr;
  explicit Locker(const fs::path& file) {
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                 "UPDATE prefs SET value = 'uncommitted' WHERE key = 'kept';",
                 nullptr, nullptr, nullptr);
  }
  ~Locker() {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
};
std::unique_ptr<Locker> g_locker;

void MakeStoreWithValue(const fs::path& file) {
  std::string error;
  auto store = SqlitePreferenceStore::Open(file, error);
  ASSERT_TRUE(store) << error;
  for (int i = 0; i < 50; ++i) store->Set("key" + std::to_string(i), std::string(200, char('a' + i % 26)));
  store->Set("kept", "value");
}

const UnusableFile kUnusable[] = {
    {"text", [](const fs::path& f) { WriteFile(f, "<PlayerData>not a database</PlayerData>\n"); },
     "is not a database file"},
    {"damaged page",
     [](const fs::path& f) {
       MakeStoreWithValue(f);
       std::string bytes = ReadFile(f);
       ASSERT_GT(bytes.size(), 8192u);
       for (size_t i = 4096 + 8; i < 4096 + 400; ++i) bytes[i] = char(0xA5);
       WriteFile(f, bytes);
     },
     "is damaged"},
    {"locked",
     [](const fs::path& f) {
       MakeStoreWithValue(f);
       g_locker = std::make_unique<Locker>(f);
     },
     "is locked"},
    {"a folder", [](const fs::path& f) { fs::create_directories(f); }, "cannot be opened"},
};

class UnusableStoreFile : public ::testing::TestWithParam<UnusableFile> {};

TEST_P(UnusableStoreFile, FallsBackToMemoryAndLeavesTheFileAlone) {
  TempDir dir;
  fs::path file = dir.path / kPreferenceFileName;
  GetParam().make(file);
  std::string before = fs::is_regular_file(file) ? ReadFile(file) : "";

  std::unique_ptr<PreferenceStore> store;
  {
    LogCapture log;
    store = OpenPreferenceStore(dir.path);
    ASSERT_EQ(log.Count(log::Level::Error), 1) << log.All();
    EXPECT_TRUE(log.Contains(file.string())) << log.All();
    EXPECT_TRUE(log.Contains(GetParam().problem)) << log.All();
  }
  ASSERT_TRUE(store);
  EXPECT_TRUE(dynamic_cast<InMemoryPreferenceStore*>(store.get()));
  EXPECT_TRUE(store->Set("setting", "in memory"));
  EXPECT_EQ(store->Get("setting"), "in memory");

  g_locker.reset();
  if (fs::is_regular_file(file)) {
    EXPECT_TRUE(ReadFile(file) == before) << "the file was changed";
  }
  if (std::string(GetParam().name) == "locked") {
    // Once the other program lets go, the old value is there as it was.
    auto reopened = OpenOrFail(file);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->Get("kept"), "value");
    EXPECT_FALSE(reopened->Has("setting"));
  }
}

INSTANTIATE_TEST_SUITE_P(Files, UnusableStoreFile, ::testing::ValuesIn(kUnusable), [](const auto& test) {
  std::string n = test.param.name;
  for (char& c : n)
    if (c == ' ') c = '_';
  return n;
});

// Saves run in the frame: a store that another program holds fails each write at once (it used to
// wait half a second per write for the lock) and takes the next one once the lock is gone.
TEST(PreferenceStore, AWriteToALockedStoreFailsAtOnceAndALaterOneGoesThrough) {
  TempDir dir;
  fs::path file = dir.path / kPreferenceFileName;
  auto store = OpenOrFail(file);
  ASSERT_TRUE(store);
  int written = 0;  // what a host whose folder is a copy is told to write back
  store->onWritten = [&] { ++written; };
  ASSERT_TRUE(store->Set("kept", "value"));
  // Another program in the middle of its own write (the store's connection is open, so it cannot
  // take the file for itself as Locker does).
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE prefs SET value = 'theirs' WHERE key = 'kept';", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  {
    LogCapture log;
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(store->Set("playerdata", "a"));
    EXPECT_FALSE(store->Set("setting", "b"));
    EXPECT_FALSE(store->Delete("kept"));
    // Not a speed measurement: three waits for the lock would take well over a second.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.4);
    EXPECT_EQ(log.Count(log::Level::Error), 3) << log.All();
    EXPECT_TRUE(log.Contains("locked")) << log.All();
  }
  EXPECT_EQ(written, 1) << "a failed write has nothing to write back";
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store->Set("playerdata", "a"));
  EXPECT_EQ(written, 2);
  EXPECT_EQ(store->Get("playerdata"), "a");
  EXPECT_EQ(store->Get("kept"), "value");
}

// Values whose every byte depends on a sequence number, so a mix of two writes is seen.
std::string WholeValue(uint32_t n) {
  std::string v = std::to_string(n) + ":";
  v.resize(256 * 1024, char('a' + n % 26));
  return v;
}
bool IsWhole(const std::string& v) {
  size_t colon = v.find(':');
  if (colon == std::string::npos) return false;
  return v == WholeValue(static_cast<uint32_t>(std::stoul(v.substr(0, colon))));
}

TEST(PreferenceStore, WriterKilledAtAnyMomentLeavesAWholeValue) {
  TempDir dir;
  fs::path file = dir.path / kPreferenceFileName;
  std::mt19937 rng(12345);
  int withValue = 0;
  constexpr int kRounds = 40;
  for (int round = 0; round < kRounds; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      std::string error;
      auto store = SqlitePreferenceStore::Open(file, error);
      if (!store) _exit(3);
      for (uint32_t n = static_cast<uint32_t>(round) * 100000;; ++n) {
        if (!store->Set("playerdata", WholeValue(n))) _exit(4);
        if (ready[1] >= 0) {
          [[maybe_unused]] auto w = write(ready[1], "x", 1);
          close(ready[1]);
          ready[1] = -1;
        }
      }
    }
    close(ready[1]);
    // Even rounds kill in the middle of the writing, odd ones at any moment from the start (while
    // the file or its table may still be being made).
    if (round % 2 == 0) {
      char c;
      ASSERT_EQ(read(ready[0], &c, 1), 1) << "the writer never stored a value";
      std::this_thread::sleep_for(std::chrono::microseconds(rng() % 20000));
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(rng() % 4000));
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round << ", status " << status;

    std::string error;
    auto store = SqlitePreferenceStore::Open(file, error);
    ASSERT_TRUE(store) << "round " << round << ": " << error;
    auto value = store->Get("playerdata");
    if (round % 2 == 0) {
      ASSERT_TRUE(value) << "round " << round;
    }
    if (value) {
      ++withValue;
      ASSERT_TRUE(IsWhole(*value)) << "round " << round << ": a torn value of " << value->size() << " bytes";
    }
  }
  EXPECT_GE(withValue, kRounds / 2);
}

}  // namespace
