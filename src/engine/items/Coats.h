#pragma once

#include <QVariantList>

#include "engine/items/SharpItem.h"

namespace tavolux {

// Rounded gradients painted over one another into one texture. A `Rectangle` would do, but the software
// renderer leaves its corners jagged. Coats may reach past the item's box, as a shadow does.
class Coats : public tavolux::SharpItem {  // in full, or qmllint loses the base
    Q_OBJECT
    QML_ELEMENT
    // From back to front, each `{ rect, radius, upper, lower }`; `lower` may be left out for a flat colour.
    Q_PROPERTY(QVariantList coats MEMBER coats NOTIFY coatsChanged)

public:
    explicit Coats(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void coatsChanged();

protected:
    QRectF PaintedArea() const override;

private:
    QVariantList coats;
};

}  // namespace tavolux
