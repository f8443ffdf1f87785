#pragma once

#include "engine/Event.h"
#include "engine/Node.h"

namespace tavolux {

// Lifts a screen-high panel for as long as the soft keyboard would cover the field that is being typed in.
class InputfieldSlideScreen {
public:
    InputfieldSlideScreen(Node liftedPanel, Node field);
    InputfieldSlideScreen(const InputfieldSlideScreen&) = delete;
    InputfieldSlideScreen& operator=(const InputfieldSlideScreen&) = delete;
    ~InputfieldSlideScreen();

private:
    bool InputFieldActive() const { return inputField.GetFlag("editing"); }
    // In canvas units.
    float GetKeyboardHeight() const;
    void Slide() const;

    const Node panel;
    const Node inputField;
    Event<>::Subscription keyboardReports;
};

}  // namespace tavolux
