#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Job.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "engine/Tween.h"

namespace tavolux {

// Starts routines, delayed calls and tweens, and takes them along when it dies. Derive from it, or hold one
// as a member for work that must end sooner than the object, such as everything one match started.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { StopAll(); }

    // Runs the routine up to its first wait before returning.
    Task Start(Routine routine);
    Task After(double seconds, std::function<void()> call);
    // Keeps the window awake until it is stopped.
    Task EveryFrame(std::function<void(float deltaTime)> call);

    // A tween of a node starts from the node's value at that time and ends if the node is destroyed.
    Tween TweenMove(const Node& node, Vec2 to, double seconds);
    Tween TweenMoveY(const Node& node, float to, double seconds);
    Tween TweenScale(const Node& node, float to, double seconds);
    Tween TweenAlpha(const Node& node, float to, double seconds);
    Tween TweenRotation(const Node& node, float toDegrees, double seconds);
    Tween TweenFill(const Node& node, float to, double seconds);
    Tween TweenValue(float from, float to, double seconds, std::function<void(float)> onUpdate);
    // Turns the node clockwise without end, in place of its other tweens, whenever it is seen.
    Tween Spin(const Node& node, double secondsPerTurn);

    // Wraps a callback for someone else to keep; it does nothing after `StopAll` or this owner's death.
    template <class Callback>
    auto Guarded(Callback callback) {
        return [guard = std::weak_ptr(alive), callback = std::move(callback)](auto&&... arguments) {
            if (!guard.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    void StopAll();

private:
    std::shared_ptr<Job> Adopt(std::shared_ptr<Job> job);
    Tween TweenProperty(const Node& node, float (Node::*get)() const, void (Node::*set)(float) const,
                        float to, double seconds);

    std::vector<Task> tasks;
    std::shared_ptr<bool> alive = std::make_shared<bool>();
};

// The base of the game's managers: one of each, owned by the app and reached through `instance`.
template <class T>
class Manager : public Singleton<T>, protected Owner {};

}  // namespace tavolux
