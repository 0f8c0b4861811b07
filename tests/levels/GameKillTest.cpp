// The game killed with SIGKILL at random moments while it plays levels and saves, again and again
// on one store: every reopening finds a sound database whose records read back in full, and no
// level the game had reported solved is lost.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "app/Autoplay.h"
#include "core/GameMaster.h"
#include "core/LevelEvents.h"
#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "persistence/Helper.h"
#include "persistence/SaverLoader.h"
#include "support/TempDir.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

// The child: from the next unlocked level on, solve each level and report the progress once the
// game has taken the completion; now and then the app goes to the background and back (more saves). After the
// last level it goes on saving that way until it is killed.
[[noreturn]] void PlayUntilKilled(const fs::path& dir, int firstLevel, int lastLevel, int report) {
  engine::log::SetMinLevel(engine::log::Level::Error);
  engine::Http::SetOffline(true);
  engine::HeadlessRunner run;
  run.engine().SetPrefs(engine::OpenPreferenceStore(dir));
  std::string why;
  if (!autoplay::OpenLevel(run, firstLevel, why)) _exit(3);
  std::mt19937 rng(static_cast<uint32_t>(firstLevel));
  for (int level = firstLevel; level <= lastLevel; ++level) {
    std::vector<engine::ContentError> errors;
    auto solution = autoplay::LoadSolution(level, errors);
    if (!solution) _exit(4);
    if (rng() % 2) {
      run.engine().Pause(true);
      run.engine().Pause(false);
    }
    if (std::string failed = autoplay::PlayHeadless(run, solution->solution); !failed.empty()) {
      std::fprintf(stderr, "level %d: %s\n", level, failed.c_str());
      _exit(5);
    }
    // Solved: the player's progress as the game holds it, which a kill from now on must not lose.
    std::string line = std::to_string(GameMaster::Instance->playerData.LastCompletedLevel) + "\n";
    [[maybe_unused]] auto w = write(report, line.data(), line.size());
    run.StepSeconds(1.7f);  // the congratulations panel opens
    LevelEvents::OnRequestNextLevel.Raise();
    std::string next = "Level" + std::to_string(level + 1);
    run.StepUntil([&] { return autoplay::PlacedLevel() && autoplay::PlacedLevel()->name == next; }, 2);
    run.StepSeconds(1);  // the panels of the level before fade out
  }
  for (;;) {
    run.engine().Pause(true);
    run.engine().Pause(false);
    run.Step(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// The store's state after a kill: integrity, the records, the progress.
struct Reopened {
  std::string integrity;
  std::vector<std::string> problems;
  int lastCompleted = 0;
};

Reopened Reopen(const fs::path& dir) {
  Reopened r;
  fs::path file = dir / engine::kPreferenceFileName;
  if (!fs::exists(file)) {
    r.integrity = "ok";  // killed before the file was made
    return r;
  }
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(
      db, "PRAGMA integrity_check",
      [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) += values[0] ? values[0] : "";
        return 0;
      },
      &r.integrity, nullptr);
  sqlite3_close(db);
  std::string error;
  auto store = engine::SqlitePreferenceStore::Open(file, error);
  if (!store) {
    r.problems.push_back(error);
    return r;
  }
  if (auto text = store->Get(SaverLoader::PLAYER_DATA))
    r.lastCompleted = Helper::Deserialize<PlayerData>(*text, r.problems).LastCompletedLevel;
  std::vector<std::string> more;
  if (auto text = store->Get(SaverLoader::SETTING_KEY)) Helper::Deserialize<GameSetting>(*text, more);
  r.problems.insert(r.problems.end(), more.begin(), more.end());
  return r;
}

TEST(GameKillTest, AKillAtAnyMomentAfterALevelIsSolvedLosesNothing) {
  testing_support::TempDir dir;
  std::mt19937 rng(20261223);
  constexpr int kRounds = 16;
  // Progress runs through the levels 1 … N that are present in order. (No engine in this process:
  // it forks.)
  const int totalLevels = autoplay::HighestLevelInOrder(autoplay::ListPlayableLevels());
  ASSERT_GT(totalLevels, 0);
  int reportedBest = 0, completions = 0;
  for (int round = 0; round < kRounds; ++round) {
    Reopened before = Reopen(dir.path);
    int next = before.lastCompleted + 1;
    if (next > totalLevels) {
      // Every level is done: start over on a fresh store so that the game keeps playing and saving.
      fs::remove_all(dir.path);
      fs::create_directories(dir.path);
      reportedBest = 0;
      next = 1;
    }
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      PlayUntilKilled(dir.path, next, totalLevels, pipeFds[1]);
    }
    close(pipeFds[1]);
    std::string reports;
    char buf[256];
    if (round % 2) {
      // Every other kill falls just after a level is reported solved, however slow the machine (a
      // sanitizer build, a busy CI host) makes the start.
      pollfd wait{pipeFds[0], POLLIN, 0};
      while (reports.find('\n') == std::string::npos && poll(&wait, 1, 60000) > 0) {
        ssize_t n = read(pipeFds[0], buf, sizeof buf);
        if (n <= 0) break;
        reports.append(buf, static_cast<size_t>(n));
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(rng() % 200));
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(50 + rng() % 1550));
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) reports.append(buf, static_cast<size_t>(n));
    close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the game ended by itself, status " << status;
    for (size_t at = 0, nl; (nl = reports.find('\n', at)) != std::string::npos; at = nl + 1) {
      reportedBest = std::max(reportedBest, std::stoi(reports.substr(at, nl - at)));
      ++completions;
    }

    Reopened after = Reopen(dir.path);
    EXPECT_EQ(after.integrity, "ok") << "round " << round;
    EXPECT_TRUE(after.problems.empty()) << "round " << round << ": " << after.problems[0];
    EXPECT_GE(after.lastCompleted, reportedBest) << "round " << round << ": a solved level is lost";
  }
  // The kills fell while levels were being solved, not only during start-ups.
  EXPECT_GE(completions, kRounds / 2);
}

}  // namespace
