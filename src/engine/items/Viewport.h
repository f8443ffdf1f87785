#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

namespace tavolux {

// Tells the scene how many device pixels a canvas unit covers, so that pictures are rasterised sharp, and
// what an opaque cover such as the splash hides: what lies beneath it is painted only once it goes, so that
// the first frame comes sooner.
class Viewport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal pixelRatio MEMBER pixelRatio NOTIFY pixelRatioChanged)
    Q_PROPERTY(QQuickItem* cover READ Cover WRITE SetCover NOTIFY coverChanged)

public:
    using QObject::QObject;

    static Viewport& Of(QQmlEngine& engine) {
        return *engine.singletonInstance<Viewport*>(qmlTypeId("Tavolux.Engine", 1, 0, "Viewport"));
    }

    qreal PixelRatio() const { return pixelRatio; }
    QQuickItem* Cover() const { return cover; }
    void SetCover(QQuickItem* item);
    // Whether the shown cover lies over the whole of `item`.
    bool Hides(const QQuickItem& item) const;

Q_SIGNALS:
    void pixelRatioChanged();
    void coverChanged();

private:
    qreal pixelRatio = 1;
    QPointer<QQuickItem> cover;
};

}  // namespace tavolux
