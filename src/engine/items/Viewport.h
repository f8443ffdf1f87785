#pragma once

#include <QObject>

#include <QtQml/qqmlregistration.h>

namespace tavolux {

// Tells the scene how many device pixels a canvas unit covers, so that pictures are rasterised sharp.
class Viewport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal pixelRatio MEMBER pixelRatio NOTIFY pixelRatioChanged)

public:
    using QObject::QObject;

Q_SIGNALS:
    void pixelRatioChanged();

private:
    qreal pixelRatio = 1;
};

}  // namespace tavolux
