/*
 * Writes the player's name, picture and balances into the headers that show them. Balances come
 * from CurrentUser() and go to the menu header, the in-match header and each header listed in
 * shopHeaders. OpenShopScreen adds a shop's header to that list on its first opening, and from
 * then on UpdateHeaderCoinAndDiamoind reaches it too.
 */
#include "game/screens/UiManager.h"

#include "engine/Log.h"
#include "game/Lists.h"
#include "game/account/APIManager.h"
#include "game/screens/SafeScreenArea.h"
#include "game/screens/StackManager.h"
#include "platform/ImageDownloader.h"

namespace tavolux {
namespace {

constexpr std::string_view kMenuPicture =
    "BG/OBJ_HeaderParent/ProfileParent/ProfileBackImage/ProfileRawImage";
constexpr std::string_view kMenuName = "BG/OBJ_HeaderParent/Parent/TMP_MainMenu_UserName_Text";
constexpr std::string_view kMenuCoins =
    "BG/OBJ_HeaderParent/Parent/CoinParent/Img_Base/TMP_MainMenu_Coin_Count";
constexpr std::string_view kMenuDiamonds =
    "BG/OBJ_HeaderParent/Parent/DiamondParent/Img_Base/TMP_MainMenu_Diamond_Count";

// FormatPriceValue shortens large amounts, so 12,345 tokens appear as 12.3k with the separator of
// the device's culture.
void ShowBalances(const Node& coins, const Node& diamonds) {
    coins.SetText(UiManager::FormatPriceValue(CurrentUser().nToken));
    diamonds.SetText(UiManager::FormatPriceValue(CurrentUser().nDiamond));
}

}  // namespace

// Without a space, find returns npos and substr keeps the whole name; "Anna Lee" gives "Anna". The
// result is a view into the argument and must not outlive it.
std::string_view FirstName(std::string_view name) {
    return name.substr(0, name.find(' '));
}

void UiManager::SetHeaderData() {
    ImageDownloader::Load(headerPanel.Child(kMenuPicture), CurrentUser().sProPic);
    Log("User Name => ", FirstName(CurrentUser().sName));
    headerPanel.Child(kMenuName).SetText(FirstName(CurrentUser().sName));
    UpdateHeaderCoinAndDiamoind();
}

void UiManager::UpdateHeaderCoinAndDiamoind() const {
    ShowBalances(headerPanel.Child(kMenuCoins), headerPanel.Child(kMenuDiamonds));
    ShowBalances(gamePlayHeaderPanel.Child("Coin_Parent/TMP_GamePlay_Upper_Coin"),
                 gamePlayHeaderPanel.Child("Diamond_Parent/TMP_GamePlay_Upper_Diamond"));
    for (const Node& header : shopHeaders) {
        ShowBalances(header.Child("OBJ_SafeParent/Parent/CoinParent/Img_Base/TXT_Coin"),
                     header.Child("OBJ_SafeParent/Parent/DiamondParent/Img_Base/TXT_Diamond"));
    }
}

void UiManager::OpenShopScreen(const Node& panel, bool open) {
    panel.SetActive(open);
    if (!open) return StackManager::instance->Pop(panel);

    StackManager::instance->Push(panel);
    // The list check makes this a one-time step per header. The balance update must follow
    // push_back, since it fills the new header by walking shopHeaders.
    if (const Node header = panel.Child("BG/IMG_Header"); !Contains(shopHeaders, header)) {
        shopHeaders.push_back(header);
        SafeScreenArea::StretchHeader(header);
        UpdateHeaderCoinAndDiamoind();
    }
}

// Writes fixed guest texts without reading CurrentUser(), so it does not depend on the account
// data being cleared first.
void UiManager::ResetUserHeaderData() const {
    ImageDownloader::Load(headerPanel.Child(kMenuPicture), "");
    headerPanel.Child(kMenuName).SetText("Guest");
    headerPanel.Child(kMenuCoins).SetText("0");
    headerPanel.Child(kMenuDiamonds).SetText("0");
}

}  // namespace tavolux
