/*
 * Keeps weak pointers to the registered covers and works out on demand whether a shown one is
 * drawn over a given item. No answer is cached: `coverChanged` goes out when a cover is added,
 * shown, hidden or destroyed, and listeners then ask again. Drawing order is read from the item
 * tree, by z and then by sibling order.
 */
#include "engine/items/Viewport.h"

#include <algorithm>

namespace tavolux {
namespace {

// Whether `cover` is drawn after `item`, over it.
bool LiesOver(const QQuickItem& cover, const QQuickItem& item) {
    // A cover hides neither itself nor what it contains.
    if (&cover == &item || cover.isAncestorOf(&item)) return false;
    // Below the nearest ancestor that the two share, the branch drawn later lies on top.
    const QQuickItem* coverBranch = &cover;
    // Stops at the child of the nearest shared ancestor. A cover inside `item` climbs as far as
    // `item` itself, so both branches are the same and the answer is false.
    while (coverBranch->parentItem() != nullptr && !coverBranch->parentItem()->isAncestorOf(&item)) {
        coverBranch = coverBranch->parentItem();
    }
    const QQuickItem* shared = coverBranch->parentItem();
    // Without a common ancestor, the two have no drawing order to compare.
    if (shared == nullptr) return false;
    const QQuickItem* itemBranch = &item;
    while (itemBranch->parentItem() != shared) itemBranch = itemBranch->parentItem();
    if (itemBranch->z() != coverBranch->z()) return itemBranch->z() < coverBranch->z();
    const QList<QQuickItem*> order = shared->childItems();
    // At equal z the later sibling is drawn on top: with children [item, cover], 0 < 1, so the
    // item is hidden.
    return order.indexOf(itemBranch) < order.indexOf(coverBranch);
}

}  // namespace

void Viewport::addCover(QQuickItem* item) {
    // A second registration would also connect the signals twice.
    if (item == nullptr || std::ranges::count(covers, QPointer(item)) > 0) return;
    std::erase_if(covers, [](const QPointer<QQuickItem>& cover) { return cover.isNull(); });
    covers.emplace_back(item);
    connect(item, &QQuickItem::visibleChanged, this, &Viewport::coverChanged);
    connect(item, &QObject::destroyed, this, &Viewport::coverChanged);
    Q_EMIT coverChanged();
}

bool Viewport::hides(const QQuickItem* item) const {
    return item != nullptr && std::ranges::any_of(covers, [&](const QPointer<QQuickItem>& cover) {
               return !cover.isNull() && cover->isVisible() && LiesOver(*cover, *item);
           });
}

int Viewport::ShownCovers() const {
    return static_cast<int>(std::ranges::count_if(
        covers, [](const QPointer<QQuickItem>& cover) { return !cover.isNull() && cover->isVisible(); }));
}

}  // namespace tavolux
