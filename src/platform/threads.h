#pragma once

namespace wumble {

/// Whether the program may start threads of its own. A page that a plain static host serves has no memory shared
/// between threads, and so none but its own.
inline constexpr bool canStartThreads =
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    false;
#else
    true;
#endif

}  // namespace wumble
