#pragma once

#include <QColor>
#include <QJSValue>
#include <optional>
#include <vector>

#include "engine/items/SharpItem.h"

namespace tavolux {

// Rounded gradients painted over one another into one texture. A `Rectangle` would do, but the software
// renderer leaves its corners jagged. Coats may reach past the item's box, as a shadow does.
class Coats : public tavolux::SharpItem {  // in full, or qmllint loses the base
    Q_OBJECT
    QML_ELEMENT
    // From back to front, each `{ rect, radius, upper, lower }`; `lower` may be left out for a flat colour.
    // Read only when painted, for its bindings run far more often than a hidden item is painted.
    Q_PROPERTY(QJSValue coats READ Layers WRITE SetLayers NOTIFY looksChanged)

public:
    using SharpItem::SharpItem;

    QJSValue Layers() const { return layers; }
    void SetLayers(const QJSValue& value);
    void paint(QPainter* painter) override;

protected:
    QRectF PaintedArea() const override;

private:
    struct Coat {
        QRectF rect;
        qreal radius;
        QColor upper;
        QColor lower;
    };

    const std::vector<Coat>& Read() const;

    QJSValue layers;
    mutable std::optional<std::vector<Coat>> read;
};

}  // namespace tavolux
