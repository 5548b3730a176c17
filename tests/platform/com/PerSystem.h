#pragma once

namespace com_test {

// What the library answers where the system's COM and our stand-in differ, on misuse and in
// message texts: `standIn`'s answer, or `ole32`'s on Windows. The Windows answers are Wine's,
// where these tests run.
template <class T>
constexpr T PerSystem([[maybe_unused]] T standIn, [[maybe_unused]] T ole32) {
#if defined(_WIN32)
  return ole32;
#else
  return standIn;
#endif
}

}  // namespace com_test
