#pragma once

#include <cstdint>

namespace pellit {

// The generator's state: 0 when the program starts and never reseeded, so the same presses
// give the same shapes in every run. Only RandomBelow changes it.
extern std::uint32_t RandomState;

// Advances RandomState (state * 134775813 + 1, modulo 2^32), then scales the new state into
// 0 .. Range - 1. Range must be positive.
std::int32_t RandomBelow(std::int32_t Range);

}  // namespace pellit
