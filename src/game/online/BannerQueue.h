#pragma once

#include <deque>
#include <functional>

#include "engine/Owner.h"

namespace tavolux {

// Banners of one kind. They slide down from the top of the screen one at a time, in the order they came.
class BannerQueue : private Owner {
public:
    // What comes on top of this is dropped: it would be stale long before its turn.
    static constexpr std::size_t kCapacity = 20;

    // Spawns the banner into `parent`. It runs when its turn comes, so it must own what it shows.
    using Build = std::function<Node(const Node& parent)>;

    // False when the banner is dropped.
    bool Add(Build build);
    // For a button of the banner on screen, which sends it away early. Only the banner's first press counts.
    Node::Handler Answer(Node::Handler handler);
    void Clear();

private:
    void SlideIn();
    void SlideOut();

    // The first is on screen.
    std::deque<Build> queue;
    Node banner;
    bool isAnswered = false;
    bool isLeaving = false;
};

}  // namespace tavolux
