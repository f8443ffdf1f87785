/*
 * Reads and writes a die's turn through the `orientation` property of its scene item, converting
 * between the engine's quaternion and Qt's. A dead node reads as a default quaternion and ignores
 * writes.
 */
#include "engine/DiceModel.h"

#include <QQuickItem>
#include <array>

#include "engine/QtQuaternion.h"

namespace tavolux {
namespace {

constexpr const char* kOrientation = "orientation";

struct Turn {
    Vec3 axis;
    float degrees = 0;
};

// Opposite faces add up to seven.
constexpr std::array<Turn, DiceModel::kFaces> kTurnsToFace = {
    {{{.x = 1}, 0}, {{.x = 1}, 90}, {{.y = 1}, 90}, {{.y = 1}, -90}, {{.x = 1}, -90}, {{.x = 1}, 180}}};

}  // namespace

Quaternion DiceModel::ShowingFace(int value) {
    // Face 1 is entry 0. A value outside 1 to 6 makes `at` throw.
    const auto& [axis, degrees] = kTurnsToFace.at(value - 1);
    return Quaternion::About(axis, degrees);
}

Quaternion DiceModel::Rotation() const {
    return node.IsAlive() ? FromQt(node.Item()->property(kOrientation).value<QQuaternion>()) : Quaternion{};
}

void DiceModel::SetRotation(Quaternion rotation) const {
    if (QQuickItem* item = node.Item()) item->setProperty(kOrientation, ToQt(rotation));
}

}  // namespace tavolux
