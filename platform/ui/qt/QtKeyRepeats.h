#pragma once

namespace ui {

// Whether a key press is a held key's repeat, as Windows tells it: a press of a key that went down
// and has not come up since. Qt's own mark misses many repeats on X11, where the server sends each
// as a release and a press, which Qt pairs only when it has read both; so there the server is asked
// to send a held key as presses alone, and a press of a key that is down is a repeat.

// Watches the application's keys from now on; once there is an application, and again is harmless.
void WatchKeyRepeats();
// The key press being handled, the last one the application saw, is a repeat.
bool KeyPressRepeats();

}  // namespace ui
