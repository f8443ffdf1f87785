#pragma once

#include <QPainterPath>

#include "engine/items/PictureItem.h"

namespace tavolux {

// A picture of which only a part shows: a fraction of it, inside rounded corners.
class FillImage : public tavolux::PictureItem {  // in full, or qmllint loses the base
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal fillAmount MEMBER fillAmount NOTIFY looksChanged)
    Q_PROPERTY(Method method MEMBER method NOTIFY looksChanged)
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY looksChanged)

public:
    // From the left, from the bottom, and clockwise from the top.
    enum Method { Horizontal, Vertical, Radial };
    Q_ENUM(Method)

    using PictureItem::PictureItem;

    QSize PictureSize() const override;
    void paint(QPainter* painter) override;

private:
    QPainterPath FilledPart() const;

    qreal fillAmount = 1;
    Method method = Horizontal;
    qreal radius = 0;
};

}  // namespace tavolux
