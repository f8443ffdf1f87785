/*
 * Fits a node to the device's safe rectangle and heightens the header bars by what the screen
 * loses to it.
 */
#include "game/screens/SafeScreenArea.h"

#include "game/screens/UiManager.h"
#include "platform/Device.h"

namespace tavolux {
namespace {

// 53 lost pixels add 31 units.
constexpr float kHeaderUnitsPerLostPixel = 31.0F / 53;

}  // namespace

void SafeScreenArea::StretchHeader(const Node& bar) {
    const float growth =
        (Device::instance->screenSize.y - Device::instance->safeArea.size.y) * kHeaderUnitsPerLostPixel;
    if (growth == 0) return;
    bar.SetSize(bar.Size() + Vec2{0, growth});
    bar.Translate({0, growth});
}

void SafeScreenArea::NotchFind() const {
    const Vec2 screen = Device::instance->screenSize;
    const ScreenRect safeArea = Device::instance->safeArea;

    if (safeArea.size.y != screen.y) {
        StretchHeader(UiManager::instance->headerPanel.Child("BG"));
        StretchHeader(UiManager::instance->matchMakingPanel.Child("BG/Title/BG"));
    }

    // The width sets the scale for both axes: 1080 units across 2160 pixels make 0.5.
    const float unitsPerPixel = Scene::instance->Root().Size().x / screen.x;
    rectTransform.SetSize(safeArea.size * unitsPerPixel);
    // The distance between the two centres. A safe height of 2300 out of 2400 from origin 0 gives
    // -50 pixels, before scaling.
    rectTransform.SetPosition((safeArea.origin + (safeArea.size - screen) * 0.5F) * unitsPerPixel);
}

}  // namespace tavolux
