#pragma once

#include <QImage>
#include <memory>

namespace tavolux {

using SharedPicture = std::shared_ptr<const QImage>;

// Lets an `art` property name this picture by `address`, for as long as anyone holds or shows it.
SharedPicture SharePicture(const QString& address, QImage image);
// Null when no living picture has that address.
SharedPicture FindPicture(const QString& address);

}  // namespace tavolux
