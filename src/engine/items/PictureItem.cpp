#include "engine/items/PictureItem.h"

#include <QImageReader>
#include <QQmlFile>

#include "engine/Node.h"
#include "engine/items/Art.h"

namespace tavolux {
namespace {

// Crops first: a sliver of a picture, scaled up whole, would fill the memory.
QImage Cover(const QImage& image, QSize size) {
    if (image.isNull()) return {};
    const QSize part = size.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    const QSize margin = (image.size() - part) / 2;
    return image.copy({QPoint(margin.width(), margin.height()), part})
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Drawings stretch to `size`; photographs keep their proportions and are cropped.
QImage Decode(const QString& art, QSize size) {
    const QString file = QQmlFile::urlToLocalFileOrQrc(Art::locate(art));
    if (file.isEmpty()) return {};
    QImageReader reader(file);
    if (reader.format() == "svg") reader.setScaledSize(size);
    return Cover(reader.read(), size);
}

}  // namespace

PictureItem::PictureItem(QQuickItem* parent) : SharpItem(parent) {
    connect(this, &PictureItem::artChanged, [this] {
        shared = FindPicture(art);
        picture = {};
        update();
    });
}

QSize PictureSizeOf(const Node& node) {
    const auto* item = qobject_cast<const PictureItem*>(node.Item());
    return item != nullptr ? item->PictureSize() : QSize();
}

const QImage& PictureItem::Picture(QSize size) {
    if (picture.size() != size) {
        picture = shared ? Cover(*shared, size) : Decode(art, size);
        if (picture.isNull()) picture = Decode(placeholder, size);
    }
    return picture;
}

// A hidden item gives back its picture along with its texture.
void PictureItem::itemChange(ItemChange change, const ItemChangeData& value) {
    SharpItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && !value.boolValue) picture = {};
}

}  // namespace tavolux
