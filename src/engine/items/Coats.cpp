/*
 * Turns a script array of coats into plain structs when they are first needed, and paints them in
 * order as vertical gradients. The painted area and the painting read the same cached list, which
 * lasts until another array is set.
 */
#include "engine/items/Coats.h"

#include <QPainter>
#include <algorithm>

namespace tavolux {

void Coats::SetLayers(const QJSValue& value) {
    layers = value;
    read.reset();
    Q_EMIT looksChanged();
}

const std::vector<Coats::Coat>& Coats::Read() const {
    if (read) return *read;
    read.emplace();
    // An undefined value has no length, which converts to 0, so nothing is painted.
    const int count = layers.property("length").toInt();
    for (int index = 0; index < count; ++index) {
        const QJSValue coat = layers.property(index);
        const QColor upper = coat.property("upper").toVariant().value<QColor>();
        const QJSValue lower = coat.property("lower");
        read->push_back({.rect = coat.property("rect").toVariant().toRectF(),
                         .radius = coat.property("radius").toNumber(),
                         .upper = upper,
                         .lower = lower.isUndefined() ? upper : lower.toVariant().value<QColor>()});
    }
    return *read;
}

QRectF Coats::PaintedArea() const {
    QRectF area;
    for (const Coat& coat : Read()) area |= coat.rect;
    // Whole units, so that its texels fall on the pixels.
    return area.toAlignedRect();
}

void Coats::paint(QPainter* painter) {
    painter->setPen(Qt::NoPen);
    for (const Coat& coat : Read()) {
        // Half the shorter side is the limit: a radius of 20 on a coat 30 by 10 becomes 5, which
        // gives round ends.
        const qreal radius = std::min({coat.radius, coat.rect.width() / 2, coat.rect.height() / 2});
        QLinearGradient gradient(coat.rect.topLeft(), coat.rect.bottomLeft());
        gradient.setColorAt(0, coat.upper);
        gradient.setColorAt(1, coat.lower);
        painter->setBrush(gradient);
        painter->drawRoundedRect(coat.rect, radius, radius);
    }
}

}  // namespace tavolux
