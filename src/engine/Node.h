#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/RichText.h"
#include "engine/Vec2.h"

class QQuickItem;

namespace tavolux {

// A handle to a named item of the scene. Unnamed items are decoration: child paths and indexes look through
// them. Once the item is gone, setters do nothing and getters answer zero. Asking for a child, property or
// signal that the item lacks is reported as a fault.
class Node {
public:
    using Handler = std::function<void()>;
    using Value = std::variant<bool, int, float, double, std::string_view>;

    Node() = default;
    explicit Node(QQuickItem* item);

    bool IsAlive() const { return !link.expired(); }
    QQuickItem* Item() const;
    friend bool operator==(const Node& a, const Node& b) { return a.Item() == b.Item(); }

    // --- Tree ---
    std::string Name() const;
    // The names from the scene's root down to this node, joined by "/".
    std::string Path() const;
    Node Parent() const;
    Node Child(std::string_view path) const;
    Node Child(int index) const;
    std::vector<Node> Children() const;
    // Every node below this one, shown or hidden, except inside panels that have not been loaded yet.
    std::vector<Node> Descendants() const;
    // Creates the scene type `type` as this node's last child.
    Node Spawn(std::string_view type, std::string_view name) const;
    void Destroy() const;
    void DestroyChildren() const;

    // --- Looks ---
    void SetActive(bool active) const;
    void Show() const { SetActive(true); }
    void Hide() const { SetActive(false); }
    // Active, and so are all its ancestors.
    bool IsShown() const;
    // Shown, and under no opaque screen.
    bool IsSeen() const;
    float Alpha() const;
    void SetAlpha(float alpha) const;
    // Higher draws, and takes taps, above its siblings.
    void SetDrawOrder(int order) const;

    // --- Placement: this node's centre, from its parent item's centre, y up. The unit is the `unit` property
    // of the nearest ancestor that has one, else the canvas unit. Placed items must not be anchored. ---
    Vec2 Position() const;
    void SetPosition(Vec2 position) const;
    float Y() const { return Position().y; }
    void SetY(float y) const { SetPosition({Position().x, y}); }
    void Translate(Vec2 offset) const { SetPosition(Position() + offset); }
    // From the canvas's centre, in canvas units.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position) const;
    // In canvas units. Resizing keeps the top left corner.
    Vec2 Size() const;
    void SetSize(Vec2 size) const;
    float Scale() const;
    void SetScale(float scale) const;
    // Degrees, counter-clockwise.
    float Rotation() const;
    void SetRotation(float degrees) const;

    // --- Widgets ---
    std::string Text() const { return GetText("text"); }
    void SetText(std::string_view text) const { Set("text", text); }
    // In UTF-16 units, so a letter of any living script counts once however many bytes it takes.
    int TextLength() const;
    // Only for a `RichLabel`.
    void SetRichText(const RichText& text) const;
    // A file of `assets/art/`, or the address of a downloaded picture.
    void SetImage(std::string_view art) const { Set("art", art); }
    float Fill() const { return GetNumber("fillAmount"); }
    void SetFill(float amount) const { Set("fillAmount", amount); }
    bool IsOn() const { return GetFlag("isOn"); }
    void SetOn(bool on) const { Set("isOn", on); }
    // A button that is not interactable is dimmed and swallows its taps.
    bool IsInteractable() const { return GetFlag("interactable"); }
    void SetInteractable(bool interactable) const { Set("interactable", interactable); }
    // A tap area that is not tappable lets taps through to what lies beneath.
    bool IsTappable() const { return GetFlag("tappable"); }
    void SetTappable(bool tappable) const { Set("tappable", tappable); }
    void ScrollToTop() const { Call("scrollToTop"); }
    void ScrollToBottom() const { Call("scrollToBottom"); }
    // Replaces the handler; an empty one unbinds.
    void OnTap(Handler handler) const { On("clicked", std::move(handler)); }

    // --- Whatever else a scene type declares ---
    bool Has(const char* property) const;
    void Set(const char* property, const Value& value) const;
    bool GetFlag(const char* property) const;
    float GetNumber(const char* property) const;
    std::string GetText(const char* property) const;
    void Call(const char* function) const;
    void On(const char* signal, Handler handler) const;

private:
    std::weak_ptr<QQuickItem*> link;
};

// Binds one handler to several buttons of a panel.
void OnTap(const Node& panel, std::initializer_list<std::string_view> paths, const Node::Handler& handler);

}  // namespace tavolux
