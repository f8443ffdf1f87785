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
    connect(&shared, &Viewport::coverChanged, this, &QQuickItem::update);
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
    const QSizeF shown = isVisible() ? size() * viewport->PixelRatio() : QSizeF();
    setTextureSize(shown.toSize().expandedTo({1, 1}));
    update();
}

QSGNode* SharpItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
    // Still dirty, it is painted when the cover goes.
    if (viewport != nullptr && viewport->Hides(*this)) return old;
    return QQuickPaintedItem::updatePaintNode(old, data);
}

}  // namespace tavolux
