/*
 * Shows queued banners one by one: each slides in, stays two seconds, slides out and then starts
 * the next. The front entry stays queued until its banner is gone, so a non-empty queue means that
 * the screen is taken.
 */
#include "game/online/BannerQueue.h"

#include <utility>

#include "engine/Scene.h"

namespace tavolux {
namespace {

constexpr double kSlideTime = 0.3;
constexpr double kStayTime = 2;
constexpr std::string_view notificationPanelParent = "Notification_Panel";
constexpr std::string_view upRectTransform = "Notification_Panel/Up";
constexpr std::string_view downRectTransform = "Notification_Panel/Down";

}  // namespace

bool BannerQueue::Add(Build build) {
    // The banner on screen counts too, so at most 19 wait behind it.
    if (queue.size() == kCapacity) return false;
    queue.push_back(std::move(build));
    // A size of one means that nothing was showing; otherwise SlideOut starts the next.
    if (queue.size() == 1) SlideIn();
    return true;
}

Node::Handler BannerQueue::Answer(Node::Handler handler) {
    return [this, handler = std::move(handler)] {
        if (std::exchange(isAnswered, true)) return;
        SlideOut();
        handler();
    };
}

void BannerQueue::Clear() {
    StopAll();
    banner.Destroy();
    queue.clear();
}

void BannerQueue::SlideIn() {
    isAnswered = false;
    isLeaving = false;
    banner = queue.front()(Scene::Find(notificationPanelParent));
    banner.SetPosition(Scene::Find(upRectTransform).Position());
    TweenMoveY(banner, Scene::Find(downRectTransform).Y(), kSlideTime)
        .SetEase(Ease::outCubic)
        .OnComplete([this] { After(kStayTime, [this] { SlideOut(); }); });
}

void BannerQueue::SlideOut() {
    // The stay timer and a button can both ask for this; a second run would pop a banner not yet
    // shown.
    if (std::exchange(isLeaving, true)) return;
    // Ends a slide-in or stay timer still under way, so that it cannot pull against the slide out.
    StopAll();
    TweenMoveY(banner, Scene::Find(upRectTransform).Y(), kSlideTime).SetEase(Ease::inQuad).OnComplete([this] {
        banner.Destroy();
        queue.pop_front();
        if (!queue.empty()) SlideIn();
    });
}

}  // namespace tavolux
