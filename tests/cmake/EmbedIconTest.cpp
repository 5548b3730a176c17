#include "PellitIcon.h"

#include "ui/WindowIcon.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct TEmbeddedCase {
  int Size;
  const unsigned char* Bytes;
  std::size_t Length;
};

void PrintTo(const TEmbeddedCase& c, std::ostream* os) { *os << c.Size << " px"; }

const TEmbeddedCase kCases[] = {
    {16, kPellitIconPng16, kPellitIconPng16Size},    {22, kPellitIconPng22, kPellitIconPng22Size},
    {24, kPellitIconPng24, kPellitIconPng24Size},    {32, kPellitIconPng32, kPellitIconPng32Size},
    {48, kPellitIconPng48, kPellitIconPng48Size},    {64, kPellitIconPng64, kPellitIconPng64Size},
    {128, kPellitIconPng128, kPellitIconPng128Size}, {256, kPellitIconPng256, kPellitIconPng256Size},
};

std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t BigEndian32(const unsigned char* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

class EmbeddedIcon : public testing::TestWithParam<TEmbeddedCase> {};

TEST_P(EmbeddedIcon, HoldsTheRenderedFileByteForByte) {
  const TEmbeddedCase& c = GetParam();
  const std::string path = std::string(COUNTED_ICON_DIR) + "/" + std::to_string(c.Size) + "x" +
                           std::to_string(c.Size) + "/" + COUNTED_ICON_ID + ".png";
  const std::vector<unsigned char> file = ReadFile(path);
  ASSERT_FALSE(file.empty()) << path;
  EXPECT_EQ(std::vector<unsigned char>(c.Bytes, c.Bytes + c.Length), file);
}

// The window library hands the bytes to a PNG decoder as they are: the header must say the
// size that the symbol's name promises.
TEST_P(EmbeddedIcon, IsAPngOfTheNamedSize) {
  const TEmbeddedCase& c = GetParam();
  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  ASSERT_GE(c.Length, 24u);
  EXPECT_EQ(std::vector<unsigned char>(c.Bytes, c.Bytes + 8),
            std::vector<unsigned char>(std::begin(kSignature), std::end(kSignature)));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(c.Bytes) + 12, 4), "IHDR");
  EXPECT_EQ(BigEndian32(c.Bytes + 16), static_cast<std::uint32_t>(c.Size));
  EXPECT_EQ(BigEndian32(c.Bytes + 20), static_cast<std::uint32_t>(c.Size));
}

INSTANTIATE_TEST_SUITE_P(Sizes, EmbeddedIcon, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TEmbeddedCase>& testInfo) {
                           return "Png" + std::to_string(testInfo.param.Size);
                         });

// The generated source registers every embedded size, in order, for the program's windows.
TEST(WindowIcon, TheEmbeddedImagesAreRegisteredForTheWindows) {
  const auto images = ui::WindowIconImages();
  ASSERT_EQ(images.size(), std::size(kCases));
  for (std::size_t i = 0; i < images.size(); ++i) {
    EXPECT_EQ(images[i].Png, kCases[i].Bytes) << kCases[i].Size;
    EXPECT_EQ(images[i].Size, kCases[i].Length) << kCases[i].Size;
  }
}

}  // namespace
