#pragma once

#include <QImage>

#include "engine/SharedPictures.h"
#include "engine/items/SharpItem.h"

namespace tavolux {

// A painted item that draws with a picture: a file of `assets/art/`, or a shared picture. It never
// goes to the network.
class PictureItem : public tavolux::SharpItem {  // in full, or qmllint loses the base
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString art MEMBER art NOTIFY artChanged)
    // Stands in while `art` is empty or broken.
    Q_PROPERTY(QString placeholder MEMBER placeholder NOTIFY artChanged)

public:
    explicit PictureItem(QQuickItem* parent = nullptr);

    // The pixels that a picture needs to show sharp at the item's present size; empty where the item cannot
    // tell, and then a picture is kept at the most that the game shows.
    virtual QSize PictureSize() const { return {}; }

Q_SIGNALS:
    void artChanged();

protected:
    // Null when there is nothing to show. Decoded again only when the size or the art changes, or the item is
    // shown again.
    const QImage& Picture(QSize size);
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QString art;
    QString placeholder;
    SharedPicture shared;
    QImage picture;
};

}  // namespace tavolux
