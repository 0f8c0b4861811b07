#pragma once
// MF_ASSERT(condition, message) states what a programmer must never get wrong: when it does not
// hold, the program stops at once with the message and where it was written. Bad content, saved
// data or input are not programmer mistakes: they get a clear error and the game goes on.
// On in debug, test and sanitizer builds (MF_ASSERTS=1: every build type but Release).

namespace engine {

[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace engine

#if MF_ASSERTS
#define MF_ASSERT(condition, message) \
  ((condition) ? static_cast<void>(0) : ::engine::AssertFailed(#condition, message, __FILE__, __LINE__))
#else
#define MF_ASSERT(condition, message) static_cast<void>(0)
#endif
