/*
 * Compiles QML text at run time and hangs the resulting item under the root of the running scene,
 * which therefore has to exist first.
 */
#include "support/InlineScene.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <limits>
#include <stdexcept>

#include "engine/QtText.h"
#include "engine/Scene.h"

namespace tavolux {

Node AddToScene(std::string_view qml) {
    QQuickItem* root = Scene::instance->Root().Item();
    QQmlComponent component(qmlEngine(root));
    component.setData("import QtQuick\nimport Tavolux\n" + ToQt(qml).toUtf8(), QUrl("qrc:/qml/Inline"));
    // The parent is an initial property, so bindings to it already hold during creation.
    auto* item = qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{"parent", QVariant::fromValue(root)}}));
    // Reached on a QML error, and also when the outermost object is no Item.
    if (item == nullptr) throw std::runtime_error(component.errorString().toStdString());
    // Ties the item's lifetime to the root; the visual parent set above does not.
    item->setParent(root);
    item->setZ(std::numeric_limits<int>::max());
    return Node(item);
}

}  // namespace tavolux
