#include "engine/Quaternion.h"

#include "engine/QtQuaternion.h"

namespace tavolux {

Quaternion Quaternion::About(Vec3 axis, float degrees) {
    return FromQt(QQuaternion::fromAxisAndAngle(axis.x, axis.y, axis.z, degrees));
}

Quaternion operator*(Quaternion second, Quaternion first) {
    // Normalised, so that rounding does not build up in a long spin.
    return FromQt((ToQt(second) * ToQt(first)).normalized());
}

}  // namespace tavolux
