#pragma once

#include <QImage>
#include <QPainterPath>
#include <QQmlFile>
#include <optional>

#include "engine/items/SharpItem.h"

namespace tavolux {

// A picture of which only a part shows: a fraction of it, inside rounded corners.
class FillImage : public tavolux::SharpItem {  // in full, or qmllint loses the base
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString art MEMBER art NOTIFY artChanged)
    // Shown while `art` is empty, loading or broken.
    Q_PROPERTY(QString placeholder MEMBER placeholder NOTIFY artChanged)
    Q_PROPERTY(qreal fillAmount MEMBER fillAmount NOTIFY shapeChanged)
    Q_PROPERTY(Method method MEMBER method NOTIFY shapeChanged)
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY shapeChanged)

public:
    // From the left, from the bottom, and clockwise from the top.
    enum Method { Horizontal, Vertical, Radial };
    Q_ENUM(Method)

    explicit FillImage(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void artChanged();
    void shapeChanged();

private Q_SLOTS:
    void Invalidate();

private:
    void Load();
    QPainterPath FilledPart() const;

    QString art;
    QString placeholder;
    qreal fillAmount = 1;
    Method method = Horizontal;
    qreal radius = 0;
    std::optional<QQmlFile> file;
    std::optional<QQmlFile> placeholderFile;
    QImage picture;  // decoded at the texture's size
};

}  // namespace tavolux
