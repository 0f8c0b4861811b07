/*
 * Parses, checks, formats and counts calendar dates, and takes the date out of a world-clock
 * reply. Small digit and character readers move through the text for Parse, which returns a date
 * only after Valid has accepted it. DateFromClockReply relies on Parse and ToIso together to let
 * through just one written form.
 */
#include "monetization/CalendarDate.h"

#include <cctype>
#include <ctime>

namespace game {

namespace {

bool Digits(const std::string& s, size_t from, size_t n, int& out) {
  if (from + n > s.size() || n == 0) return false;
  int v = 0;
  for (size_t i = from; i < from + n; ++i) {
    // std::isdigit is undefined for negative values, which a plain char can hold, hence the cast.
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    v = v * 10 + (s[i] - '0');
  }
  out = v;
  return true;
}

// Reads 1 or 2 (or up to `max`) digits at `at`, advancing it.
bool Number(const std::string& s, size_t& at, size_t max, int& out) {
  // Stops at max digits and leaves the rest for the next reader: in "123/4/2019" it takes 12, and
  // Expect then fails on the 3.
  size_t n = 0;
  while (at + n < s.size() && n < max && std::isdigit(static_cast<unsigned char>(s[at + n]))) ++n;
  if (n == 0 || !Digits(s, at, n, out)) return false;
  at += n;
  return true;
}

bool Expect(const std::string& s, size_t& at, char c) {
  if (at >= s.size() || s[at] != c) return false;
  ++at;
  return true;
}

}  // namespace

bool CalendarDate::Valid(int y, int m, int d) {
  // The month must be checked before it indexes the table below. The upper year limit keeps ToIso
  // at four year digits.
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // By this rule 2000 is a leap year and 1900 is not.
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return d <= days[m - 1] + (m == 2 && leap ? 1 : 0);
}

// Counts years from March, so that a leap day comes last in its year. For 1970-01-01: y is 1969,
// era 4, yoe 369, doy 306 and doe 135080, and 4 * 146097 + 135080 - 719468 gives 0.
long CalendarDate::DayNumber() const {
  // Days from civil (H. Hinnant's algorithm).
  int y = year - (month <= 2 ? 1 : 0);
  // Integer division truncates toward zero; subtracting 399 first makes it round down, so year -1
  // falls in era -1.
  long era = (y >= 0 ? y : y - 399) / 400;
  long yoe = y - era * 400;
  long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

std::string CalendarDate::ToIso() const {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
  return buf;
}

std::optional<CalendarDate> CalendarDate::Parse(const std::string& text) {
  int y = 0, m = 0, d = 0;
  // Text of this shape is settled here, even when the date is invalid. A ten-character US date
  // such as "10/12/2019" has no dashes and goes on to the second form.
  if (text.size() == 10 && text[4] == '-' && text[7] == '-' && Digits(text, 0, 4, y) && Digits(text, 5, 2, m) &&
      Digits(text, 8, 2, d)) {
    if (!Valid(y, m, d)) return std::nullopt;
    return CalendarDate{y, m, d};
  }
  // US general form: M/d/yyyy h:mm:ss AM
  size_t at = 0;
  int hh = 0, mm = 0, ss = 0;
  if (!Number(text, at, 2, m) || !Expect(text, at, '/') || !Number(text, at, 2, d) || !Expect(text, at, '/') ||
      !Digits(text, at, 4, y))
    return std::nullopt;
  at += 4;
  // The time may be missing altogether, but once anything follows the year it must be complete and
  // in range.
  if (at != text.size()) {
    if (!Expect(text, at, ' ') || !Number(text, at, 2, hh) || !Expect(text, at, ':') || !Number(text, at, 2, mm) ||
        !Expect(text, at, ':') || !Number(text, at, 2, ss) || !Expect(text, at, ' '))
      return std::nullopt;
    // Takes everything up to the end, so trailing text after AM or PM is rejected too.
    std::string ampm = text.substr(at);
    if ((ampm != "AM" && ampm != "PM") || hh < 1 || hh > 12 || mm > 59 || ss > 59) return std::nullopt;
  }
  if (!Valid(y, m, d)) return std::nullopt;
  return CalendarDate{y, m, d};
}

CalendarDate CalendarDate::Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::optional<std::string> DateFromClockReply(const std::string& reply, std::string& error) {
  static const std::string kMarker = "currentDateTime\":\"";
  size_t at = reply.find(kMarker);
  if (at == std::string::npos) {
    error = "the reply has no currentDateTime field";
    return std::nullopt;
  }
  std::string rest = reply.substr(at + kMarker.size());
  if (rest.size() < 10) {
    error = "fewer than 10 characters follow the currentDateTime field";
    return std::nullopt;
  }
  // Stored as it is and read back on every later day: only a real date will do.
  std::string date = rest.substr(0, 10);
  auto parsed = CalendarDate::Parse(date);
  // Parse alone would also accept a ten-character US date; writing the result back and comparing
  // turns "10/12/2019" away.
  if (!parsed || parsed->ToIso() != date) {
    error = "the currentDateTime field does not start with a date yyyy-MM-dd (\"" + date + "\")";
    return std::nullopt;
  }
  return date;
}

}  // namespace game
