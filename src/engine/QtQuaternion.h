/*
 * Converts between the engine's quaternion and Qt's; both take the scalar w first, then x, y, z.
 */
#pragma once

#include <QQuaternion>

#include "engine/Quaternion.h"

namespace tavolux {

inline QQuaternion ToQt(Quaternion rotation) {
    return {rotation.w, rotation.x, rotation.y, rotation.z};
}

inline Quaternion FromQt(const QQuaternion& rotation) {
    return {rotation.scalar(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace tavolux
