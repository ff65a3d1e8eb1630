#pragma once
// The only place that includes <coroutine>, so a shim can stand in on toolchains without it.
#if __has_include(<coroutine>)
#include <coroutine>

namespace zb {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace zb
#else
// libc++ 13 (emscripten 3.1) has the coroutine types only in std::experimental, where clang 14
// still finds them for C++20 coroutines.
#include <experimental/coroutine>

namespace zb {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace zb
#endif
