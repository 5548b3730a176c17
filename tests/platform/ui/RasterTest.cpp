#include "ui/raster/Raster.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The image's words are what a toolkit shows 1:1 (Qt's RGB32): rows of opaque 0xFFRRGGBB.
TEST(RasterImage, PixelsAreStoredAsOpaqueRedGreenBlueWordsRowByRow) {
  constexpr std::int32_t kWidth = 23;
  ui::TRasterImage image(kWidth, 17);
  image.Fill(0, 0, kWidth, 17, 0x403020);
  const struct {
    ui::TColor color;
    std::uint32_t word;
  } cases[] = {
      {ui::clRed, 0xFFFF0000u},   // red is TColor's low byte and the word's third
      {ui::clBlue, 0xFF0000FFu},  // blue the other way round
      {ui::clLime, 0xFF00FF00u}, {0x123456, 0xFF563412u}, {ui::clBlack, 0xFF000000u},  // still opaque
  };
  for (const auto& c : cases) {
    image.Fill(7, 5, 8, 6, c.color);
    EXPECT_EQ(image.Bits()[5 * kWidth + 7], c.word) << std::hex << c.color;
    EXPECT_EQ(image.Pixel(7, 5), c.color);
    EXPECT_EQ(image.Bits()[5 * kWidth + 6], 0xFF000000u | 0x203040u) << "the neighbour keeps the background";
  }
}

TEST(RasterImage, RowsFollowTheWidthAfterAResize) {
  ui::TRasterImage image(4, 3);
  image.SetSize(7, 2);
  image.Line({0, 1}, {7, 1}, ui::clWhite);
  EXPECT_EQ(image.Bits()[7 * 1 + 0], 0xFFFFFFFFu);
  EXPECT_EQ(image.Bits()[7 - 1], 0xFF000000u);
}

}  // namespace
