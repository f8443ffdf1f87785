/*
 * Switches one panel with a spinner and a message on and off. `ShowBusy` and `HideBusy` both lead
 * to the same method, which keeps no count of its calls.
 */
#include "game/screens/ProgressbarManager.h"

#include "game/screens/LocalizationManager.h"

namespace tavolux {

void ProgressbarManager::ProgressbarAnimationStartStop(bool flag, std::string_view message) {
    const Node circleImage = progressbarPanel.Child("BG/Circle_Image");
    const Node messageBox = progressbarPanel.Child("BG/TMP_Progressbar_Message");
    messageBox.SetText(message);
    progressbarPanel.SetActive(flag);
    if (flag) {
        // Each showing starts at full size, whatever scale was left before.
        progressbarPanel.Child("BG").SetScale(1);
        Spin(circleImage, kSpinnerTurnTime);
    } else {
        // Otherwise the circle would go on turning in the hidden panel.
        CancelTweens(circleImage);
    }
}

void ShowBusy(std::string_view key) {
    ProgressbarManager::instance->ProgressbarAnimationStartStop(true, Localized(key));
}

void HideBusy() {
    ProgressbarManager::instance->ProgressbarAnimationStartStop(false, "");
}

}  // namespace tavolux
