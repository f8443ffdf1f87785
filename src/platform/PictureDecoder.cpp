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
        if (!reader.entityDeclarations().isEmpty()) return {};
        if (reader.isEndElement()) writer.writeEndElement();
        if (!reader.isStartElement()) continue;

        const QString name = reader.name().toString();
        if (std::ranges::find(kDrawingElements, name) == kDrawingElements.end()) {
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

QImage Read(QByteArray bytes, const QByteArray& format) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    if (!reader.canRead()) return {};

    const QSize size = reader.size();
    const int side = std::max(size.width(), size.height());
    if (size.isEmpty() || side > kMaxSide) return {};
    if (format == "svg" || side > kKeptSize.width()) {
        reader.setScaledSize(size.scaled(kKeptSize, Qt::KeepAspectRatio).expandedTo({1, 1}));
    }
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

QImage DecodeUntrustedPicture(const QByteArray& bytes) {
    for (const char* format : kRasterFormats) {
        if (QImage image = Read(bytes, format); !image.isNull()) return image;
    }
    return bytes.size() <= kMaxDrawingBytes ? Read(KeepShapes(bytes), "svg") : QImage();
}

}  // namespace tavolux
