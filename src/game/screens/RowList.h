#pragma once

#include <functional>

#include "engine/Owner.h"

namespace tavolux {

// The rows of a `ScrollView` whose length the server decides. They are built a few in each frame, and beyond
// the first page only as the player scrolls towards them, so no length can stall the game.
class RowList : private Owner {
public:
    static constexpr int kPageSize = 100;

    // Spawns the row with that index into the content. It runs later, so it must own what it shows.
    using DrawRow = std::function<void(const Node& content, int index)>;

    // Replaces the rows.
    void Fill(const Node& scrollView, int rowCount, DrawRow drawRow);
    void Clear();

private:
    void RequestPage();
    Routine DrawPage();

    Node content;
    DrawRow draw;
    Task drawing;
    int count = 0;
    int drawn = 0;
};

}  // namespace tavolux
