/*
 * Moves a panel up when the keyboard would hide its input field, and back down when it no longer
 * does. Both a change of the keyboard and a change of the field's editing state lead to Slide,
 * which works the position out afresh, so their order does not matter.
 */
#include "game/online/InputfieldSlideScreen.h"

#include <utility>

#include "platform/Device.h"

namespace tavolux {
namespace {

constexpr const char* kFocusSignal = "editingChanged";
constexpr float kClearance = 40;

}  // namespace

InputfieldSlideScreen::InputfieldSlideScreen(Node liftedPanel, Node field)
    : panel(std::move(liftedPanel)),
      inputField(std::move(field)),
      keyboardReports(Device::instance->keyboardChanged.Listen([this] { Slide(); })) {
    inputField.On(kFocusSignal, [this] { Slide(); });
}

InputfieldSlideScreen::~InputfieldSlideScreen() {
    // The handler captured this object, so it is replaced by an empty one before the object goes.
    inputField.On(kFocusSignal, {});
}

float InputfieldSlideScreen::GetKeyboardHeight() const {
    // Scales screen units to the panel's: a keyboard of 900 on a screen 2400 high covers 450 of a
    // panel 1200 high.
    return Device::instance->KeyboardHeight() / Device::instance->screenSize.y * panel.Size().y;
}

void InputfieldSlideScreen::Slide() const {
    const auto bottomOf = [](const Node& node) { return node.WorldPosition().y - node.Size().y / 2; };
    // Measured from the panel's own bottom, so a lift already applied cancels out. With a keyboard
    // of 450 and the field 100 above the panel's bottom, 350 is covered and the panel rises by
    // 390.
    const float covered = GetKeyboardHeight() - (bottomOf(inputField) - bottomOf(panel));
    panel.SetY(InputFieldActive() && covered > 0 ? covered + kClearance : 0);
}

}  // namespace tavolux
