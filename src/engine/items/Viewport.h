#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <vector>

namespace tavolux {

// Tells the scene how many device pixels a canvas unit covers, so that pictures are rasterised sharp, and
// what the opaque covers hide: the splash, and the screens that fill the window. What lies beneath a shown
// cover is painted only once it goes, so that the first frame comes sooner, and what moves beneath it stops,
// so that the window draws no frame for what nobody sees.
class Viewport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal pixelRatio MEMBER pixelRatio NOTIFY pixelRatioChanged)
    // Changes with every cover that shows or hides, so that bindings that ask `hides` run again.
    Q_PROPERTY(int shownCovers READ ShownCovers NOTIFY coverChanged)

public:
    using QObject::QObject;

    static Viewport& Of(QQmlEngine& engine) {
        return *engine.singletonInstance<Viewport*>(qmlTypeId("Tavolux.Engine", 1, 0, "Viewport"));
    }

    qreal PixelRatio() const { return pixelRatio; }
    // For as long as the item lives, it hides what lies beneath it while it is shown.
    Q_INVOKABLE void addCover(QQuickItem* item);
    // Whether a shown cover lies over the whole of `item`.
    Q_INVOKABLE bool hides(const QQuickItem* item) const;
    bool Hides(const QQuickItem& item) const { return hides(&item); }
    int ShownCovers() const;

Q_SIGNALS:
    void pixelRatioChanged();
    void coverChanged();

private:
    qreal pixelRatio = 1;
    std::vector<QPointer<QQuickItem>> covers;
};

}  // namespace tavolux
