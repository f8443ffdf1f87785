#include "engine/items/Viewport.h"

namespace tavolux {

void Viewport::SetCover(QQuickItem* item) {
    if (cover == item) return;
    if (cover != nullptr) disconnect(cover, &QQuickItem::visibleChanged, this, &Viewport::coverChanged);
    cover = item;
    if (cover != nullptr) connect(cover, &QQuickItem::visibleChanged, this, &Viewport::coverChanged);
    Q_EMIT coverChanged();
}

bool Viewport::Hides(const QQuickItem& item) const {
    if (cover == nullptr || !cover->isVisible() || cover == &item || cover->isAncestorOf(&item)) return false;
    // Below the nearest ancestor that the two share, the branch drawn later lies on top.
    const QQuickItem* coverBranch = cover;
    while (coverBranch->parentItem() != nullptr && !coverBranch->parentItem()->isAncestorOf(&item)) {
        coverBranch = coverBranch->parentItem();
    }
    const QQuickItem* shared = coverBranch->parentItem();
    if (shared == nullptr) return false;
    const QQuickItem* itemBranch = &item;
    while (itemBranch->parentItem() != shared) itemBranch = itemBranch->parentItem();
    if (itemBranch->z() != coverBranch->z()) return itemBranch->z() < coverBranch->z();
    const QList<QQuickItem*> order = shared->childItems();
    return order.indexOf(itemBranch) < order.indexOf(coverBranch);
}

}  // namespace tavolux
