/*
 * Turns each change that can alter an item's picture into a call of `update`. The viewport is
 * looked up only when the component is complete; until then the item counts as uncovered, with a
 * pixel ratio of 1.
 */
#include "engine/items/ViewportItem.h"

#include "engine/items/Viewport.h"

namespace tavolux {

ViewportItem::ViewportItem(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag the scene graph never asks the item for a paint node.
    setFlag(ItemHasContents);
    connect(this, &ViewportItem::looksChanged, this, &QQuickItem::update);
}

qreal ViewportItem::PixelRatio() const {
    return viewport != nullptr ? viewport->PixelRatio() : 1;
}

bool ViewportItem::IsCovered() const {
    return viewport != nullptr && viewport->Hides(*this);
}

void ViewportItem::componentComplete() {
    QQuickItem::componentComplete();
    // Needs an item that belongs to a QML engine, since the engine is dereferenced unchecked.
    viewport = &Viewport::Of(*qmlEngine(this));
    connect(viewport, &Viewport::pixelRatioChanged, this, &QQuickItem::update);
    connect(viewport, &Viewport::coverChanged, this, &QQuickItem::update);
}

void ViewportItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // A mere move keeps the picture, so only a new size asks for another.
    if (now.size() != before.size()) update();
}

void ViewportItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged) update();
}

}  // namespace tavolux
