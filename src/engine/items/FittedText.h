#pragma once

#include <QColor>
#include <QFont>

#include "engine/items/SharpItem.h"

namespace tavolux {

// Plain text that wraps, shrinks and at last elides to fit its box, with a heavy outline and a shadow if
// wanted. Lines are spaced by the letters' size, not by the font's metrics, which are huge for Arabic.
class FittedText : public tavolux::SharpItem {  // in full, or qmllint loses the base
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text NOTIFY contentChanged)
    Q_PROPERTY(QFont font MEMBER font NOTIFY contentChanged)
    // Room around the box, for outlines and tall letters.
    Q_PROPERTY(qreal bleed MEMBER bleed NOTIFY contentChanged)
    Q_PROPERTY(int alignment MEMBER alignment NOTIFY looksChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY looksChanged)
    Q_PROPERTY(QColor outline MEMBER outline NOTIFY looksChanged)
    Q_PROPERTY(bool shadow MEMBER shadow NOTIFY looksChanged)

public:
    explicit FittedText(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void contentChanged();

private:
    void componentComplete() override;
    void Measure();
    void MeasureHeight();
    QRectF Box() const;

    QString text;
    QFont font;
    qreal bleed = 0;
    int alignment = Qt::AlignCenter;
    QColor color = Qt::white;
    QColor outline = Qt::transparent;
    bool shadow = false;
};

}  // namespace tavolux
