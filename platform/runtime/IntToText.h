#pragma once

#include <cstdint>
#include <string>

namespace runtime {

// Decimal: a minus sign for negative values, no leading zeros, no grouping.
std::string IntToStr(std::int32_t value);

// Hexadecimal of the value's 32 bits taken as unsigned, upper-case digits, padded with zeros
// on the left to at least `digits` digits and never cut.
std::string IntToHex(std::int32_t value, int digits);

}  // namespace runtime
