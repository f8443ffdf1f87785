#include "engine/items/DiceRenderer.h"

#include <QColor>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/DiceModel.h"
#include "engine/QtQuaternion.h"

// Everything happens in the die's own space, where it reaches from -1 to 1 on each axis.
namespace tavolux {
namespace {

constexpr QVector3D kRight{1, 0, 0};
constexpr QVector3D kUp{0, 1, 0};
constexpr QVector3D kFront{0, 0, 1};

// The camera leans towards the player, so that a die at rest shows a little of its near side.
constexpr float kCameraLean = 15;
constexpr float kCameraDistance = 10;
// At the die's centre; a face turned to the camera then spans half the picture.
constexpr float kViewWidth = 4 * kCameraDistance / (kCameraDistance - 1);

// As the camera sees it. Shadows are tinted like the backdrop.
constexpr QVector3D kToLight{-0.30F, 0.52F, 0.80F};
constexpr QVector3D kAmbient{0.62F, 0.58F, 0.70F};
constexpr QVector3D kDiffuse{0.43F, 0.47F, 0.33F};
constexpr QVector3D kRimLight{0.12F, 0.11F, 0.16F};
constexpr QVector3D kHighlight{0.45F, 0.45F, 0.45F};
constexpr float kShininess = 90;

constexpr int kMaxSteps = 12;
constexpr float kTouching = 1e-3F;
// Rays along each side of a pixel on the outline.
constexpr int kOutlineSamples = 3;
constexpr int kOpaque = 255;

float Dot(QVector3D a, QVector3D b) {
    return QVector3D::dotProduct(a, b);
}

// Several times quicker than `QVector3D::length`, which guards against overflow.
float Length(QVector3D vector) {
    return std::sqrt(Dot(vector, vector));
}

QVector3D Clamped(QVector3D vector, float low, float high) {
    const auto clamp = [=](float value) { return std::min(std::max(value, low), high); };
    return {clamp(vector.x()), clamp(vector.y()), clamp(vector.z())};
}

// Which of the cube's six sides a direction points at.
int SideOf(QVector3D direction) {
    const float x = std::abs(direction.x());
    const float y = std::abs(direction.y());
    const float z = std::abs(direction.z());
    const int axis = z >= std::max(x, y) ? 2 : static_cast<int>(y > x);
    return 2 * axis + static_cast<int>(direction[axis] < 0);
}

// Blends two channels at a time; `weight` runs from 0 to 256.
QRgb Mix(QRgb from, QRgb to, uint weight) {
    constexpr uint kLanes = 0x00ff00ff;
    const auto blend = [=](uint a, uint b) { return (a & kLanes) * (256 - weight) + (b & kLanes) * weight; };
    return ((blend(from, to) >> 8) & kLanes) | (blend(from >> 8, to >> 8) & ~kLanes);
}

class Texture {
public:
    explicit Texture(const QImage& faceAtlas)
        : atlas(faceAtlas.convertToFormat(kDiceAtlasFormat)),
          stride(atlas.width()),
          faceSize(stride / kDiceAtlasGrid.width()) {
        for (int index = 0; index < DiceModel::kFaces; ++index) {
            const QQuaternion toDie = ToQt(DiceModel::ShowingFace(index + 1)).conjugated();
            const auto [row, column] = std::div(index, kDiceAtlasGrid.width());
            const auto* line = reinterpret_cast<const QRgb*>(atlas.constScanLine(row * faceSize));
            faces.at(SideOf(toDie * kFront)) = {toDie * kRight, toDie * -kUp, line + column * faceSize};
        }
    }

    // Red, green and blue, from 0 to 255.
    QVector3D ColorAt(QVector3D point) const {
        const Face& face = faces[SideOf(point)];
        const auto [x, across] = Locate(Dot(point, face.right));
        const auto [y, down] = Locate(Dot(point, face.down));
        const QRgb* upper = face.texels + y * stride + x;
        const QRgb* lower = upper + stride;
        const QRgb color = Mix(Mix(upper[0], upper[1], across), Mix(lower[0], lower[1], across), down);
        return QVector3D(qRed(color), qGreen(color), qBlue(color));
    }

private:
    struct Face {
        QVector3D right;
        QVector3D down;
        const QRgb* texels = nullptr;
    };

    // The texel before a coordinate, and the weight of the one after it. Both lie within the face.
    std::pair<int, uint> Locate(float coordinate) const {
        const int fixedPoint = static_cast<int>(((coordinate + 1) * faceSize - 1) * 128);
        const int inside = std::clamp(fixedPoint, 0, (faceSize - 1) * 256 - 1);
        return {inside / 256, inside % 256};
    }

    QImage atlas;
    int stride;
    int faceSize;
    std::array<Face, DiceModel::kFaces> faces;
};

class RayCaster {
public:
    RayCaster(const DieLook& look, int pixels)
        : texture(look.atlas), radius(look.roundness), brightness(1 - look.dimming) {
        const QQuaternion toDie =
            look.orientation.conjugated() * QQuaternion::fromAxisAndAngle(kRight, kCameraLean);
        eye = toDie * kFront * kCameraDistance;
        pixelRight = toDie * kRight * kViewWidth / pixels;
        pixelDown = toDie * -kUp * kViewWidth / pixels;
        toCorner = -eye - (pixelRight + pixelDown) * pixels / 2;
        toLight = toDie * kToLight;
        toEye = toDie * kFront;
        halfway = (toLight + toEye).normalized();
    }

