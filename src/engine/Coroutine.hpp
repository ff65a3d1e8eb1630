#pragma once
// The only place that includes <coroutine>, so a shim can stand in on toolchains without it.
#include <coroutine>

namespace zb {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace zb
