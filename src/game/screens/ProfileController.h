#pragma once

#include <string>

#include "engine/Owner.h"

namespace tavolux {

// One avatar in the edit-profile panel's grid. Its tile lives as long as it does.
class ProfileController : private Owner {
public:
    ProfileController(const Node& grid, int id, std::string link);
    ~ProfileController();

    // A tap on the tile.
    void MyProfileSet() const;
    void SetSelected(bool isSelected) const;

    const int profileId;
    const std::string profileLink;

private:
    void RightSpriteTrue() const;
    void RightSpriteFalse() const { checkMark.Hide(); }
    void BlueProfileRingSet() const { profileClickButton.Set("blueRing", true); }
    void WhiteProfileRingSet() const { profileClickButton.Set("blueRing", false); }
    // Covers the picture with a spinner, and takes no taps meanwhile.
    void ProgressbarAnimationStartAndShow(bool flag);

    const Node profileClickButton;
    const Node profilePicture = profileClickButton.Child("ProfileParent/ProfileBackImage/ProfileRawImage");
    const Node checkMark = profileClickButton.Child("RightArrowImage");
    const Node progressbarPanel = profileClickButton.Child("Loading");
    const Node circleImage = progressbarPanel.Child("Circle");
};

}  // namespace tavolux
