#pragma once

#include <QQmlEngine>

namespace tavolux {

// Tells the scene how many device pixels a canvas unit covers, so that pictures are rasterised sharp.
class Viewport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal pixelRatio MEMBER pixelRatio NOTIFY pixelRatioChanged)

public:
    using QObject::QObject;

    static Viewport& Of(QQmlEngine& engine) {
        return *engine.singletonInstance<Viewport*>(qmlTypeId("Tavolux.Engine", 1, 0, "Viewport"));
    }

Q_SIGNALS:
    void pixelRatioChanged();

private:
    qreal pixelRatio = 1;
};

}  // namespace tavolux
