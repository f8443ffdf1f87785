#include "game/screens/SafeScreenArea.h"

#include "game/screens/UiManager.h"
#include "platform/Device.h"

namespace tavolux {
namespace {

constexpr float kHeaderUnitsPerLostPixel = 31.0F / 53;

std::vector<Node> HeaderBars() {
    return {UiManager::instance->headerPanel.Child("BG"),
            UiManager::instance->matchMakingPanel.Child("BG/Title/BG")};
}

}  // namespace

void SafeScreenArea::NotchFind() const {
    const Vec2 screen = Device::instance->screenSize;
    const ScreenRect safeArea = Device::instance->safeArea;

    if (const float growth = (screen.y - safeArea.size.y) * kHeaderUnitsPerLostPixel; growth != 0) {
        for (const Node& bar : HeaderBars()) {
            bar.SetSize(bar.Size() + Vec2{0, growth});
            bar.Translate({0, growth});
        }
    }

    const float unitsPerPixel = Scene::instance->Root().Size().x / screen.x;
    rectTransform.SetSize(safeArea.size * unitsPerPixel);
    rectTransform.SetPosition((safeArea.origin + (safeArea.size - screen) * 0.5F) * unitsPerPixel);
}

}  // namespace tavolux
