#pragma once

// The line the memo benchmarks append, as Tavrel's presses do.

#include <string>

namespace bench {

inline const std::string kGuidLine = "{6B29FC40-CA47-1067-B31D-00DD010662DA}";

}  // namespace bench
