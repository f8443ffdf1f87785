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

// In squared radii: a ray that comes into the bounding cube no further than this from the sharp cube inside
// comes in through a flat middle.
constexpr float kFlatness = 1.001F;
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

// Without its part along `axis`.
QVector3D Flattened(QVector3D vector, int axis) {
    vector[axis] = 0;
    return vector;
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

    struct Face {
        QVector3D right;
        QVector3D down;
        const QRgb* texels = nullptr;
    };

    const Face& FaceOf(int side) const { return faces[side]; }

    QRgb ColorAt(QVector3D point) const {
        const Face& face = faces[SideOf(point)];
        return TexelAt(face, Dot(point, face.right), Dot(point, face.down));
    }

    // At coordinates from -1 to 1 across the face.
    QRgb TexelAt(const Face& face, float right, float down) const {
        const auto [x, across] = Locate(right);
        const auto [y, below] = Locate(down);
        const QRgb* upper = face.texels + y * stride + x;
        const QRgb* lower = upper + stride;
        return Mix(Mix(upper[0], upper[1], across), Mix(lower[0], lower[1], across), below);
    }

private:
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

// How a normal is lit: the texel's colour is scaled, and then lifted by the glints.
struct Light {
    QVector3D scale;
    QVector3D lift;
};

// Red, green and blue, each level of a texel as lit in one way.
using Tone = std::array<std::array<uchar, kOpaque + 1>, 3>;

// A function of a pixel's position along a row.
struct Linear {
    float start = 0;
    float step = 0;

    float At(float x) const { return start + step * x; }
    Linear operator+(Linear other) const { return {start + other.start, step + other.step}; }
    Linear operator*(float factor) const { return {start * factor, step * factor}; }
};

class RayCaster {
    // Of the rounded rim: the eighth of a ball at `corner`, or the quarter of a cylinder through it along
    // `axis`. A ray meets much the same part as its neighbour.
    struct Part {
        QVector3D corner;
        int axis = kNone;
    };
    static constexpr int kNone = -1;
    static constexpr int kBall = 3;
    // How far a point may stray past the edge of its part, against rounding.
    static constexpr float kSlack = 1e-4F;

    struct Hit {
        QVector3D point;
        QVector3D normal;
        Part part;
    };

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
        for (int side = 0; side < DiceModel::kFaces; ++side) {
            QVector3D normal;
            normal[side / 2] = side % 2 == 0 ? 1 : -1;
            if (Dot(eye, normal) > 1)
                facets.at(facetCount++) = Facet{&texture.FaceOf(side), normal, ToneOf(LightFor(normal))};
        }
    }

    // Only the rounded rims need a ray for each pixel: the flat middle of each side is drawn by rows. The
    // die's outline is convex, so the rays that meet it on a row lie side by side, and `seed` is one of them
    // if any. `row` holds the pixels from `first` to `last`. Answers the middle of the row's part of the
    // die, or -1 past the die.
    int DrawRow(int y, int first, int last, int seed, QRgb* row) const {
        const float middle = y + 0.5F;
        std::array<FacetRow, kMostFacets> spans;
        int count = 0;
        for (int index = 0; index < facetCount; ++index) {
            spans.at(count) = Span(facets.at(index), middle, first, last);
            if (spans.at(count).first <= spans.at(count).last) ++count;
        }
        std::sort(spans.begin(), spans.begin() + count,
                  [](const FacetRow& a, const FacetRow& b) { return a.first < b.first; });
        Part near;
        const auto cast = [&](int x) { return (row[x - first] = Sample(x + 0.5F, middle, near)) != 0; };
        int from = seed;
        if (count > 0) {
            from = spans.front().first;
            for (int x = from, index = 0; index < count; ++index) {
                const FacetRow& span = spans.at(index);
                for (; x < span.first; ++x) cast(x);
                for (; x <= span.last; ++x) {
                    const float inverse = 1 / span.normal.At(x + 0.5F);
                    const QRgb texel = texture.TexelAt(*span.facet->face, span.right.At(x + 0.5F) * inverse,
                                                       span.down.At(x + 0.5F) * inverse);
                    const Tone& tone = span.facet->tone;
                    row[x - first] =
                        qRgb(tone[0][qRed(texel)], tone[1][qGreen(texel)], tone[2][qBlue(texel)]);
                }
            }
        } else if (from < first || from > last || !cast(from)) {
            from = first;
            while (from <= last && !cast(from)) ++from;
            if (from > last) return -1;
        }
        int to = count > 0 ? spans.at(count - 1).last : from;
        while (from > first && cast(from - 1)) --from;
        while (to < last && cast(to + 1)) ++to;
        return (from + to) / 2;
    }

    // The colour at a point of the picture; clear beside the die. Tries the part that `near` met first.
    QRgb Sample(float x, float y, Part& near) const {
        const std::optional<Hit> hit = Trace(toCorner + pixelRight * x + pixelDown * y, near);
        return hit ? Shade(*hit) : 0;
    }

    // Premultiplied: a pixel of the outline is covered by the share of its rays that meet the die, and shaded
    // where its middle one does, which gave `middle`, or else the first that does.
    QRgb Supersample(int x, int y, QRgb middle) const {
        constexpr int kCount = kOutlineSamples * kOutlineSamples;
        const auto offset = [](int index) { return (index + 0.5F) / kOutlineSamples; };
        std::optional<Hit> shown;
        uint covered = middle != 0 ? 1 : 0;
        Part near;
        for (int index = 0; index < kCount; ++index) {
            if (index == kCount / 2) continue;
            const QVector3D ray = toCorner + pixelRight * (x + offset(index % kOutlineSamples)) +
                                  pixelDown * (y + offset(index / kOutlineSamples));
            const std::optional<Hit> hit = Trace(ray, near);
            if (!hit) continue;
            ++covered;
            if (!shown) shown = hit;
        }
        const QRgb color = middle != 0 ? middle : shown ? Shade(*shown) : 0;
        return Mix(0, color, covered * 256 / kCount);
    }

    // The part of the picture that the balls rounding the corners span.
    QRect Bounds() const {
        const float flat = 1 - radius;
        QRect bounds;
        for (const float x : {-flat, flat}) {
            for (const float y : {-flat, flat}) {
                for (const float z : {-flat, flat}) {
                    const QVector3D corner{x, y, z};
                    const int reach =
                        static_cast<int>(std::ceil(radius * kBallSpread * kCameraDistance /
                                                   Dot(eye - corner, toEye) / Length(pixelRight)));
                    bounds |= QRect(Project(corner), QSize(1, 1)).adjusted(-reach, -reach, reach, reach);
                }
            }
        }
        return bounds.adjusted(-1, -1, 1, 1);
    }

    // Where the die's centre lies in the picture.
    QPoint Centre() const { return Project({}); }

private:
    static constexpr int kMostFacets = 3;
    // Seen off the camera's axis, a ball's outline is a little wider than its radius.
    static constexpr float kBallSpread = 1.05F;

    // A side that faces the camera. A flat side is lit alike all over.
    struct Facet {
        const Texture::Face* face = nullptr;
        QVector3D normal;
        Tone tone;
    };

    // Where the rays of a row meet a side's plane, the coordinates across the side are the ratios of `right`
    // and `down` to `normal`, the rays' part along the side's normal. Only the pixels from `first` to `last`
    // meet its flat middle.
    struct FacetRow {
        const Facet* facet = nullptr;
        Linear normal;
        Linear right;
        Linear down;
        int first = 1;
        int last = 0;
    };

    FacetRow Span(const Facet& facet, float y, int first, int last) const {
        const Texture::Face& face = *facet.face;
        // Negative, as the eye lies outside the plane.
        const float height = 1 - Dot(eye, facet.normal);
        const QVector3D start = toCorner + pixelDown * y;
        // The rays' parts along an axis.
        const auto ray = [&](QVector3D axis) { return Linear{Dot(start, axis), Dot(pixelRight, axis)}; };
        const Linear normal = ray(facet.normal);
        const auto along = [&](QVector3D axis) { return normal * Dot(eye, axis) + ray(axis) * height; };
        FacetRow row{&facet, normal, along(face.right), along(face.down)};
        // Where the ray heads for the plane and both coordinates lie within the flat middle, each limit is at
        // most zero.
        const Linear edge = normal * (1 - radius);
        float low = first + 0.5F;
        float high = last + 0.5F;
        for (const Linear limit :
             {normal, row.right + edge, row.right * -1 + edge, row.down + edge, row.down * -1 + edge}) {
            if (limit.step > 0) {
                high = std::min(high, -limit.start / limit.step);
            } else if (limit.step < 0) {
                low = std::max(low, -limit.start / limit.step);
            } else if (limit.start > 0) {
                return row;
            }
        }
        if (low > high) return row;
        row.first = static_cast<int>(std::ceil(low - 0.5F));
        row.last = static_cast<int>(std::floor(high - 0.5F));
        return row;
    }

    QPoint Project(QVector3D point) const {
        const QVector3D ray = point - eye;
        const QVector3D offset = ray * (kCameraDistance / -Dot(ray, toEye)) - toCorner;
        return (QPointF(Dot(offset, pixelRight), Dot(offset, pixelDown)) / Dot(pixelRight, pixelRight))
            .toPoint();
    }

    // Tries the part that `near` met first, and then keeps the one that this ray meets.
    std::optional<Hit> Trace(QVector3D ray, Part& near) const {
        std::optional<Hit> hit = Meet(ray, near);
        if (!hit) hit = Cast(ray);
        if (hit) near = hit->part;
        return hit;
    }

    // The die is all that lies within `radius` of a smaller, sharp cube: flat in the middle of each side, a
    // quarter of a cylinder along each edge and an eighth of a ball at each corner. Off the flat middles, a
    // ray meets the parts around the corner nearest to where its first step towards the die takes it.
    std::optional<Hit> Cast(QVector3D ray) const {
        float enter = 0;
        float leave = std::numeric_limits<float>::max();
        for (int axis = 0; axis < 3; ++axis) {
            if (ray[axis] == 0) continue;
            const float inverse = 1 / ray[axis];
            enter = std::max(enter, -eye[axis] * inverse - std::abs(inverse));
            leave = std::min(leave, -eye[axis] * inverse + std::abs(inverse));
        }
        if (enter >= leave) return std::nullopt;
        const float flat = 1 - radius;
        const QVector3D entry = eye + ray * enter;
        const QVector3D outwards = entry - Clamped(entry, -flat, flat);
        if (Dot(outwards, outwards) <= radius * radius * kFlatness)
            return Hit{entry, outwards * (1 / radius)};
        // A step as long as the distance to the die cannot pass through it, and a ray that heads away from
        // the sharp cube's nearest point misses, as the distance along a ray is convex.
        const float apart = Length(outwards);
        const float approach = -Dot(outwards, ray) / apart;
        if (approach <= 0) return std::nullopt;
        const QVector3D nearer = entry + ray * ((apart - radius) / approach);
        const QVector3D corner(std::copysign(flat, nearer.x()), std::copysign(flat, nearer.y()),
                               std::copysign(flat, nearer.z()));
        for (const int axis : {kBall, 0, 1, 2}) {
            if (std::optional<Hit> hit = Meet(ray, {corner, axis})) return hit;
        }
        return std::nullopt;
    }

    // Where a ray comes into the die through a part of its rim, if it does there: the ray comes into the
    // part's whole ball or cylinder there, as the die's surface there is the part's.
    std::optional<Hit> Meet(QVector3D ray, Part part) const {
        if (part.axis == kNone) return std::nullopt;
        const QVector3D fromCorner = eye - part.corner;
        const QVector3D across = part.axis == kBall ? ray : Flattened(ray, part.axis);
        const QVector3D offset = part.axis == kBall ? fromCorner : Flattened(fromCorner, part.axis);
        // The nearer root of a * t^2 + 2 * b * t + c.
        const float a = Dot(across, across);
        const float b = Dot(offset, across);
        const float discriminant = b * b - a * (Dot(offset, offset) - radius * radius);
        if (discriminant < 0) return std::nullopt;
        const QVector3D point = eye + ray * ((-b - std::sqrt(discriminant)) / a);
        // Along its axis a cylinder spans the sharp cube's edge; across it, a part lies beyond its corner.
        const float flat = 1 - radius;
        for (int axis = 0; axis < 3; ++axis) {
            const float beyond = axis == part.axis ? flat - std::abs(point[axis])
                                                   : (point[axis] - part.corner[axis]) * part.corner[axis];
            if (beyond < -kSlack) return std::nullopt;
        }
        return Hit{point, (point - Clamped(point, -flat, flat)) * (1 / radius), part};
    }

    Light LightFor(QVector3D normal) const {
        const float diffuse = std::max(Dot(normal, toLight), 0.F);
        const float grazing = 1 - std::max(Dot(normal, toEye), 0.F);
        // A cheap stand-in for raising the cosine to the power of `kShininess`.
        const float glint = 1 / (1 + kShininess * (1 - Dot(normal, halfway)));
        return {kAmbient + kDiffuse * diffuse,
                (kHighlight * (glint * glint) + kRimLight * (grazing * grazing * grazing)) * kOpaque};
    }

    QRgb Shade(const Hit& hit) const { return Lit(LightFor(hit.normal), texture.ColorAt(hit.point)); }

    QRgb Lit(const Light& light, QRgb texel) const {
        const QVector3D color(qRed(texel), qGreen(texel), qBlue(texel));
        const QVector3D shown = Clamped(color * light.scale + light.lift, 0, kOpaque) * brightness;
        return qRgb(static_cast<int>(shown.x()), static_cast<int>(shown.y()), static_cast<int>(shown.z()));
    }

    // The shown level of each level of red, green and blue.
    Tone ToneOf(const Light& light) const {
        Tone tone;
        for (int level = 0; level <= kOpaque; ++level) {
            const QRgb shown = Lit(light, qRgb(level, level, level));
            tone[0][level] = qRed(shown);
            tone[1][level] = qGreen(shown);
            tone[2][level] = qBlue(shown);
        }
        return tone;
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
    std::array<Facet, kMostFacets> facets;
    int facetCount = 0;
};

QRgb* Row(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

// Casts more rays for the pixels on either side of the die's outline.
QImage SmoothOutline(QImage rough, const RayCaster& caster, QPoint offset) {
    QImage smooth = rough.copy();
    const int width = rough.width();
    for (int y = 1; y < rough.height() - 1; ++y) {
        const QRgb* above = Row(rough, y - 1);
        const QRgb* row = Row(rough, y);
        const QRgb* below = Row(rough, y + 1);
        QRgb* shown = Row(smooth, y);
        for (int x = 1; x < width - 1; ++x) {
            if (qAlpha((above[x] ^ below[x]) | (row[x - 1] ^ row[x + 1])) != 0)
                shown[x] = caster.Supersample(offset.x() + x, offset.y() + y, row[x]);
        }
    }
    return smooth;
}

}  // namespace

DiePicture RenderDie(const DieLook& look, int pixels) {
    const RayCaster caster(look, pixels);
    const QRect bounds = caster.Bounds() & QRect(0, 0, pixels, pixels);
    if (bounds.isEmpty()) return {};
    QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 0, seed = caster.Centre().x(); y < image.height(); ++y)
        seed = caster.DrawRow(bounds.top() + y, bounds.left(), bounds.right(), seed, Row(image, y));
    return {SmoothOutline(std::move(image), caster, bounds.topLeft()), bounds.topLeft()};
}

}  // namespace tavolux
