/*
 * Draws an item's picture from an image decoded at the size it takes on screen. updatePaintNode
 * makes a key from address, pixel size and fill mode; while the key stays the same it keeps its
 * node, and otherwise it takes a shared picture or has Rasterise decode one.
 */
#include "engine/items/ArtImage.h"

#include <QImageReader>
#include <QQmlFile>
#include <QQuickWindow>
#include <QSGImageNode>
#include <algorithm>

#include "engine/items/Art.h"

namespace tavolux {
namespace {

// A picture without a see-through pixel is kept opaque: then the renderers neither blend it nor draw what
// lies beneath it.
QImage OpaqueWherePossible(QImage image) {
    for (int row = 0; row < image.height(); ++row) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        if (!std::all_of(pixels, pixels + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) {
            return image;
        }
    }
    // With every alpha at 255 the premultiplied pixels have the same bits in both formats, so
    // nothing needs converting.
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

QImage Rasterise(const QString& art, QSize size, ArtImage::FillMode fill) {
    QImageReader reader(QQmlFile::urlToLocalFileOrQrc(Art::locate(art)));
    const QSize natural = reader.size();
    if (natural.isEmpty()) return {};
    // Cropping 200 by 100 into 100 by 100 keeps the 200 by 100 and cuts 50 off each side; fitting
    // gives 100 by 50. A very thin picture still keeps one pixel.
    const QSize scaled =
        natural.scaled(size, fill == ArtImage::Crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio)
            .expandedTo({1, 1});
    reader.setScaledSize(scaled);
    if (fill == ArtImage::Crop) {
        const QSize margin = (scaled - size) / 2;
        reader.setScaledClipRect({QPoint(margin.width(), margin.height()), size});
    }
    return OpaqueWherePossible(reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

}  // namespace

QSGNode* ArtImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    if (IsCovered()) return old;
    const qreal ratio = PixelRatio() * std::clamp(resolution, 0.1, 1.0);
    const QSize pixels(qCeil(width() * ratio), qCeil(height() * ratio));
    const QString wanted = isVisible() && !art.isEmpty() && !pixels.isEmpty()
                               ? QStringLiteral("%1@%2x%3/%4")
                                     .arg(Art::locate(art).toString())
                                     .arg(pixels.width())
                                     .arg(pixels.height())
                                     .arg(fillMode)
                               : QString();
    auto* node = static_cast<QSGImageNode*>(old);
    if (wanted != shown) {
        delete node;
        node = nullptr;
        shown = wanted;
        picture = wanted.isEmpty() ? nullptr : FindPicture(wanted);
        // A failed decode is shared as a null image, so it is not tried again while the key stays.
        if (!wanted.isEmpty() && !picture) picture = SharePicture(wanted, Rasterise(art, pixels, fillMode));
    }
    if (!picture || picture->isNull()) return node;
    if (node == nullptr) {
        node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(*picture));
        // Deleting the node when the key changes thus frees its texture too.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    // Pixel counts are rounded up: a cropped picture in an item 50.2 wide at ratio 2 has 101
    // pixels and is drawn 50.5 wide, centred, instead of being squeezed.
    QRectF shape({}, QSizeF(picture->size()) / ratio);
    shape.moveCenter(boundingRect().center());
    node->setRect(shape);
    node->setTextureCoordinatesTransform(mirror ? QSGImageNode::MirrorHorizontally
                                                : QSGImageNode::NoTransform);
    return node;
}

}  // namespace tavolux
