/*
 * Converts between Qt's placement, which measures an item's top left corner with y down, and the
 * game's, which measures its centre with y up. Local positions use the parent item's frame, world
 * positions the canvas's. Both go through `Frame`, so reading and writing stay each other's
 * inverse.
 */
#include "engine/Node.h"

#include <QQuickItem>

#include "engine/Scene.h"

namespace tavolux {
namespace {

// A coordinate system with its origin at an item's centre and y up.
struct Frame {
    QPointF origin;
    qreal unit = 1;

    Vec2 FromItem(QPointF point) const {
        // With origin (100, 50) and unit 2, the point (120, 40) has the offset (10, -5) and
        // becomes (10, 5).
        const QPointF offset = (point - origin) / unit;
        return {static_cast<float>(offset.x()), static_cast<float>(-offset.y())};
    }
    QPointF ToItem(Vec2 position) const { return origin + QPointF(position.x, -position.y) * unit; }
};

QPointF Centre(const QQuickItem& item) {
    return {item.width() / 2, item.height() / 2};
}

Frame FrameOf(const QQuickItem& item) {
    // The search begins at the item itself. The unit may come from a distant ancestor, but the
    // origin is still this item's centre.
    for (const QQuickItem* ancestor = &item; ancestor != nullptr; ancestor = ancestor->parentItem()) {
        if (const QVariant unit = ancestor->property("unit"); unit.isValid())
            return {Centre(item), unit.toReal()};
    }
    return {Centre(item)};
}

const QQuickItem& Canvas() {
    return *Scene::instance->Root().Item();
}

}  // namespace

Vec2 Node::Position() const {
    const QQuickItem* item = Item();
    // The item must have a parent item. Its own position is its corner, so half its size is added
    // to reach the centre.
    return item != nullptr ? FrameOf(*item->parentItem()).FromItem(item->position() + Centre(*item)) : Vec2{};
}

void Node::SetPosition(Vec2 position) const {
    if (QQuickItem* item = Item())
        item->setPosition(FrameOf(*item->parentItem()).ToItem(position) - Centre(*item));
}

Vec2 Node::WorldPosition() const {
    const QQuickItem* item = Item();
    return item != nullptr ? FrameOf(Canvas()).FromItem(item->mapToItem(&Canvas(), Centre(*item))) : Vec2{};
}

void Node::SetWorldPosition(Vec2 position) const {
    QQuickItem* item = Item();
    if (item == nullptr) return;
    // Mapping into the parent's coordinates accounts for the scale and rotation of the ancestors
    // in between; half the size then leads from the centre back to the corner.
    item->setPosition(item->parentItem()->mapFromItem(&Canvas(), FrameOf(Canvas()).ToItem(position)) -
                      Centre(*item));
}

Vec2 Node::Size() const {
    const QQuickItem* item = Item();
    return item != nullptr ? Vec2{static_cast<float>(item->width()), static_cast<float>(item->height())}
                           : Vec2{};
}

void Node::SetSize(Vec2 size) const {
    if (QQuickItem* item = Item()) item->setSize({size.x, size.y});
}

float Node::Scale() const {
    return IsAlive() ? static_cast<float>(Item()->scale()) : 0;
}

void Node::SetScale(float scale) const {
    if (QQuickItem* item = Item()) item->setScale(scale);
}

float Node::Rotation() const {
    // Qt counts degrees clockwise, hence the minus sign here and in the setter.
    return IsAlive() ? static_cast<float>(-Item()->rotation()) : 0;
}

void Node::SetRotation(float degrees) const {
    if (QQuickItem* item = Item()) item->setRotation(-degrees);
}

}  // namespace tavolux
