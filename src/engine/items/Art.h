#pragma once

#include <QObject>
#include <QUrl>

#include <QtQml/qqmlregistration.h>

namespace tavolux {

// Finds the picture that an `art` property names: a file of `assets/art/`, or an address.
class Art : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QUrl locate(const QString& art) {
        return art.isEmpty() ? QUrl() : QUrl("qrc:/assets/art/").resolved(QUrl(art));
    }
};

}  // namespace tavolux
