#include "game/screens/UiManager.h"

namespace tavolux {
namespace {

constexpr std::string_view kMenuPicture =
    "BG/OBJ_HeaderParent/ProfileParent/ProfileBackImage/ProfileRawImage";
constexpr std::string_view kMenuName = "BG/OBJ_HeaderParent/Parent/TMP_MainMenu_UserName_Text";
constexpr std::string_view kMenuCoins =
    "BG/OBJ_HeaderParent/Parent/CoinParent/Img_Base/TMP_MainMenu_Coin_Count";
constexpr std::string_view kMenuDiamonds =
    "BG/OBJ_HeaderParent/Parent/DiamondParent/Img_Base/TMP_MainMenu_Diamond_Count";

}  // namespace

void UiManager::ResetUserHeaderData() const {
    headerPanel.Child(kMenuPicture).SetImage("");
    headerPanel.Child(kMenuName).SetText("Guest");
    headerPanel.Child(kMenuCoins).SetText("0");
    headerPanel.Child(kMenuDiamonds).SetText("0");
}

}  // namespace tavolux
