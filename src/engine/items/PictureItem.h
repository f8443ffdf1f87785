#pragma once

#include <QImage>
#include <QQmlFile>
#include <optional>

#include "engine/items/SharpItem.h"

namespace tavolux {

// A painted item that draws with a picture: a file of `assets/art/`, or an address.
class PictureItem : public tavolux::SharpItem {  // in full, or qmllint loses the base
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString art MEMBER art NOTIFY artChanged)
    // Stands in while `art` is empty, loading or broken.
    Q_PROPERTY(QString placeholder MEMBER placeholder NOTIFY artChanged)

public:
    explicit PictureItem(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void artChanged();

protected:
    // Null when there is nothing to show. Decoded again only when the size or the art changes.
    const QImage& Picture(QSize size);

private Q_SLOTS:
    void Invalidate();

private:
    void Load();

    QString art;
    QString placeholder;
    std::optional<QQmlFile> file;
    std::optional<QQmlFile> placeholderFile;
    QImage picture;
};

}  // namespace tavolux
