#pragma once
// The coroutine support types under one name. Standard libraries from before C++20 coroutines were
// final (libc++ 13, which the browser build's compiler ships) have them only as
// <experimental/coroutine>, with the same shapes.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine
#else
#include <experimental/coroutine>
namespace engine {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine
#endif
