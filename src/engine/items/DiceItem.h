#pragma once

#include <QQuaternion>

#include "engine/items/DiceRenderer.h"
#include "engine/items/PictureItem.h"

namespace tavolux {

// A 3D die, half as wide as the item so that it has room to turn. Its picture holds the six faces in two
// rows: 1 2 3 above 4 5 6.
class DiceItem : public tavolux::PictureItem {  // in full, or qmllint loses the base
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuaternion orientation MEMBER orientation NOTIFY looksChanged)
    // From nearly 0 for a sharp cube to 1 for a ball.
    Q_PROPERTY(float roundness MEMBER roundness NOTIFY looksChanged)
    // How much black lies over the die, from 0 to 1.
    Q_PROPERTY(float dimming MEMBER dimming NOTIFY looksChanged)

public:
    using PictureItem::PictureItem;

    void paint(QPainter* painter) override;

protected:
    // Just the die rather than the whole item, so that the window repaints no more of what lies beneath it
    // as it turns.
    QRectF PaintedArea() const override;
    // Renders the die first, as its outline tells what the picture covers.
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    DiePicture Render();

    // The latest, in a whole picture `pixels` wide.
    DiePicture die;
    int pixels = 0;
    // The faces in the renderer's format, converted once rather than at every turn of the die.
    QImage atlas;
    qint64 atlasSource = 0;
    QQuaternion orientation;
    float roundness = 1;
    float dimming = 0;
};

}  // namespace tavolux
