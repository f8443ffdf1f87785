#include "engine/items/Coats.h"

#include <QPainter>
#include <algorithm>

namespace tavolux {

Coats::Coats(QQuickItem* parent) : SharpItem(parent) {
    connect(this, &Coats::coatsChanged, [this] { update(); });
}

QRectF Coats::PaintedArea() const {
    QRectF area;
    for (const QVariant& entry : std::as_const(coats)) area |= entry.toMap()["rect"].toRectF();
    // Whole units, so that its texels fall on the pixels.
    return area.toAlignedRect();
}

void Coats::paint(QPainter* painter) {
    painter->setPen(Qt::NoPen);
    for (const QVariant& entry : std::as_const(coats)) {
        const QVariantMap coat = entry.toMap();
        const QRectF rect = coat["rect"].toRectF();
        const qreal radius = std::min({coat["radius"].toReal(), rect.width() / 2, rect.height() / 2});
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0, coat["upper"].value<QColor>());
        gradient.setColorAt(1, coat.value("lower", coat["upper"]).value<QColor>());
        painter->setBrush(gradient);
        painter->drawRoundedRect(rect, radius, radius);
    }
}

}  // namespace tavolux
