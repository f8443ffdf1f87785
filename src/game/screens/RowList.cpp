/*
 * Draws rows in a routine that pauses between small batches. `Fill` starts the first page, the
 * scroll view's event asks for the next, and `drawn` carries on between them.
 */
#include "game/screens/RowList.h"

#include <algorithm>

namespace tavolux {
namespace {

constexpr int kRowsPerFrame = 2;

}  // namespace

void RowList::Fill(const Node& scrollView, int rowCount, DrawRow drawRow) {
    // Comes first, while `content` still names the old list.
    Clear();
    content = scrollView.Child("Viewport/Content");
    count = rowCount;
    draw = std::move(drawRow);
    scrollView.ScrollToTop();
    scrollView.On("nearingEnd", Guarded([this] { RequestPage(); }));
    RequestPage();
}

void RowList::Clear() {
    StopAll();
    content.DestroyChildren();
    drawn = 0;
}

void RowList::RequestPage() {
    // Requests made while a page is being drawn are dropped, so two pages never overlap.
    if (!drawing.IsRunning()) drawing = Start(DrawPage());
}

Routine RowList::DrawPage() {
    // Of 250 rows with 200 drawn, this page ends at 250; after that it draws none.
    const int end = std::min(count, drawn + kPageSize);
    while (drawn < end) {
        draw(content, drawn++);
        if (drawn % kRowsPerFrame == 0) co_await kNextFrame;
    }
}

}  // namespace tavolux
