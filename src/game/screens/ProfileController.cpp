/*
 * Spawns an avatar tile, loads its picture and draws whether it is selected. The tile stays
 * covered until the download reports its end; a tap then passes the link to `UiManager` and marks
 * the tile.
 */
#include "game/screens/ProfileController.h"

#include "engine/Log.h"
#include "game/screens/UiManager.h"
#include "platform/ImageDownloader.h"

namespace tavolux {
namespace {

constexpr double kSpinnerTurnTime = 0.72;

}  // namespace

// The child nodes are looked up from `profileClickButton`, so they must stay declared after it. Id
// 7 names the tile "ProfileParent_7_Clone". The handlers keep `this`, so the object must not move.
ProfileController::ProfileController(const Node& grid, int id, std::string link)
    : profileId(id),
      profileLink(std::move(link)),
      profileClickButton(grid.Spawn("AvatarTile", "ProfileParent_" + std::to_string(id) + "_Clone")) {
    profileClickButton.OnTap([this] { MyProfileSet(); });
    // Covered before the load starts, so the end of the load cannot come first.
    ProgressbarAnimationStartAndShow(true);
    ImageDownloader::Load(profilePicture, profileLink,
                          {.onEnd = Guarded([this] { ProgressbarAnimationStartAndShow(false); })});
}

ProfileController::~ProfileController() {
    profileClickButton.Destroy();
}

void ProfileController::MyProfileSet() const {
    Log("ID=>  ", profileId);
    UiManager::instance->ResetSetEditProfie();
    UiManager::instance->SetProfile(profileLink);
    // Marked last, so that nothing the reset does can undo it.
    SetSelected(true);
}

void ProfileController::SetSelected(bool isSelected) const {
    if (isSelected) {
        BlueProfileRingSet();
        RightSpriteTrue();
    } else {
        WhiteProfileRingSet();
        RightSpriteFalse();
    }
}

void ProfileController::RightSpriteTrue() const {
    Log("Right Arrow True");
    checkMark.Show();
}

void ProfileController::ProgressbarAnimationStartAndShow(bool flag) {
    progressbarPanel.SetActive(flag);
    profileClickButton.SetInteractable(!flag);
    if (flag) {
        Spin(circleImage, kSpinnerTurnTime);
    } else {
        CancelTweens(circleImage);
    }
}

}  // namespace tavolux
