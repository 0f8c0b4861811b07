#pragma once
// Calendar dates as the daily check reads and writes them. Stored dates come in two forms: the
// world-clock service's "yyyy-MM-dd", and the US general date-and-time form ("5/10/2019 12:00:00 AM")
// that earlier versions wrote. Both are read; only "yyyy-MM-dd" is written.
#include <optional>
#include <string>

namespace game {

struct CalendarDate {
  int year = 0, month = 0, day = 0;

  // Days since 1970-01-01 (proleptic Gregorian).
  long DayNumber() const;
  std::string ToIso() const;  // "yyyy-MM-dd"
  bool operator==(const CalendarDate&) const = default;

  static bool Valid(int y, int m, int d);
  // "yyyy-MM-dd" exactly, or the US general form "M/d/yyyy h:mm:ss AM|PM" (the time is ignored).
  static std::optional<CalendarDate> Parse(const std::string& text);
  // The device's local date today.
  static CalendarDate Today();
};

// The date after the `currentDateTime":"` marker of a world-clock reply: its first ten characters.
// nullopt with `error` set when the marker is missing or they are not a valid date "yyyy-MM-dd".
std::optional<std::string> DateFromClockReply(const std::string& reply, std::string& error);

}  // namespace game
