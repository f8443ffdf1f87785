#pragma once

#include "engine/items/ViewportItem.h"

class QPainter;

namespace tavolux {

// An item that paints itself, with one texel for each device pixel however the canvas is scaled. It holds its
// picture only while it is shown: a hidden screen would otherwise keep a picture of each of its parts. Not a
// painted item of Qt's, which under the software renderer keeps two pictures and the engine that painted
// them.
class SharpItem : public tavolux::ViewportItem {  // in full, or qmllint loses the base
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit SharpItem(QQuickItem* parent = nullptr);

    // In the item's own coordinates, onto a clear picture.
    virtual void paint(QPainter* painter) = 0;

protected:
    // The picture's size in device pixels.
    QSize textureSize() const;
    // What the picture covers, in the item's own coordinates: its box, unless it paints past it.
    virtual QRectF PaintedArea() const;

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
};

}  // namespace tavolux
