#pragma once

#include <QQuickPaintedItem>

namespace tavolux {

// A painted item with one texel for each device pixel, however the canvas is scaled. Hidden, it keeps a
// single texel: a hidden screen would otherwise hold a picture of each of its parts.
class SharpItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit SharpItem(QQuickItem* parent = nullptr);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void FitTexture();

    const class Viewport* viewport = nullptr;
};

}  // namespace tavolux
