#include "engine/items/DiceItem.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>

#include "engine/items/DiceRenderer.h"

namespace tavolux {
namespace {

constexpr int kMinPixels = 4;
// A larger die is stretched: casting all its rays would not fit in a frame.
constexpr int kMaxPixels = 480;

}  // namespace

DiceItem::DiceItem(QQuickItem* parent) : PictureItem(parent) {
    connect(this, &DiceItem::lookChanged, [this] { update(); });
}

void DiceItem::paint(QPainter* painter) {
    const int pixels = std::clamp(textureSize().width(), kMinPixels, kMaxPixels);
    // A texel for each pixel of a face, so that sampling neither blurs nor shimmers.
    const int facePixels = pixels / 2;
    const QImage& faces = Picture(kDiceAtlasGrid * facePixels);
    if (faces.cacheKey() != atlasSource) {
        atlas = faces.isNull() ? QImage() : faces.convertToFormat(kDiceAtlasFormat);
        atlasSource = faces.cacheKey();
    }
    if (atlas.isNull()) return;
    const auto [image, offset] = RenderDie({atlas, orientation, roundness, dimming}, pixels);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(
        QTransform::fromScale(width() / pixels, height() / pixels).mapRect(QRectF(offset, image.size())),
        image);
}

}  // namespace tavolux
