#pragma once

#include <QImage>

namespace tavolux {

struct DecodedPicture {
    QImage image;
    // A drawing rasterised to cover the size that was asked for, rather than at the most that is kept.
    bool isReduced = false;
};

// Turns a stranger's PNG, JPEG, GIF or SVG into pixels, no more of them than the game can show. A drawing is
// rasterised to cover `shown` where that is given, for it would cost as much to rasterise at the most and
// scale down again. Null for anything else, and for a picture that is broken or outsized. Touches nothing
// but `bytes`; any thread.
DecodedPicture DecodeUntrustedPicture(const QByteArray& bytes, QSize shown = {});

}  // namespace tavolux
