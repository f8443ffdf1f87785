/*
 * Sets text in a box by shrinking its font a pixel at a time, and shortens it with an ellipsis
 * once the font may shrink no further. Measuring and painting both build blocks of broken lines,
 * but measuring uses the full font size for the implicit size, while painting searches for the
 * size that fits the real box. A block must be placed before it is drawn, as the outlines and the
 * letters both take their positions from its lines.
 */
#include "engine/items/FittedText.h"

#include <QCache>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>

namespace tavolux {
namespace {

// Lengths are in multiples of the font's size.
struct Spacing {
    qreal lineStep;
    qreal baseline;  // below the middle of the line
};
constexpr Spacing kLatinSpacing{1.2, 0.35};
constexpr Spacing kArabicSpacing{1.5, 0.26};
constexpr qreal kLineHeight = 1.15;
// The stroke is centred on a letter's edge, so half of it shows outside: at size 50 it is 12 wide
// and reaches 6 beyond the letter.
constexpr qreal kOutlineWidth = 0.24;
constexpr qreal kShadowDrop = 0.11;
constexpr qreal kSmallestScale = 0.55;
constexpr int kSmallestSize = 9;
constexpr qreal kUnbounded = 1e6;
// Path elements of stroked letters kept for each thread that paints: a screen's worth, some 500 kB.
constexpr int kKeptStrokeElements = 20'000;

// One Arabic letter is enough to give the whole text the roomier spacing, so all lines of a block
// keep the same step.
const Spacing& SpacingOf(const QString& text) {
    const auto isArabic = [](QChar letter) { return letter.script() == QChar::Script_Arabic; };
    return std::ranges::any_of(text, isArabic) ? kArabicSpacing : kLatinSpacing;
}

// Glyph indexes mean something only within one font, so the font belongs to the key.
struct StrokeKey {
    QRawFont font;
    quint32 glyph;
    qreal width;

