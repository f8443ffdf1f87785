#pragma once

#include <QObject>
#include <QQuickItem>
#include <functional>
#include <memory>

namespace tavolux {

// Lives as a child of an item; the handles to that item expire with it.
class NodeLink final : public QObject {
    Q_OBJECT

public:
    explicit NodeLink(QQuickItem* target) : QObject(target), item(std::make_shared<QQuickItem*>(target)) {}

    std::shared_ptr<QQuickItem*> item;
};

// Lives as a child of an item and carries one of its signals to game code.
class SignalRelay final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    std::function<void()> handler;

public Q_SLOTS:
    void Fire() const {
        // A copy, since handlers often rebind their own button.
        if (const auto current = handler) current();
    }
};

}  // namespace tavolux
