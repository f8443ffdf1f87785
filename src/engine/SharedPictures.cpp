/*
 * Remembers pictures by address without keeping them alive: the table holds weak pointers, and
 * each SharePicture sweeps out the dead ones and replaces an entry of the same address.
 */
#include "engine/SharedPictures.h"

#include <QHash>

namespace tavolux {
namespace {

QHash<QString, std::weak_ptr<const QImage>> pictures;

}  // namespace

SharedPicture SharePicture(const QString& address, QImage image) {
    auto picture = std::make_shared<const QImage>(std::move(image));
    pictures.removeIf([](auto entry) { return entry.value().expired(); });
    pictures.insert(address, picture);
    return picture;
}

SharedPicture FindPicture(const QString& address) {
    return pictures.value(address).lock();
}

}  // namespace tavolux
