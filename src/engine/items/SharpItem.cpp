#include "engine/items/SharpItem.h"

#include <QQmlEngine>

#include "engine/items/Viewport.h"

namespace tavolux {

SharpItem::SharpItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void SharpItem::componentComplete() {
    QQuickPaintedItem::componentComplete();
    const Viewport& shared = Viewport::Of(*qmlEngine(this));
    connect(&shared, &Viewport::pixelRatioChanged, this, &SharpItem::FitTexture);
    viewport = &shared;
    FitTexture();
}

void SharpItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickPaintedItem::geometryChange(now, before);
    if (viewport != nullptr && now.size() != before.size()) FitTexture();
}

void SharpItem::FitTexture() {
    setTextureSize((size() * viewport->property("pixelRatio").toReal()).toSize().expandedTo({1, 1}));
    update();
}

}  // namespace tavolux
