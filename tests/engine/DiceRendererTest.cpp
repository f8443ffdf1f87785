#include <QColor>
#include <array>

#include <gtest/gtest.h>

#include "engine/DiceModel.h"
#include "engine/QtQuaternion.h"
#include "engine/items/DiceRenderer.h"

namespace tavolux {
namespace {

constexpr int kPixels = 200;

// At rest, and turned to show the camera edges and corners from both sides of the die.
QQuaternion Turn(int index) {
    constexpr std::array<Vec3, 4> kAxes = {{{1, 1, 0}, {1, 1, 1}, {-1, 2, 0.5F}, {0.3F, -1, 2}}};
    constexpr std::array<float, 3> kAngles = {0, 37, 131};
    const Vec3 axis = kAxes.at(index % kAxes.size());
    const float degrees = kAngles.at(index / kAxes.size() % kAngles.size());
    return ToQt(Quaternion::About(axis, degrees) * DiceModel::ShowingFace(index % DiceModel::kFaces + 1));
}

QImage Atlas() {
    QImage atlas(kDiceAtlasGrid * kPixels / 2, kDiceAtlasFormat);
    atlas.fill(QColor(200, 180, 160));
    return atlas;
}

TEST(DiceRendererTest, ThePictureHoldsTheWholeDieInOnePiece) {
    const QImage atlas = Atlas();
    for (const float roundness : {0.24F, 0.52F}) {
        for (int index = 0; index < 12; ++index) {
            SCOPED_TRACE(testing::Message() << "roundness " << roundness << ", turn " << index);
            const auto [image, offset] = RenderDie({atlas, Turn(index), roundness, 0}, kPixels);
            ASSERT_FALSE(image.isNull());
            EXPECT_TRUE(QRect(0, 0, kPixels, kPixels).contains(QRect(offset, image.size())));
            // Nothing is cut off at the picture's edge, and each row's part of the die has no gap.
            for (int y = 0; y < image.height(); ++y) {
                int first = image.width();
                int last = -1;
                for (int x = 0; x < image.width(); ++x) {
                    if (qAlpha(image.pixel(x, y)) == 0) continue;
                    first = std::min(first, x);
                    last = x;
                }
                if (last < 0) continue;
                ASSERT_GT(first, 0) << y;
                ASSERT_LT(last, image.width() - 1) << y;
                ASSERT_TRUE(y > 0 && y < image.height() - 1) << y;
                for (int x = first; x <= last; ++x) ASSERT_NE(qAlpha(image.pixel(x, y)), 0) << x << ", " << y;
            }
            // The middle of the die is solid.
            const QPoint middle = QPoint(kPixels / 2, kPixels / 2) - offset;
            EXPECT_EQ(qAlpha(image.pixel(middle)), 255);
        }
    }
}

// The camera leans along the die's x axis, so a die turned the mirrored way has the mirrored outline, though
// the light falls on it from elsewhere.
TEST(DiceRendererTest, AMirroredTurnHasTheMirroredOutline) {
    // Float rounding may move a ray or two of a pixel across the outline.
    constexpr int kLeeway = 2 * 255 / 9 + 1;
    const QImage atlas = Atlas();
    for (const float roundness : {0.24F, 0.52F}) {
        for (int index = 0; index < 12; ++index) {
            SCOPED_TRACE(testing::Message() << "roundness " << roundness << ", turn " << index);
            const QQuaternion turn = Turn(index);
            const QQuaternion mirrored(turn.scalar(), turn.x(), -turn.y(), -turn.z());
            const auto [image, offset] = RenderDie({atlas, turn, roundness, 0}, kPixels);
            const auto [other, otherOffset] = RenderDie({atlas, mirrored, roundness, 0}, kPixels);
            const auto alpha = [](const QImage& picture, QPoint at) {
                return picture.valid(at) ? qAlpha(picture.pixel(at)) : 0;
            };
            for (int y = 0; y < kPixels; ++y) {
                for (int x = 0; x < kPixels; ++x) {
                    ASSERT_NEAR(alpha(image, QPoint(x, y) - offset),
                                alpha(other, QPoint(kPixels - 1 - x, y) - otherOffset), kLeeway)
                        << x << ", " << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tavolux
