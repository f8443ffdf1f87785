#include "engine/items/PictureItem.h"

#include <QBuffer>
#include <QImageReader>
#include <QQmlEngine>

#include "engine/items/Art.h"

namespace tavolux {
namespace {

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

PictureItem::PictureItem(QQuickItem* parent) : SharpItem(parent) {
    connect(this, &PictureItem::artChanged, &PictureItem::Load);
}

const QImage& PictureItem::Picture(QSize size) {
    if (picture.size() != size) picture = Decode(file, size);
    if (picture.isNull()) picture = Decode(placeholderFile, size);
    return picture;
}

void PictureItem::Load() {
    Open(file, qmlEngine(this), art);
    Open(placeholderFile, qmlEngine(this), placeholder);
    if (file && file->isLoading()) file->connectFinished(this, SLOT(Invalidate()));
    Invalidate();
}

void PictureItem::Invalidate() {
    picture = {};
    update();
}

}  // namespace tavolux
