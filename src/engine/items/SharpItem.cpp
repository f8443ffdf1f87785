#include "engine/items/SharpItem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <functional>
#include <memory>

namespace tavolux {
namespace {

constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

// An image keeps the engine that painted it, and all the buffers that the engine grew, for as long as it
// lives. So the pixels are painted through one image and kept by another.
QImage Paint(QSize size, const std::function<void(QPainter&)>& paint) {
    const qsizetype bytesPerLine = size.width() * qsizetype{4};
    std::unique_ptr<uchar[]> pixels(new uchar[bytesPerLine * size.height()]);
    {
        QImage canvas(pixels.get(), size.width(), size.height(), bytesPerLine, kFormat);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        paint(painter);
    }
    uchar* kept = pixels.release();
    return {kept,         size.width(), size.height(),
            bytesPerLine, kFormat,      [](void* bytes) { delete[] static_cast<uchar*>(bytes); },
            kept};
}

}  // namespace

SharpItem::SharpItem(QQuickItem* parent) : ViewportItem(parent) {}

QSize SharpItem::textureSize() const {
    return (PaintedArea().size() * PixelRatio()).toSize();
}

QRectF SharpItem::PaintedArea() const {
    return boundingRect();
}

QSGNode* SharpItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (!isVisible()) {
        delete node;
        return nullptr;
    }
    // Still dirty, it is painted when the cover goes.
    if (IsCovered()) return node;
    const QRectF area = PaintedArea();
    const QSize pixels = textureSize();
    if (pixels.isEmpty()) {
        delete node;
        return nullptr;
    }
    const QImage picture = Paint(pixels, [&](QPainter& painter) {
        painter.scale(pixels.width() / area.width(), pixels.height() / area.height());
        painter.translate(-area.topLeft());
        paint(&painter);
    });
    if (node == nullptr) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    node->setTexture(window()->createTextureFromImage(picture));
    node->setRect(area);
    return node;
}

}  // namespace tavolux
