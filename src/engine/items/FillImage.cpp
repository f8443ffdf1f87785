#include "engine/items/FillImage.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QQmlEngine>
#include <algorithm>

#include "engine/items/Art.h"

namespace tavolux {
namespace {

constexpr qreal kTwelveOClock = 90;
constexpr qreal kFullTurn = 360;

// Afresh each time: a reused file would still take the answer to its last request.
void Open(std::optional<QQmlFile>& file, QQmlEngine* engine, const QString& art) {
    file.reset();
    if (!art.isEmpty()) file.emplace(engine, Art::locate(art));
}

// Drawings stretch to `size`; photographs keep their proportions and are cropped.
QImage Decode(const std::optional<QQmlFile>& file, QSize size) {
    if (!file || !file->isReady()) return {};
    QBuffer bytes;
    bytes.setData(file->dataByteArray());
    QImageReader reader(&bytes);
    if (reader.format() == "svg") reader.setScaledSize(size);
    const QImage image = reader.read();
    if (image.isNull()) return {};
    const QImage cover = image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QSize excess = (cover.size() - size) / 2;
    return cover.copy({QPoint(excess.width(), excess.height()), size});
}

}  // namespace

FillImage::FillImage(QQuickItem* parent) : SharpItem(parent) {
    connect(this, &FillImage::artChanged, &FillImage::Load);
    connect(this, &FillImage::shapeChanged, [this] { update(); });
}

void FillImage::Load() {
    Open(file, qmlEngine(this), art);
    Open(placeholderFile, qmlEngine(this), placeholder);
    if (file && file->isLoading()) file->connectFinished(this, SLOT(Invalidate()));
    Invalidate();
}

void FillImage::Invalidate() {
    picture = {};
    update();
}

QPainterPath FillImage::FilledPart() const {
    const qreal amount = std::clamp(fillAmount, 0.0, 1.0);
    QPainterPath part;
    if (method == Radial) {
        part.moveTo(boundingRect().center());
        part.arcTo(boundingRect().adjusted(-width(), -height(), width(), height()), kTwelveOClock,
                   -kFullTurn * amount);
    } else if (method == Vertical) {
        part.addRect(0, height() * (1 - amount), width(), height() * amount);
    } else {
        part.addRect(0, 0, width() * amount, height());
    }
    return part;
}

void FillImage::paint(QPainter* painter) {
    if (picture.size() != textureSize()) picture = Decode(file, textureSize());
    if (picture.isNull()) picture = Decode(placeholderFile, textureSize());
    if (picture.isNull() || fillAmount <= 0) return;

    // A brush rather than a clip, whose edges would be jagged.
    QBrush brush(picture);
    brush.setTransform(QTransform::fromScale(width() / picture.width(), height() / picture.height()));
    QPainterPath outline;
    outline.addRoundedRect(QRectF({}, size()), radius, radius);
    painter->fillPath(fillAmount >= 1 ? outline : outline.intersected(FilledPart()), brush);
}

}  // namespace tavolux
