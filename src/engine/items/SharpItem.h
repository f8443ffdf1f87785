#pragma once

#include <QQuickPaintedItem>

namespace tavolux {

// A painted item with one texel for each device pixel, however the canvas is scaled.
class SharpItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit SharpItem(QQuickItem* parent = nullptr);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void FitTexture();

    const QObject* viewport = nullptr;
};

}  // namespace tavolux
