/*
 * Gathers frame times for one level at a time and prints its line when the next level begins or
 * the profile is finished. The samples are then moved into the lists for the whole run, from which
 * Finish makes the summary.
 */
#include "app/LevelProfile.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace game::autoplay {

namespace {

// Resident memory now, in MB (Linux; 0 where /proc is not there).
double ResidentMb() {
  long pages = 0, resident = 0;
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  // The second number is the resident size in pages, hence the page size below.
  if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(f);
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

LevelProfile::Spread LevelProfile::Of(std::vector<double>& v) {
  if (v.empty()) return {};
  std::sort(v.begin(), v.end());
  // Nearest rank: for five values the median is ceil(2.5) = 3, the third, and the 99th percentile
  // is ceil(4.95) = 5, the last.
  auto rank = [&](double q) {
    size_t i = static_cast<size_t>(std::ceil(q * static_cast<double>(v.size())));
    return v[std::clamp<size_t>(i, 1, v.size()) - 1];
  };
  return {rank(0.5), rank(0.99), v.back()};
}

void LevelProfile::BeginLevel(int level, bool changed) {
  PrintLevel();
  level_ = level;
  changed_ = changed;
  change_ = 0;
}

void LevelProfile::AddFrame(double workMs, double drawMs) {
  work_.push_back(workMs);
  draw_.push_back(drawMs);
}

// Level 0 means that none is open, so the first BeginLevel prints nothing.
void LevelProfile::PrintLevel() {
  if (level_ == 0) return;
  ++levels_;
  allWork_.insert(allWork_.end(), work_.begin(), work_.end());
  allDraw_.insert(allDraw_.end(), draw_.begin(), draw_.end());
  size_t frames = work_.size();
  Spread w = Of(work_), d = Of(draw_);
  char change[32] = "-";
  if (changed_) {
    std::snprintf(change, sizeof change, "%.3f", change_);
    changeMax_ = std::max(changeMax_, change_);
  }
  std::fprintf(out_, "profile level %d frames %zu work %.3f %.3f %.3f draw %.3f %.3f %.3f change %s rss-mb %.0f\n",
               level_, frames, w.median, w.p99, w.max, d.median, d.p99, d.max, change, ResidentMb());
  std::fflush(out_);
  work_.clear();
  draw_.clear();
  level_ = 0;
}

void LevelProfile::Finish() {
  PrintLevel();
  size_t frames = allWork_.size();
  Spread w = Of(allWork_), d = Of(allDraw_);
  rusage usage{};
  // Linux gives the peak in kilobytes, so dividing by 1024 makes it megabytes.
  getrusage(RUSAGE_SELF, &usage);
  std::fprintf(out_,
               "profile all levels %d frames %zu work %.3f %.3f %.3f draw %.3f %.3f %.3f change-max %.3f "
               "peak-rss-mb %.0f\n",
               levels_, frames, w.median, w.p99, w.max, d.median, d.p99, d.max, changeMax_,
               static_cast<double>(usage.ru_maxrss) / 1024.0);
  std::fflush(out_);
}

}  // namespace game::autoplay
