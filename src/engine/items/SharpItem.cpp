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

void SharpItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    if (viewport != nullptr && change == ItemVisibleHasChanged) FitTexture();
}

void SharpItem::FitTexture() {
    const QSizeF shown = isVisible() ? size() * viewport->property("pixelRatio").toReal() : QSizeF();
    setTextureSize(shown.toSize().expandedTo({1, 1}));
    update();
}

}  // namespace tavolux
