/*
 * Paints a picture through a path: a rounded rectangle, cut down to the filled part when the fill
 * is below 1.
 */
#include "engine/items/FillImage.h"

#include <QPainter>
#include <algorithm>

namespace tavolux {
namespace {

constexpr qreal kTwelveOClock = 90;
constexpr qreal kFullTurn = 360;

}  // namespace

QPainterPath FillImage::FilledPart() const {
    const qreal amount = std::clamp(fillAmount, 0.0, 1.0);
    QPainterPath part;
    if (method == Radial) {
        part.moveTo(boundingRect().center());
        // The ellipse is three times the item's size, so its arc stays outside the corners and
        // only the straight edges cut. A negative sweep runs clockwise: 0.25 ends at three
        // o'clock.
        part.arcTo(boundingRect().adjusted(-width(), -height(), width(), height()), kTwelveOClock,
                   -kFullTurn * amount);
    } else if (method == Vertical) {
        part.addRect(0, height() * (1 - amount), width(), height() * amount);
    } else {
        part.addRect(0, 0, width() * amount, height());
    }
    return part;
}

QSize FillImage::PictureSize() const {
    return textureSize();
}

void FillImage::paint(QPainter* painter) {
    const QImage& image = Picture(textureSize());
    if (image.isNull() || fillAmount <= 0) return;

    // A brush rather than a clip, whose edges would be jagged.
    QBrush brush(image);
    // Maps texels to item units: a picture 200 wide on an item 100 wide is scaled by 0.5.
    brush.setTransform(QTransform::fromScale(width() / image.width(), height() / image.height()));
    QPainterPath outline;
    outline.addRoundedRect(QRectF({}, size()), radius, radius);
    painter->fillPath(fillAmount >= 1 ? outline : outline.intersected(FilledPart()), brush);
}

}  // namespace tavolux
