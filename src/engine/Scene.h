#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Node.h"
#include "engine/Singleton.h"

class QQuickWindow;

namespace tavolux {

// The smallest canvas. A screen of another shape lengthens or widens it.
inline constexpr Vec2 kCanvasSize{480, 854};

// What the player sees while the rest of the scene is built: it is built first and shown by `present`, which
// returns once it is on screen, and then laid over the root under its own name. Without `present` the window
// starts hidden.
struct SceneCover {
    std::string_view type;
    std::string_view name;
    std::function<void(QQuickWindow&)> present;
};

// The window and the one tree of nodes in it.
class Scene : public Singleton<Scene> {
public:
    // Builds the scene type `rootType` for a screen of that many pixels.
    Scene(std::string_view rootType, Vec2 screenSize, const SceneCover& cover = {});
    ~Scene();

    // A child path from the root: panels and screens are found by their bare name.
    static Node Find(std::string_view path) { return instance->root.Child(path); }
    const Node& Root() const { return root; }
    QQuickWindow& Window() const;
    // Whether a graphics card draws, rather than the software renderer.
    static bool IsAccelerated();
    // Where the pointer last went down, as a world position.
    Vec2 LastPress() const;

    // Told of every template instance and lazily loaded panel, once its content exists.
    std::function<void(const Node&)> onNodeCreated;
    std::function<void()> onBackKey;

    // For `Node`.
    Node Instantiate(std::string_view type, std::string_view name, QQuickItem& parent);
    void Announce(const Node& node) const;

private:
    class Stage;

    std::unique_ptr<Stage> stage;
    Node root;
};

}  // namespace tavolux
