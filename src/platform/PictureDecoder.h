#pragma once

#include <QImage>

namespace tavolux {

// Turns a stranger's PNG, JPEG, GIF or SVG into pixels, no more of them than the game can show. Null for
// anything else, and for a picture that is broken or outsized. Touches nothing but `bytes`; any thread.
QImage DecodeUntrustedPicture(const QByteArray& bytes);

}  // namespace tavolux
