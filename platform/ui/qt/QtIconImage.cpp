#include "QtIconImage.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace ui {

QImage QtIconImage(const TIconImage& image) {
  if (image.Pixels != nullptr) {
    // 0xAARRGGBB words, straight alpha: Qt's ARGB32 as it lies in memory.
    return {reinterpret_cast<const uchar*>(image.Pixels), image.Side, image.Side,
            static_cast<qsizetype>(image.Side) * 4, QImage::Format_ARGB32};
  }
  QBuffer png;
  png.setData(
      QByteArray::fromRawData(reinterpret_cast<const char*>(image.Png), static_cast<qsizetype>(image.Size)));
  // Qt's own PNG reader alone: a reader left to detect the format loads every image plug-in.
  QImageReader reader(&png, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace ui
