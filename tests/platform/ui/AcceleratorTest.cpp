/*
 * Runs captions through DisplayedCaption and CaptionAccelerator and compares both results with one
 * table. A single & marks the next character and disappears from the text, while && shows as one &
 * and marks nothing. Both functions see the same caption, so they must agree on which & is a mark.
 */
#include "ui/Accelerator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TCaptionCase {
  const char* What;
  std::string Caption;
  std::string Displayed;
  // Zero when the caption marks no character.
  char32_t Accelerator;
};

TEST(CaptionMarks, GiveTheDisplayedTextAndTheAccelerator) {
  // In "a&&&" the first two marks pair up and show one; the third has nothing after it, so it
  // shows as itself and the accelerator stays 0.
  const TCaptionCase cases[] = {
      {"no mark", "Generate", "Generate", 0},
      {"empty", "", "", 0},
      {"one mark", "New &Square", "New Square", U'S'},
      {"marked first character", "&Clear", "Clear", U'C'},
      {"the case as written", "&go", "go", U'g'},
      {"a doubled mark is one shown", "Fish && Chips", "Fish & Chips", 0},
      {"a doubled mark, then a mark", "Fish && &Chips", "Fish & Chips", U'C'},
      {"a doubled mark before the marked character", "&&&x", "&x", U'x'},
      {"two doubled marks", "a&&&&b", "a&&b", 0},
      {"a trailing mark shows", "a&", "a&", 0},
      {"a trailing mark after a doubled one", "a&&&", "a&&", 0},
      {"a mark alone", "&", "&", 0},
      {"a doubled mark at the end", "a&&", "a&", 0},
      {"a marked space", "a& b", "a b", U' '},
      {"a marked two-byte character", "&\xC3\x89t\xC3\xA9", "\xC3\x89t\xC3\xA9", U'\u00C9'},
      {"a marked three-byte character", "Pay &\xE2\x82\xAC", "Pay \xE2\x82\xAC", U'\u20AC'},
      {"a marked four-byte character", "&\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!", U'\U0001F600'},
      {"a marked stray byte", "&\xFFz", "\xFFz", U'\uFFFD'},
      {"two marks: the first is the accelerator", "&Nudge &Left", "Nudge Left", U'N'},
      {"a mark after a marked multibyte character", "&\xC3\xA9&x", "\xC3\xA9x", U'\u00E9'},
  };
  for (const TCaptionCase& c : cases) {
    EXPECT_EQ(ui::DisplayedCaption(c.Caption), c.Displayed) << c.What;
    EXPECT_EQ(ui::CaptionAccelerator(c.Caption), c.Accelerator) << c.What;
  }
}

}  // namespace
