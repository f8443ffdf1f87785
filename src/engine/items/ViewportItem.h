#pragma once

#include <QQuickItem>

namespace tavolux {

// An item that draws a picture of its own, fitted to the screen's pixels. It is drawn again whenever that
// picture may have changed: its size or visibility, the screen's pixel ratio, the cover over it, or one of
// its own looks, which signal `looksChanged`. A hidden item is drawn once more, to give back its picture.
class ViewportItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ViewportItem(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void looksChanged();

protected:
    // Device pixels for each unit of the item.
    qreal PixelRatio() const;
    // Whether an opaque cover lies over the item: its drawing waits until the cover goes.
    bool IsCovered() const;

    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    const class Viewport* viewport = nullptr;
};

}  // namespace tavolux
