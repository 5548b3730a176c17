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

#ifdef COUNTED_UI_QT
#include <QImage>
#include <QString>

#include "ui/qt/QtIconImage.h"
#elif defined(_WIN32)
#include "ui/win32/Win32IconImage.h"
#include "winapi/WinApi.h"
#endif

namespace {

// Each rendered size, embedded as the PNG file's bytes or, for the sizes in the build's PIXELS,
// as the file's decoded pixels.
struct TEmbeddedCase {
  int Size;
  const unsigned char* Png;
  std::size_t PngLength;
  const std::uint32_t* Pixels;
};

void PrintTo(const TEmbeddedCase& c, std::ostream* os) { *os << c.Size << " px"; }

const TEmbeddedCase kCases[] = {
    {16, nullptr, 0, kPellitIconPixels16},
    {22, kPellitIconPng22, kPellitIconPng22Size, nullptr},
    {24, nullptr, 0, kPellitIconPixels24},
    {32, kPellitIconPng32, kPellitIconPng32Size, nullptr},
    {48, kPellitIconPng48, kPellitIconPng48Size, nullptr},
    {64, nullptr, 0, kPellitIconPixels64},
    {128, kPellitIconPng128, kPellitIconPng128Size, nullptr},
    {256, kPellitIconPng256, kPellitIconPng256Size, nullptr},
};

std::string RenderedFile(int size) {
  return std::string(COUNTED_ICON_DIR) + "/" + std::to_string(size) + "x" + std::to_string(size) + "/" +
         COUNTED_ICON_ID + ".png";
}

std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t BigEndian32(const unsigned char* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

std::vector<TEmbeddedCase> PngCases() {
  std::vector<TEmbeddedCase> cases;
  for (const TEmbeddedCase& c : kCases)
    if (c.Png != nullptr) cases.push_back(c);
  return cases;
}

class EmbeddedPng : public testing::TestWithParam<TEmbeddedCase> {};

TEST_P(EmbeddedPng, HoldsTheRenderedFileByteForByte) {
  const TEmbeddedCase& c = GetParam();
  const std::vector<unsigned char> file = ReadFile(RenderedFile(c.Size));
  ASSERT_FALSE(file.empty()) << RenderedFile(c.Size);
  EXPECT_EQ(std::vector<unsigned char>(c.Png, c.Png + c.PngLength), file);
}

// The window library hands the bytes to a PNG decoder as they are: the header must say the
// size that the symbol's name promises.
TEST_P(EmbeddedPng, IsAPngOfTheNamedSize) {
  const TEmbeddedCase& c = GetParam();
  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  ASSERT_GE(c.PngLength, 24u);
  EXPECT_EQ(std::vector<unsigned char>(c.Png, c.Png + 8),
            std::vector<unsigned char>(std::begin(kSignature), std::end(kSignature)));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(c.Png) + 12, 4), "IHDR");
  EXPECT_EQ(BigEndian32(c.Png + 16), static_cast<std::uint32_t>(c.Size));
  EXPECT_EQ(BigEndian32(c.Png + 20), static_cast<std::uint32_t>(c.Size));
}

INSTANTIATE_TEST_SUITE_P(Sizes, EmbeddedPng, testing::ValuesIn(PngCases()),
                         [](const testing::TestParamInfo<TEmbeddedCase>& testInfo) {
                           return "Png" + std::to_string(testInfo.param.Size);
                         });

// The generated source registers every embedded size, in order, for the program's windows.
TEST(WindowIcon, TheEmbeddedImagesAreRegisteredForTheWindows) {
  const auto images = ui::WindowIconImages();
  ASSERT_EQ(images.size(), std::size(kCases));
  for (std::size_t i = 0; i < images.size(); ++i) {
    const TEmbeddedCase& c = kCases[i];
    EXPECT_EQ(images[i].Png, c.Png) << c.Size;
    EXPECT_EQ(images[i].Size, c.PngLength) << c.Size;
    EXPECT_EQ(images[i].Pixels, c.Pixels) << c.Size;
    EXPECT_EQ(ui::IconImageWidth(images[i]), c.Size) << c.Size;
  }
}

#ifdef COUNTED_UI_QT
// What the window gets of each registered image, decoded at build time or at run time, is the
// rendered file's picture as Qt's own reader decodes it, every pixel and its alpha.
TEST(WindowIcon, QtSeesEachImageAsTheRenderedFile) {
  for (const ui::TIconImage& image : ui::WindowIconImages()) {
    const int size = ui::IconImageWidth(image);
    const QImage file =
        QImage(QString::fromStdString(RenderedFile(size))).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(file.isNull()) << size;
    const QImage seen = ui::QtIconImage(image).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(seen.size(), file.size()) << size;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        ASSERT_EQ(seen.pixel(x, y), file.pixel(x, y)) << size << " px at " << x << "," << y;
  }
}
#elif defined(_WIN32)
struct TIconBits {
  std::vector<std::uint32_t> Colour;  // top down
  std::vector<std::uint32_t> Mask;    // one word a pixel: 0 shown, else not
};

std::vector<std::uint32_t> BitsOf(HBITMAP bitmap, int side) {
  // 32-bit rows, top down.
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), side, -side, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<std::uint32_t> bits(static_cast<std::size_t>(side) * side);
  const HDC dc = GetDC(nullptr);
  const int rows = GetDIBits(dc, bitmap, 0, side, bits.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  EXPECT_EQ(rows, side);
  return bits;
}

TIconBits IconBits(HICON icon, int side) {
  ICONINFO info{};
  if (icon == nullptr || !GetIconInfo(icon, &info)) return {};
  TIconBits bits{BitsOf(info.hbmColor, side), BitsOf(info.hbmMask, side)};
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  DestroyIcon(icon);
  return bits;
}

// An icon made from the decoded pixels is the one the system makes of the rendered PNG file, at
// the image's own size and scaled to another: colours, alpha and the mask alike.
TEST(WindowIcon, Win32MakesOfThePixelsTheIconOfTheRenderedFile) {
  for (const TEmbeddedCase& c : kCases) {
    if (c.Pixels == nullptr) continue;
    std::vector<unsigned char> file = ReadFile(RenderedFile(c.Size));
    ASSERT_FALSE(file.empty()) << c.Size;
    const ui::TIconImage pixels{.Png = nullptr, .Size = 0, .Pixels = c.Pixels, .Side = c.Size};
    const ui::TIconImage png{.Png = file.data(), .Size = file.size(), .Pixels = nullptr, .Side = 0};
    for (const int side : {c.Size, c.Size * 3 / 4}) {
      const TIconBits fromPixels = IconBits(ui::IconFromImage(pixels, side), side);
      const TIconBits fromPng = IconBits(ui::IconFromImage(png, side), side);
      ASSERT_FALSE(fromPng.Colour.empty()) << c.Size;
      EXPECT_EQ(fromPixels.Colour, fromPng.Colour) << c.Size << " px at " << side;
      EXPECT_EQ(fromPixels.Mask, fromPng.Mask) << c.Size << " px at " << side;
    }
  }
}
#endif

}  // namespace
