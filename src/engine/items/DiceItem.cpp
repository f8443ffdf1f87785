#include "engine/items/DiceItem.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>

namespace tavolux {
namespace {

constexpr int kMinPixels = 4;
// A larger die is stretched: casting all its rays would not fit in a frame.
constexpr int kMaxPixels = 480;

}  // namespace

QRectF DiceItem::PaintedArea() const {
    if (die.image.isNull()) return {};
    return QTransform::fromScale(width() / pixels, height() / pixels)
        .mapRect(QRectF(die.offset, die.image.size()));
}

QSGNode* DiceItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
    die = isVisible() ? Render() : DiePicture{};
    return SharpItem::updatePaintNode(old, data);
}

void DiceItem::paint(QPainter* painter) {
    painter->drawImage(PaintedArea(), die.image);
}

DiePicture DiceItem::Render() {
    pixels = std::clamp(qRound(width() * PixelRatio()), kMinPixels, kMaxPixels);
    // A texel for each pixel of a face, so that sampling neither blurs nor shimmers.
    const int facePixels = pixels / 2;
    const QImage& faces = Picture(kDiceAtlasGrid * facePixels);
    if (faces.cacheKey() != atlasSource) {
        atlas = faces.isNull() ? QImage() : faces.convertToFormat(kDiceAtlasFormat);
        atlasSource = faces.cacheKey();
    }
    return atlas.isNull() ? DiePicture{} : RenderDie({atlas, orientation, roundness, dimming}, pixels);
}

}  // namespace tavolux
