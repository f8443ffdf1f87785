#pragma once

#include <QImage>
#include <memory>

namespace tavolux {

class Node;

using SharedPicture = std::shared_ptr<const QImage>;

// Lets an `art` property name this picture by `address`, for as long as anyone holds or shows it.
SharedPicture SharePicture(const QString& address, QImage image);
// Null when no living picture has that address.
SharedPicture FindPicture(const QString& address);
// The pixels with which the node would show a picture at its present size; empty where it cannot tell, and
// then a picture is best kept at the most that the game shows.
QSize PictureSizeOf(const Node& node);

}  // namespace tavolux
