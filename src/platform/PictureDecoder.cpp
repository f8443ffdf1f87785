/*
 * Turns downloaded bytes into a bounded picture, or a null image on failure. The bytes are tried
 * as each raster format in turn and then, if few enough, as an SVG drawing that `KeepShapes` has
 * rewritten. `Read` does the decoding for both and limits the size before any pixels are produced.
 */
#include "platform/PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <array>

namespace tavolux {
namespace {

// The longest side that is decoded at all, and the longest that is kept.
constexpr int kMaxSide = 4096;
constexpr QSize kKeptSize{768, 768};
constexpr qsizetype kMaxDrawingBytes = 256 * 1024;
constexpr std::array kRasterFormats{"png", "jpeg", "gif"};
constexpr std::array kDrawingElements{"svg",      "g",      "defs",           "use",           "path",
                                      "rect",     "circle", "ellipse",        "line",          "polygon",
                                      "polyline", "stop",   "linearGradient", "radialGradient"};

// Qt's SVG renderer opens the files that images and style sheets name, so it is shown shapes and nothing
// else. Empty when the drawing is not well formed.
QByteArray KeepShapes(const QByteArray& drawing) {
    QByteArray shapes;
    QXmlStreamWriter writer(&shapes);
    QXmlStreamReader reader(drawing);
    while (!reader.atEnd()) {
        reader.readNext();
        // Entities could unfold into far more text than was sent, so a drawing that declares one
        // is refused whole.
        if (!reader.entityDeclarations().isEmpty()) return {};
        if (reader.isEndElement()) writer.writeEndElement();
        if (!reader.isStartElement()) continue;

        const QString name = reader.name().toString();
        if (std::ranges::find(kDrawingElements, name) == kDrawingElements.end()) {
            // Drops the element with all its content and consumes its end tag, so
            // `writeEndElement` above only closes elements that were written.
            reader.skipCurrentElement();
            continue;
        }
        writer.writeStartElement(name);
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
        }
    }
    return reader.hasError() ? QByteArray() : shapes;
}

DecodedPicture Read(QByteArray bytes, const QByteArray& format, QSize shown = {}) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    if (!reader.canRead()) return {};

    const QSize size = reader.size();
    const int side = std::max(size.width(), size.height());
    if (size.isEmpty() || side > kMaxSide) return {};
    // 2000x1000 becomes 768x384. A thin 4096x2 would get a height of zero, which the lower bound
    // raises to 1.
    QSize kept = size.scaled(kKeptSize, Qt::KeepAspectRatio).expandedTo({1, 1});
    bool isReduced = false;
    if (format == "svg" && !shown.isEmpty()) {
        // Large enough to fill `shown` in both directions: a 100x50 drawing shown at 200x200 needs
        // 400x200, less than the 768x384 it would be kept at, and so is reduced.
        const QSize covering = size.scaled(shown, Qt::KeepAspectRatioByExpanding).expandedTo({1, 1});
        isReduced = covering.width() < kept.width();
        if (isReduced) kept = covering;
    }
    // A drawing is rasterised at just the size wanted, but a small raster picture keeps its own
    // size instead of being enlarged.
    if (format == "svg" || side > kKeptSize.width()) reader.setScaledSize(kept);
    return {reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied), isReduced};
}

}  // namespace

// `shown` matters to drawings alone; a raster picture is never marked as reduced.
DecodedPicture DecodeUntrustedPicture(const QByteArray& bytes, QSize shown) {
    for (const char* format : kRasterFormats) {
        if (DecodedPicture picture = Read(bytes, format); !picture.image.isNull()) return picture;
    }
    return bytes.size() <= kMaxDrawingBytes ? Read(KeepShapes(bytes), "svg", shown) : DecodedPicture();
}

}  // namespace tavolux
