#pragma once

#include "engine/SharedPictures.h"
#include "engine/items/ViewportItem.h"

namespace tavolux {

// A drawing of `assets/art/`, rasterised when it is first drawn, at the size it then has on the screen: sizes
// that settle in steps while a screen is built cost nothing. Items that show one drawing at one size share
// its picture, and a hidden item holds none.
class ArtImage : public tavolux::ViewportItem {  // in full, or qmllint loses the base
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString art MEMBER art NOTIFY looksChanged)
    Q_PROPERTY(FillMode fillMode MEMBER fillMode NOTIFY looksChanged)
    Q_PROPERTY(bool mirror MEMBER mirror NOTIFY looksChanged)
    // A share of the screen's resolution: a soft drawing, such as a glow, looks the same at half of it and
    // costs a quarter.
    Q_PROPERTY(qreal resolution MEMBER resolution NOTIFY looksChanged)

public:
    // The whole drawing inside the item, or the item covered by its middle.
    enum FillMode { Fit, Crop };
    Q_ENUM(FillMode)

    using ViewportItem::ViewportItem;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    QString art;
    FillMode fillMode = Fit;
    bool mirror = false;
    qreal resolution = 1;
    // What the paint node shows, and its address among the shared pictures.
    SharedPicture picture;
    QString shown;
};

}  // namespace tavolux
