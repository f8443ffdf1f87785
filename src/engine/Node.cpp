/*
 * Implements the handle through which game code walks and changes the tree of scene items. Handles
 * to one item share a single link, owned by a `NodeLink` child of that item, so resetting it
 * expires them all at once. Lookups pass through unnamed items, and load a lazy panel before
 * searching inside it. Destroying an item cuts its links and names at once but leaves the deletion
 * to Qt's event loop.
 */
#include "engine/Node.h"

#include <QQmlEngine>
#include <QQuickItem>

#include "engine/Log.h"
#include "engine/NodeLink.h"
#include "engine/QtText.h"
#include "engine/Scene.h"
#include "engine/items/Viewport.h"

namespace tavolux {
namespace {

// Visits the nearest named items below `item` until `visit` answers true, and returns that one.
template <class Visit>
QQuickItem* FindNamedChild(const QQuickItem& item, const Visit& visit) {
    // Read only, so that the loop does not copy the list.
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children) {
        if (!child->objectName().isEmpty()) {
            // A named child that is turned down is not searched further. With children "a", an
            // unnamed row holding "b" and "c", and "d", the visits go a, b, c, d.
            if (visit(child)) return child;
        } else if (QQuickItem* found = FindNamedChild(*child, visit)) {
            return found;
        }
    }
    return nullptr;
}

void CollectDescendants(const QQuickItem& item, std::vector<Node>& nodes) {
    FindNamedChild(item, [&](QQuickItem* child) {
        nodes.emplace_back(child);
        // Goes down without `Loaded`, so listing the descendants does not build panels that are
        // still unloaded.
        CollectDescendants(*child, nodes);
        return false;
    });
}

NodeLink* FindLink(const QQuickItem& item) {
    // Direct children only, since a deeper link would belong to another item.
    return item.findChild<NodeLink*>(QString(), Qt::FindDirectChildrenOnly);
}

// Follows the visual tree, since a repeater's items are not their parent item's child objects.
void Retire(QQuickItem& item) {
    const QList<QQuickItem*> children = item.childItems();
    // The whole subtree has to lose its names: lookups pass through an unnamed item and would
    // otherwise still find named items below it.
    for (QQuickItem* child : children) Retire(*child);
    // Drops the only lasting owner of the pointer, so the handles are dead even though the item
    // still exists.
    if (NodeLink* shared = FindLink(item)) shared->item.reset();
    item.setObjectName({});
}

// A `LazyPanel` builds its content when it is first shown or looked into.
QQuickItem& Loaded(QQuickItem& item) {
    if (item.property("unloaded").toBool()) {
        // Cleared before the announcement, so a listener that looks into the panel does not
        // announce it again.
        item.setProperty("unloaded", false);
        Scene::instance->Announce(Node(&item));
    }
    return item;
}

}  // namespace

Node::Node(QQuickItem* item) {
    if (item == nullptr) return;
    NodeLink* shared = FindLink(*item);
    // A new link is parented to the item, which deletes it along with itself.
    link = (shared != nullptr ? shared : new NodeLink(item))->item;
}

QQuickItem* Node::Item() const {
    const auto item = link.lock();
    return item ? *item : nullptr;
}

std::string Node::Name() const {
    return IsAlive() ? Item()->objectName().toStdString() : std::string();
}

std::string Node::Path() const {
    const Node parent = Parent();
    // The topmost named item has no living parent, which ends the recursion with its bare name.
    return parent.IsAlive() ? parent.Path() + '/' + Name() : Name();
}

Node Node::Parent() const {
    QQuickItem* item = IsAlive() ? Item()->parentItem() : nullptr;
    while (item != nullptr && item->objectName().isEmpty()) item = item->parentItem();
    return Node(item);
}

Node Node::Child(std::string_view path) const {
    QQuickItem* item = Item();
    if (item == nullptr) return {};
    const QString names = ToQt(path);
    // For "panel/title" this finds "panel" first, then searches for "title" below it. The pieces
    // are views into `names`, which has to outlive the loop. Among equal names the first one
    // visited wins.
    for (const QStringView name : names.tokenize(u'/')) {
        item = FindNamedChild(Loaded(*item),
                              [&](const QQuickItem* child) { return child->objectName() == name; });
        if (item == nullptr) {
            ReportFault("No node \"" + std::string(path) + "\" under \"" + Path() + '"');
            return {};
        }
    }
    return Node(item);
}

Node Node::Child(int index) const {
    if (!IsAlive()) return {};
    int remaining = index;
    // Counts down on each named child: index 2 passes over two and takes the third. A negative
    // index never meets zero and ends as a fault.
    QQuickItem* item = FindNamedChild(Loaded(*Item()), [&](const QQuickItem*) { return remaining-- == 0; });
    if (item == nullptr) ReportFault("No child " + std::to_string(index) + " under \"" + Path() + '"');
    return Node(item);
}

std::vector<Node> Node::Children() const {
    std::vector<Node> nodes;
    if (!IsAlive()) return nodes;
    FindNamedChild(Loaded(*Item()), [&](QQuickItem* child) {
        nodes.emplace_back(child);
        return false;
    });
    return nodes;
}

std::vector<Node> Node::Descendants() const {
    std::vector<Node> nodes;
    if (IsAlive()) CollectDescendants(*Item(), nodes);
    return nodes;
}

Node Node::Spawn(std::string_view type, std::string_view name) const {
    return IsAlive() ? Scene::instance->Instantiate(type, name, Loaded(*Item())) : Node();
}

void Node::Destroy() const {
    QQuickItem* item = Item();
    if (item == nullptr) return;
    // The item may be inside one of its own signals, so it leaves the tree now and is deleted later.
    Retire(*item);
    // The item exists until the event loop deletes it, so it is hidden to vanish from the screen
    // now.
    item->setVisible(false);
    item->deleteLater();
}

void Node::DestroyChildren() const {
    // `Children` returns a list of its own, so destroying nodes does not disturb the loop.
    for (const Node& child : Children()) child.Destroy();
}

void Node::SetActive(bool active) const {
    // Showing loads a lazy panel before it becomes visible; hiding one leaves it unloaded.
    if (QQuickItem* item = Item()) (active ? Loaded(*item) : *item).setVisible(active);
}

bool Node::IsShown() const {
    return IsAlive() && Item()->isVisible();
}

bool Node::IsSeen() const {
    if (!IsShown()) return false;
    QQmlEngine* engine = qmlEngine(Item());
    // Without an engine there is no viewport to ask, and a shown item counts as seen.
    return engine == nullptr || !Viewport::Of(*engine).Hides(*Item());
}

float Node::Alpha() const {
    return IsAlive() ? static_cast<float>(Item()->opacity()) : 0;
}

void Node::SetAlpha(float alpha) const {
    if (QQuickItem* item = Item()) item->setOpacity(alpha);
}

void Node::SetDrawOrder(int order) const {
    if (QQuickItem* item = Item()) item->setZ(order);
}

}  // namespace tavolux
