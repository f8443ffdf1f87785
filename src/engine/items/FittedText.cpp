#include "engine/items/FittedText.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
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
constexpr qreal kOutlineWidth = 0.24;
constexpr qreal kShadowDrop = 0.11;
constexpr qreal kSmallestScale = 0.55;
constexpr int kSmallestSize = 9;
constexpr qreal kUnbounded = 1e6;

const Spacing& SpacingOf(const QString& text) {
    const auto isArabic = [](QChar letter) { return letter.script() == QChar::Script_Arabic; };
    return std::ranges::any_of(text, isArabic) ? kArabicSpacing : kLatinSpacing;
}

// Text broken into lines of one width.
struct Block {
    Block(QString text, QFont font, qreal width, QTextOption::WrapMode wrap = QTextOption::WordWrap)
        : spacing(SpacingOf(text)), em(font.pixelSize()) {
        font.setHintingPreference(QFont::PreferNoHinting);
        layout = std::make_unique<QTextLayout>(text.replace('\n', QChar::LineSeparator), font);
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setTextDirection(Qt::LayoutDirectionAuto);
        option.setWrapMode(wrap);
        option.setUseDesignMetrics(true);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            size.setWidth(std::max(size.width(), line.naturalTextWidth()));
        }
        layout->endLayout();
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
            const qreal baseline = top + em * (kLineHeight / 2 + spacing.baseline + spacing.lineStep * index);
            line.setPosition(
                {box.left() + slack * share(Qt::AlignLeft, Qt::AlignRight), baseline - line.ascent()});
        }
    }

    QPainterPath Shape() const {
        QPainterPath shape;
        for (const QGlyphRun& run : layout->glyphRuns()) {
            const auto glyphs = run.glyphIndexes();
            const auto positions = run.positions();
            for (qsizetype index = 0; index < glyphs.size(); ++index)
                shape.addPath(run.rawFont().pathForGlyph(glyphs[index]).translated(positions[index]));
        }
        return shape;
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
    box.setHeight(std::max(box.height(), font.pixelSize() * kLineHeight));
    qsizetype fitting = 0;
    for (qsizetype tooLong = text.size() + 1; tooLong - fitting > 1;) {
        const qsizetype middle = (fitting + tooLong) / 2;
        (start(middle).Fits(box) ? fitting : tooLong) = middle;
    }
    return start(fitting);
}

Block Fit(const QString& text, QFont font, QSizeF box) {
    const int smallest = std::max(kSmallestSize, qRound(font.pixelSize() * kSmallestScale));
    for (;; font.setPixelSize(font.pixelSize() - 1)) {
        if (Block block(text, font, box.width()); block.Fits(box)) return block;
        if (font.pixelSize() <= smallest) return Elide(text, font, box);
    }
}

}  // namespace

FittedText::FittedText(QQuickItem* parent) : SharpItem(parent) {
    connect(this, &FittedText::contentChanged, &FittedText::Measure);
    connect(this, &FittedText::widthChanged, this, &FittedText::MeasureHeight);
    connect(this, &FittedText::looksChanged, [this] { update(); });
}

void FittedText::componentComplete() {
    SharpItem::componentComplete();
    Measure();
}

// The implicit size is the box that the text needs at full size: on one line, and wrapped to this width.
void FittedText::Measure() {
    if (!isComponentComplete()) return;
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
        // Stroked once, for the shadow is the same rim lower down.
        QPainterPathStroker stroker(
            QPen(outline, block.em * kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPainterPath rim = stroker.createStroke(block.Shape());
        if (shadow) painter->fillPath(rim.translated(0, block.em * kShadowDrop), outline);
        painter->fillPath(rim, outline);
    }
    painter->setPen(color);
    block.layout->draw(painter, {});
}

}  // namespace tavolux
