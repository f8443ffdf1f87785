#include "support/DiceFace.h"

#include <QQuickItem>

namespace tavolux {
namespace {

// Paints over the dark patch at a point, and answers its area.
int Erase(QImage& image, QPoint point) {
    constexpr int kDark = 130;
    if (!image.valid(point) || qGreen(image.pixel(point)) > kDark) return 0;
    image.setPixelColor(point, Qt::white);
    int area = 1;
    for (const QPoint step : {QPoint(1, 0), {-1, 0}, {0, 1}, {0, -1}}) area += Erase(image, point + step);
    return area;
}

}  // namespace

int CountPips(const QImage& screen, const Node& die) {
    const QRectF box = die.Item()->mapRectToScene(die.Item()->boundingRect());
    const qreal edge = box.width();
    // The camera's lean lifts the face above the die's centre.
    QImage face = screen.copy(box.adjusted(0.15 * edge, 0.02 * edge, -0.15 * edge, -0.27 * edge).toRect());
    int pips = 0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) pips += Erase(face, {x, y}) > edge * edge / 100 ? 1 : 0;
    }
    return pips;
}

}  // namespace tavolux