    friend bool operator==(const StrokeKey&, const StrokeKey&) = default;
};

size_t qHash(const StrokeKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.font, key.glyph, key.width);
}

// A letter's heavy outline. Stroking is the dearest part of drawing a title, and the same letters come back.
QPainterPath StrokedGlyph(const QRawFont& font, quint32 glyph, qreal width) {
    const StrokeKey key{font, glyph, width};
    thread_local QCache<StrokeKey, QPainterPath> strokes(kKeptStrokeElements);
    if (const QPainterPath* kept = strokes.object(key)) return *kept;
    QPainterPathStroker stroker;
    stroker.setWidth(key.width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath stroke = stroker.createStroke(font.pathForGlyph(glyph));
    // The cache owns the copy and may delete it at once if it costs more than the whole limit, so
    // the local path is returned. An empty path, as for a space, still costs 1, or such entries
    // would never count towards the limit.
    strokes.insert(key, new QPainterPath(stroke), std::max(1, stroke.elementCount()));
    return stroke;
}

// Text broken into lines of one width.
struct Block {
    // The font must be sized in pixels, as every length here is a multiple of its pixel size.
    Block(QString text, QFont font, qreal width, QTextOption::WrapMode wrap = QTextOption::WordWrap)
        : spacing(SpacingOf(text)), em(font.pixelSize()) {
        font.setHintingPreference(QFont::PreferNoHinting);
        // The layout breaks lines at a line separator, not at a newline character.
        layout = std::make_unique<QTextLayout>(text.replace('\n', QChar::LineSeparator), font);
        // Lines start at the left even in right-to-left text, because Place shifts them itself.
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setTextDirection(Qt::LayoutDirectionAuto);
        option.setWrapMode(wrap);
        option.setUseDesignMetrics(true);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            // A word too long to wrap makes this wider than the box, so that Fits fails and the
            // font shrinks.
            size.setWidth(std::max(size.width(), line.naturalTextWidth()));
        }
        layout->endLayout();
        // Three Latin lines at size 20 take 20 * (1.15 + 1.2 * 2) = 71.
        size.setHeight(em * (kLineHeight + spacing.lineStep * (layout->lineCount() - 1)));
    }

    bool Fits(QSizeF box) const { return size.width() <= box.width() && size.height() <= box.height(); }

    void Place(const QRectF& box, int alignment) const {
        const auto share = [&](int start, int end) {
            return alignment & start ? 0 : alignment & end ? 1 : 0.5;
        };
        const qreal top = box.top() + (box.height() - size.height()) * share(Qt::AlignTop, Qt::AlignBottom);
        for (int index = 0; index < layout->lineCount(); ++index) {
            QTextLine line = layout->lineAt(index);
            const qreal slack = box.width() - line.naturalTextWidth();
            // A first Latin line at size 20 has its baseline 20 * (0.575 + 0.35) = 18.5 below the
            // top. A line is positioned by its top, hence the ascent taken off below.
            const qreal baseline = top + em * (kLineHeight / 2 + spacing.baseline + spacing.lineStep * index);
            line.setPosition(
                {box.left() + slack * share(Qt::AlignLeft, Qt::AlignRight), baseline - line.ascent()});
        }
    }

    // Fills the outline of each letter: one path for all would be much slower to fill.
    void Outline(QPainter& painter, const QBrush& brush, QPointF offset) const {
        const QTransform placement = painter.worldTransform();
        for (const QGlyphRun& run : layout->glyphRuns()) {
            const auto glyphs = run.glyphIndexes();
            const auto positions = run.positions();
            for (qsizetype index = 0; index < glyphs.size(); ++index) {
                // The shift comes before the painter's own transform, so it is in item units and
                // scales with the item.
                painter.setWorldTransform(QTransform::fromTranslate(positions[index].x() + offset.x(),
                                                                    positions[index].y() + offset.y()) *
                                          placement);
                painter.fillPath(StrokedGlyph(run.rawFont(), glyphs[index], em * kOutlineWidth), brush);
            }
        }
        painter.setWorldTransform(placement);
    }

    std::unique_ptr<QTextLayout> layout;
    Spacing spacing;
    qreal em;
    QSizeF size{0, 0};
};

// The longest start of `text` that fits, breaking words where it must.
Block Elide(const QString& text, const QFont& font, QSizeF box) {
    const auto start = [&](qsizetype length) {
        return Block(length < text.size() ? text.left(length) + u'…' : text, font, box.width(),
                     QTextOption::WrapAtWordBoundaryOrAnywhere);
    };
    // Room for one line at least, so that a low box limits the text by its width alone.
    box.setHeight(std::max(box.height(), font.pixelSize() * kLineHeight));
    qsizetype fitting = 0;
    // Halves the gap between a length that fits and one that does not. The upper end starts one
    // past the text, so the whole text can still win, now that words may break. For five letters
    // it tries 3, then 4 if that fits. If none fits, the ellipsis stands alone.
    for (qsizetype tooLong = text.size() + 1; tooLong - fitting > 1;) {
        const qsizetype middle = (fitting + tooLong) / 2;
        (start(middle).Fits(box) ? fitting : tooLong) = middle;
    }
    return start(fitting);
}

Block Fit(const QString& text, QFont font, QSizeF box) {
    // Size 40 may shrink to 22, and size 12 only to 9. A font already at 9 or less is tried once
    // as it is.
    const int smallest = std::max(kSmallestSize, qRound(font.pixelSize() * kSmallestScale));
    for (;; font.setPixelSize(font.pixelSize() - 1)) {
        if (Block block(text, font, box.width()); block.Fits(box)) return block;
        if (font.pixelSize() <= smallest) return Elide(text, font, box);
    }
}

}  // namespace

FittedText::FittedText(QQuickItem* parent) : SharpItem(parent) {
    connect(this, &FittedText::contentChanged, &FittedText::Measure);
    // A new width changes only how the text wraps, so the implicit width stands.
    connect(this, &FittedText::widthChanged, this, &FittedText::MeasureHeight);
}

void FittedText::componentComplete() {
    SharpItem::componentComplete();
    Measure();
}

// The implicit size is the box that the text needs at full size: on one line, and wrapped to this width.
void FittedText::Measure() {
    // Properties set while the item is being created would each cost a layout; componentComplete
    // measures once for all of them.
    if (!isComponentComplete()) return;
    // The spare unit keeps rounding from wrapping a text given exactly its implicit width.
    setImplicitWidth(std::ceil(Block(text, font, kUnbounded).size.width()) + 1);
    MeasureHeight();
    update();
}

void FittedText::MeasureHeight() {
    if (isComponentComplete()) setImplicitHeight(std::ceil(Block(text, font, Box().width()).size.height()));
}

QRectF FittedText::Box() const {
    return QRectF({}, size()).adjusted(bleed, bleed, -bleed, -bleed);
}

void FittedText::paint(QPainter* painter) {
    if (text.isEmpty()) return;
    const Block block = Fit(text, font, Box().size());
    block.Place(Box(), alignment);
    if (outline.alpha() > 0) {
        // The shadow is the same outline moved down, so it goes beneath the outline, and the
        // letters come last to cover the stroke's inner half. A clear outline colour drops the
        // shadow too.
        if (shadow) block.Outline(*painter, outline, {0, block.em * kShadowDrop});
        block.Outline(*painter, outline, {});
    }
    painter->setPen(color);
    block.layout->draw(painter, {});
}

}  // namespace tavolux