    // The colour at a point of the picture; clear beside the die.
    QRgb Sample(float x, float y) const {
        const std::optional<Hit> hit = Cast(toCorner + pixelRight * x + pixelDown * y);
        return hit ? Shade(*hit) : 0;
    }

    // The average over a whole pixel, premultiplied.
    QRgb Supersample(int x, int y) const {
        constexpr int kCount = kOutlineSamples * kOutlineSamples;
        const auto offset = [](int index) { return (index + 0.5F) / kOutlineSamples; };
        QRgb average = 0;
        for (int index = 0; index < kCount; ++index) {
            const QRgb color =
                Sample(x + offset(index % kOutlineSamples), y + offset(index / kOutlineSamples));
            average = Mix(average, color, 256 / (index + 1));
        }
        return average;
    }

    // The part of the picture that the cube's corners span.
    QRect Bounds() const {
        QRect bounds;
        for (const float x : {-1.F, 1.F}) {
            for (const float y : {-1.F, 1.F}) {
                for (const float z : {-1.F, 1.F}) bounds |= QRect(Project({x, y, z}), QSize(1, 1));
            }
        }
        return bounds.adjusted(-2, -2, 2, 2);
    }

private:
    struct Hit {
        QVector3D point;
        QVector3D normal;
    };

    QPoint Project(QVector3D point) const {
        const QVector3D ray = point - eye;
        const QVector3D offset = ray * (kCameraDistance / -Dot(ray, toEye)) - toCorner;
        return (QPointF(Dot(offset, pixelRight), Dot(offset, pixelDown)) / Dot(pixelRight, pixelRight))
            .toPoint();
    }

    // The die is all that lies within `radius` of a smaller, sharp cube. Along a ray the distance to that
    // cube is convex, so Newton's method, started on the bounding cube, closes in without overshooting.
    std::optional<Hit> Cast(QVector3D ray) const {
        float enter = 0;
        float leave = std::numeric_limits<float>::max();
        for (int axis = 0; axis < 3; ++axis) {
            if (ray[axis] == 0) continue;
            const float inverse = 1 / ray[axis];
            enter = std::max(enter, -eye[axis] * inverse - std::abs(inverse));
            leave = std::min(leave, -eye[axis] * inverse + std::abs(inverse));
        }
        for (int step = 0; step < kMaxSteps && enter < leave; ++step) {
            const QVector3D point = eye + ray * enter;
            const QVector3D outwards = point - Clamped(point, radius - 1, 1 - radius);
            const float distance = Length(outwards);
            const QVector3D normal = outwards * (1 / distance);
            if (distance - radius < kTouching) return Hit{point, normal};
            const float approach = -Dot(normal, ray);
            if (approach <= 0) break;
            enter += (distance - radius) / approach;
        }
        return std::nullopt;
    }

    QRgb Shade(const Hit& hit) const {
        const float diffuse = std::max(Dot(hit.normal, toLight), 0.F);
        const float grazing = 1 - std::max(Dot(hit.normal, toEye), 0.F);
        // A cheap stand-in for raising the cosine to the power of `kShininess`.
        const float glint = 1 / (1 + kShininess * (1 - Dot(hit.normal, halfway)));
        const QVector3D color =
            texture.ColorAt(hit.point) * (kAmbient + kDiffuse * diffuse) +
            (kHighlight * (glint * glint) + kRimLight * (grazing * grazing * grazing)) * kOpaque;
        const QVector3D shown = Clamped(color, 0, kOpaque) * brightness;
        return qRgb(static_cast<int>(shown.x()), static_cast<int>(shown.y()), static_cast<int>(shown.z()));
    }

    Texture texture;
    float radius;
    float brightness;
    QVector3D eye;
    QVector3D pixelRight;
    QVector3D pixelDown;
    QVector3D toCorner;
    QVector3D toLight;
    QVector3D toEye;
    QVector3D halfway;
};

QRgb* Row(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

// Casts more rays for the pixels on either side of the die's outline.
QImage SmoothOutline(QImage rough, const RayCaster& caster, QRect bounds) {
    QImage smooth = rough.copy();
    for (int y = bounds.top() + 1; y < bounds.bottom(); ++y) {
        const QRgb* above = Row(rough, y - 1);
        const QRgb* row = Row(rough, y);
        const QRgb* below = Row(rough, y + 1);
        for (int x = bounds.left() + 1; x < bounds.right(); ++x) {
            if (qAlpha((above[x] ^ below[x]) | (row[x - 1] ^ row[x + 1])) != 0)
                Row(smooth, y)[x] = caster.Supersample(x, y);
        }
    }
    return smooth;
}

}  // namespace

QImage RenderDie(const DieLook& look, int pixels) {
    const RayCaster caster(look, pixels);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QRect bounds = caster.Bounds() & image.rect();
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        QRgb* row = Row(image, y);
        for (int x = bounds.left(); x <= bounds.right(); ++x) row[x] = caster.Sample(x + 0.5F, y + 0.5F);
    }
    return SmoothOutline(std::move(image), caster, bounds);
}

}  // namespace tavolux
