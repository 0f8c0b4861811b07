/*
 * Tests an address by its text alone; the scheme must be lower case.
 */
#include "engine/base/WebUrl.h"

#include <string_view>

namespace engine {

bool IsWebUrl(const std::string& url) {
  std::string_view u = url;
  size_t skip = 0;
  if (u.rfind("https://", 0) == 0)
    skip = 8;
  else if (u.rfind("http://", 0) == 0)
    skip = 7;
  else
    return false;
  if (u.size() <= skip || u[skip] == '/') return false;
  // Unsigned, so bytes above 0x7f do not turn negative and fail the test.
  for (unsigned char ch : u)
    if (ch <= 0x20 || ch == 0x7f) return false;
  return true;
}

}  // namespace engine
