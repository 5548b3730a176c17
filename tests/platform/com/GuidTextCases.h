#pragma once

#include <ostream>

#include "runtime/Guid.h"
#include "runtime/Unknown.h"

namespace com_test {

// GUIDs and their exact text forms, for every test of the conversion.
struct TGuidTextCase {
  const char* name;
  runtime::TGUID guid;
  const char* text;
};

// Failures name the case instead of dumping its bytes.
inline void PrintTo(const TGuidTextCase& c, std::ostream* os) { *os << c.name; }

inline const TGuidTextCase kGuidTextCases[] = {
    {"IUnknown", runtime::IUnknown::IID, "{00000000-0000-0000-C000-000000000046}"},
    {"AllZeros", {}, "{00000000-0000-0000-0000-000000000000}"},
    // leading zeros in every field, including the first below 0x10000000
    {"SmallFields",
     {0x00ABCDEF, 0x0012, 0x0003, {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x0F}},
     "{00ABCDEF-0012-0003-0001-02030405060F}"},
    {"LeadingZeros",
     {0x0000BEEF, 0x000A, 0x0042, {0x00, 0x0C, 0x01, 0x00, 0x00, 0x00, 0x00, 0x09}},
     "{0000BEEF-000A-0042-000C-010000000009}"},
    {"AllOnes",
     {0xFFFFFFFF, 0xFFFF, 0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
     "{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}"},
    // fields as numbers, most significant digit first; bytes in stored order, not reversed
    {"Mixed",
     {0x1A2B3C4D, 0x5E6F, 0x7A8B, {0x9C, 0xAD, 0xBE, 0xCF, 0xD0, 0xE1, 0xF2, 0x03}},
     "{1A2B3C4D-5E6F-7A8B-9CAD-BECFD0E1F203}"},
    // upper-case letters in every group
    {"MixedLetters",
     {0xA1B2C3D4, 0xE5F6, 0x4A7B, {0x8C, 0x9D, 0xAE, 0xBF, 0xC0, 0xD1, 0xE2, 0xF3}},
     "{A1B2C3D4-E5F6-4A7B-8C9D-AEBFC0D1E2F3}"},
    // each group's digits are its own: no nibble leaks into a neighbour
    {"Alternating",
     {0xF0F0F0F0, 0x0F0F, 0xF00F, {0x0F, 0xF0, 0x00, 0xFF, 0x0F, 0xF0, 0x00, 0xFF}},
     "{F0F0F0F0-0F0F-F00F-0FF0-00FF0FF000FF}"},
};

}  // namespace com_test
