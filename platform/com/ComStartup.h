#pragma once

namespace com {

// The library's start-up and shut-down steps, registered with runtime::TRegisterUnit so that
// the application object runs them: it starts the library for the main thread when it
// initialises and closes it after the windows are gone. Tests may call them directly.

// CoInitialize(nil); the start-up flag is set when the status has bit 31 clear, so "already
// started" (S_FALSE) counts too. A failure is not reported.
void StartComForMainThread() noexcept;

// CoUninitialize once, only when the flag is set; then clears the flag.
void StopComForMainThread() noexcept;

// The start-up flag.
bool ComStartedForTesting() noexcept;

}  // namespace com
