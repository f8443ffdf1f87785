#pragma once

#include <QImage>
#include <QQuaternion>

namespace tavolux {

// The columns and rows of faces in a die's texture.
inline constexpr QSize kDiceAtlasGrid{3, 2};
// An atlas in any other format is converted first.
inline constexpr QImage::Format kDiceAtlasFormat = QImage::Format_RGB32;

struct DieLook {
    // Square faces, at least two texels wide.
    QImage atlas;
    QQuaternion orientation;
    float roundness = 0;
    float dimming = 0;
};

// The part of a clear square picture that a die covers.
struct DiePicture {
    QImage image;
    // Where `image` lies in the whole picture.
    QPoint offset;
};

// Ray-casts a lit, rounded cube into the middle of a square picture `pixels` wide, twice as wide as the cube.
DiePicture RenderDie(const DieLook& look, int pixels);

}  // namespace tavolux
