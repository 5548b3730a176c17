#pragma once

#include <gtest/gtest.h>

#include <string>

namespace tavrel {

// Whether `line` is the text form of a new random GUID: "{XXXXXXXX-XXXX-4XXX-YXXX-XXXXXXXXXXXX}",
// upper-case hexadecimal, version digit 4, variant digit Y one of 8, 9, A, B.
inline ::testing::AssertionResult IsVersion4GuidText(const std::string& line) {
  if (line.size() != 38)
    return ::testing::AssertionFailure() << '"' << line << "\" has " << line.size() << " characters";
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    const char wanted = i == 0 ? '{' : i == 37 ? '}' : (i == 9 || i == 14 || i == 19 || i == 24) ? '-' : 'x';
    const bool ok = wanted != 'x' ? c == wanted : (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
    if (!ok) return ::testing::AssertionFailure() << '"' << line << "\" has '" << c << "' at " << i;
  }
  if (line[15] != '4') return ::testing::AssertionFailure() << '"' << line << "\" is not version 4";
  if (std::string("89AB").find(line[20]) == std::string::npos)
    return ::testing::AssertionFailure() << '"' << line << "\" has variant digit " << line[20];
  return ::testing::AssertionSuccess();
}

}  // namespace tavrel
