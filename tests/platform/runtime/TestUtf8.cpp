/*
 * Checks the UTF-8 reader and writer against each other and against fixed bytes. CharactersOf
 * drains a string through ReadUtf8Character, and both tests compare what it returns. The first
 * feeds it well-formed and malformed bytes, the second feeds it what AppendUtf8 produced.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Utf8.h"

namespace {

std::vector<char32_t> CharactersOf(const std::string& text) {
  std::vector<char32_t> characters;
  // The loop has no step of its own: the reader has to move at forward, on a bad byte too, or this
  // never ends.
  for (std::size_t at = 0; at < text.size();) characters.push_back(runtime::ReadUtf8Character(text, at));
  return characters;
}

constexpr char32_t kBad = runtime::kReplacementCharacter;

TEST(Utf8, ReadsEachWellFormedCharacterAndEachStrayByteAsTheReplacement) {
  struct Case {
    const char* Name;
    std::string Text;
    std::vector<char32_t> Characters;
  };
  // A malformed sequence costs one replacement for each of its bytes, so E2 82 cut short gives
  // two, and a letter after it is still read.
  const Case cases[] = {
      {"ascii", "Ab.", {'A', 'b', '.'}},
      {"two, three and four bytes", "\xC3\x89\xE2\x82\xAC\xF0\x90\x90\x80", {0xC9, 0x20AC, 0x10400}},
      {"the largest code", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
      {"a stray continuation byte",
       "a\x80"
       "b",
       {'a', kBad, 'b'}},
      {"a sequence cut by the end", "a\xE2\x82", {'a', kBad, kBad}},
      {"a sequence cut by a letter",
       "\xE2\x82"
       "A",
       {kBad, kBad, 'A'}},
      {"an overlong full stop", "\xC0\xAE", {kBad, kBad}},
      {"an encoded surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
      {"a byte no sequence starts with", "\xFF", {kBad}},
  };
  for (const Case& c : cases) EXPECT_EQ(CharactersOf(c.Text), c.Characters) << c.Name;
}

TEST(Utf8, WritesEachLengthOfSequenceAndReadsItBack) {
  const char32_t firstAndLastOfEachLength[] = {'a', 0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF};
  for (const char32_t character : firstAndLastOfEachLength) {
    std::string text;
    runtime::AppendUtf8(text, character);
    EXPECT_EQ(CharactersOf(text), std::vector<char32_t>{character})
        << std::hex << static_cast<std::uint32_t>(character);
  }
  std::string text;
  // A round trip alone would miss an error that reader and writer share, so this one pins the
  // bytes.
  runtime::AppendUtf8(text, 0x10428);
  EXPECT_EQ(text, "\xF0\x90\x90\xA8");
}

}  // namespace
