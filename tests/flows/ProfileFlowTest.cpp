/*
 * Plays the profile card and the profile editor through the screen and checks them against a test
 * server. SetUp signs the user in, keeps the avatar list from the settings and gives the account a
 * known name and the first avatar, so the tests start from the same record. They then tap tiles
 * and type names, and Save hands back the form as it reached the server. After a change on the
 * server, the tests make the game fetch the profile or the settings again and wait before they
 * look.
 */
#include "engine/Clock.h"
#include "engine/Scene.h"
#include "game/account/APIManager.h"
#include "game/account/LoginManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/UiManager.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"
#include "support/ServerTest.h"

namespace tavolux {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr auto kHeaderPicture = "OBJ_HeaderParent/ProfileParent";
constexpr auto kInput = "TMP_EditProfile_UserName_InputField";
constexpr auto kWarning = "TMP_EditProfile_UserName_Warning";
constexpr auto kSave = "EditProfile_Panel/BG/Save_Button";
constexpr auto kGrid = "EditProfile_Panel/BG/Profile_Parent/ScrollView/Viewport/Content";
constexpr auto kTilePicture = "ProfileParent/ProfileBackImage/ProfileRawImage";

class ProfileFlow : public ServerTest {
protected:
    void SetUp() override {
        SignIn();
        // The list is read through the optional next, so the settings must have arrived by then.
        Until([] { return APIManager::instance->settingData.oSetting.has_value(); });
        avatars = APIManager::instance->settingData.oSetting->aAvatar;
        // The settings list full addresses. Cutting off the length of the server's own address
        // leaves the path, and the profile is given that.
        ChangeOnServer({{"sName", "Robin"}, {"sProPic", avatars[0].substr(server.Url().size())}});
    }

    // The post changes the server's record behind the game's back, so the game has to fetch the
    // profile before a test can see the new fields on screen.
    void ChangeOnServer(const nlohmann::json& fields) const {
        server.Post("/test/profile", fields);
        APIManager::instance->GetProfileApi();
        Settle();
    }

    void OpenEditor() const {
        Tap(kHeaderPicture);
        Tap("ProfileParent/Edit_Button");
        WaitForAvatars();
    }

    // An empty grid passes at once, since all_of holds for no children. A test that needs tiles
    // has to check their number too.
    void WaitForAvatars() const {
        Until([] { return std::ranges::all_of(Grid().Children(), &Node::IsInteractable); });
    }

    // Found whether the panel shows or not.
    static Node Grid() { return Scene::Find(kGrid); }

    // Sends one backspace per byte, not per character: four Arabic letters take eight. The surplus
    // falls on a field that is already empty.
    void Retype(std::string_view name) const {
        Tap(kInput);
        game->Type(std::string(Text(kInput).size(), '\b'));
        game->Type(name);
    }

    bool CanSave() const { return game->Find(kSave).IsInteractable(); }

    // The arrow sits directly under its tile, so the parent's name tells which tile is marked.
    std::vector<std::string> MarkedTiles() const {
        std::vector<std::string> names;
        for (const Node& mark : game->FindAll("RightArrowImage")) names.push_back(mark.Parent().Name());
        return names;
    }

    // The form that the server received.
    auto Save() const {
        // Counted before the tap, so that an earlier save in the same test is not taken for this
        // one.
        const auto before = server.Requests("PUT", "/api/profile/").size();
        Tap(kSave);
        Until([&] { return server.Requests("PUT", "/api/profile/").size() > before; });
        return server.Requests("PUT", "/api/profile/").back().form;
    }

    // The position in this list is also the number in a tile's name: ProfileParent_2_Clone shows
    // avatars[2].
    std::vector<std::string> avatars;
};

TEST_F(ProfileFlow, TheCardShowsTheUsersRecordAndForgetsHisPictureOnClosing) {
    // The coins exceed what 32 bits hold, and the other numbers cover zero, a value below a
    // thousand and values that need a separator.
    ChangeOnServer({{"sName", "Robin Hood"},
                    {"nToken", 5'001'234'567},
                    {"nDiamond", 0},
                    {"n2pGamesWon", 1'200},
                    {"n2pPlayedGames", 3'400},
                    {"n4pGamesWon", 5},
                    {"n4pPlayedGames", 1'000}});
    Tap(kHeaderPicture);

    EXPECT_EQ(Text("TMP_Profile_Username_Text"), "Robin Hood");
    EXPECT_EQ(Text("TMP_Profile_PlayerAllData_TotalCoins_Text"), "5,001,234,567");
    EXPECT_EQ(Text("TMP_Profile_PlayerAllData_TotalDiamond_Text"), "0");
    EXPECT_EQ(Text("TMP_Profile_PlayerAllData_TwoPlayerWin_Text"), "1,200/3,400");
    EXPECT_EQ(Text("TMP_Profile_PlayerAllData_FourPlayerWin_Text"), "5/1,000");
    EXPECT_EQ(Text("TMP_Profile_PlayerAllData_AppVersion_Text"), Device::AppVersion());
    EXPECT_FALSE(Shown("RequestButtonPanel"));

    const Node picture = game->Find("Panel/BG/ProfileParent/ProfileBackImage/ProfileRawImage");
    // The picture arrives after the card opens. Without this wait, the empty art after closing
    // would prove nothing.
    Until([&] { return !picture.GetText("art").empty(); });
    Back();
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_EQ(picture.GetText("art"), "");
}

TEST_F(ProfileFlow, TheAvatarsAreReadyBeforeThePanelFirstOpens) {
    WaitForAvatars();
    std::vector<std::pair<std::string, std::string>> tiles;
    for (const Node& tile : Grid().Children()) {
        tiles.emplace_back(tile.Name(), tile.Child(kTilePicture).GetText("art"));
    }
    ASSERT_EQ(tiles.size(), avatars.size());
    for (std::size_t id = 0; id < avatars.size(); ++id) {
        EXPECT_EQ(tiles[id], std::pair("ProfileParent_" + std::to_string(id) + "_Clone", avatars[id]));
    }

    Tap(kHeaderPicture);
    game->Tap("ProfileParent/Edit_Button");
    // A single frame goes by here instead of a call to WaitForAvatars, so a tile that began
    // loading only now would still be found loading.
    game->Advance(kFrameTime);
    EXPECT_EQ(game->FindAll("Loading").size(), 0U) << "tiles still loading";
    game->Tap("ProfileParent_1_Clone");
    EXPECT_TRUE(CanSave());
}

TEST_F(ProfileFlow, APickOutlivesTheSettingsThatComeWhileThePanelIsOpen) {
    OpenEditor();
    Tap("ProfileParent_2_Clone");
    // The new tiles bear the same names as the old ones. Only a handle on the old node can show,
    // by dying, that the grid has been rebuilt.
    const Node tapped = game->Find("ProfileParent_2_Clone");
    APIManager::instance->GetSettingsApi();
    Until([&] { return !tapped.IsAlive(); });
    Settle();
    EXPECT_EQ(Grid().Children().size(), avatars.size());
    EXPECT_THAT(MarkedTiles(), ElementsAre("ProfileParent_2_Clone"));
    EXPECT_TRUE(CanSave());
    EXPECT_THAT(Save(), ElementsAre(Pair("sName", "Robin"), Pair("sProPic", avatars[2])));
}

TEST_F(ProfileFlow, AFloodOfAvatarsIsCutToWhatTheGridCanHold) {
    constexpr std::size_t kFlood = 20'000;
    constexpr std::size_t kMostAvatars = 64;
    // The flood repeats avatars[1] while the user has avatars[0], so picking any of these tiles
    // counts as a change and allows saving.
    const nlohmann::json settings = {
        {"oSetting", {{"aAvatar", std::vector<std::string>(kFlood, avatars[1])}}}};
    server.Script("GET", "/api/settings", 200, settings.dump());
    APIManager::instance->GetSettingsApi();
    Settle();
    EXPECT_EQ(Grid().Children().size(), kMostAvatars);
    OpenEditor();
    Tap("ProfileParent_1_Clone");
    EXPECT_TRUE(CanSave());
}

TEST_F(ProfileFlow, ANewNameAndAvatarAreSavedAndReadBack) {
    OpenEditor();
    EXPECT_THAT(Stack(), ElementsAre("EditProfile_Panel"));
    EXPECT_EQ(Text(kInput), "Robin");
    EXPECT_EQ(game->Find(kGrid).Children().size(), avatars.size());
    EXPECT_THAT(MarkedTiles(), ElementsAre("ProfileParent_0_Clone"));
    EXPECT_FALSE(CanSave());

    Tap("ProfileParent_1_Clone");
    EXPECT_TRUE(CanSave());
    // Picking the avatar the user already has undoes the change, and with the name untouched there
    // is nothing left to save.
    Tap("ProfileParent_0_Clone");
    EXPECT_FALSE(CanSave());
    Tap("ProfileParent_2_Clone");
    EXPECT_THAT(MarkedTiles(), ElementsAre("ProfileParent_2_Clone"));
    // The ampersand separates fields in a URL-encoded form and the letters go beyond ASCII, so the
    // name arrives whole only if it is encoded properly.
    Retype("ليلى & José");

    EXPECT_THAT(Save(), ElementsAre(Pair("sName", "ليلى & José"), Pair("sProPic", avatars[2])));
    EXPECT_THAT(Stack(), IsEmpty());
    // The menu shows the name up to its first space. Seeing it there means that the game has taken
    // over the saved name.
    Until([this] { return Text("TMP_MainMenu_UserName_Text") == "ليلى"; });
    Settle();
    OpenEditor();
    EXPECT_THAT(MarkedTiles(), ElementsAre("ProfileParent_2_Clone"));
    EXPECT_FALSE(CanSave());
}

TEST_F(ProfileFlow, NamesAreMeasuredInCharacters) {
    struct Case {
        std::string typed;
        bool tooShort;
        bool canSave;
    };
    // A name needs four characters, however many bytes they take: the three letters of "علي" fill
    // six bytes and still fail. "Robin" is long enough but is the current name, so there is no
    // warning and nothing to save, while "robin" differs by its case.
    const std::vector<Case> cases = {
        {"Rob", true, false}, {"Robi", false, true}, {"Robin", false, false}, {"robin", false, true},
        {"علي", true, false}, {"ليلى", false, true}, {"Ñoé", true, false},    {"", true, false},
    };
    OpenEditor();
    for (const auto& [typed, tooShort, canSave] : cases) {
        Retype(typed);
        EXPECT_EQ(Shown(kWarning), tooShort) << typed;
        EXPECT_EQ(CanSave(), canSave) << typed;
    }

    // 18 letters, ñ and the die make 20 characters, though they take 24 bytes in UTF-8 and 21
    // units in UTF-16. The second die and the b come after the twentieth and are dropped.
    const std::string longest = std::string(18, 'a') + "ñ🎲";
    Retype(longest + "🎲b");
    EXPECT_EQ(Text(kInput), longest);
}

TEST_F(ProfileFlow, ALinkedAccountKeepsItsWholeNameButMayChangeItsAvatar) {
    // At 25 characters this is longer than the 20 that the field lets a user type, and it must
    // still come back uncut.
    const std::string name = "Maximiliana de los Santos";
    PreferenceStore::SetString(LoginManager::PREF_LOGIN, ConstanKeys::LoginTypeKey::GOOGLE_LOGIN);
    ChangeOnServer({{"sName", name}});
    OpenEditor();
    EXPECT_EQ(Text(kWarning), Localized("STR_MSG_FB_User_Can_Not_Change_The_Name"));

    // The typing has no effect: the form below carries the old name along with the new avatar.
    Retype("Other");
    Tap("ProfileParent_1_Clone");
    EXPECT_THAT(Save(), ElementsAre(Pair("sName", name), Pair("sProPic", avatars[1])));
}

TEST_F(ProfileFlow, AnAbandonedAvatarIsNotSavedWithALaterName) {
    // This picture is not in the avatar list, so no tile is marked when the editor opens.
    ChangeOnServer({{"sProPic", "/elsewhere.png"}});
    OpenEditor();
    Tap("ProfileParent_1_Clone");
    Back();
    EXPECT_THAT(Stack(), IsEmpty());

    OpenEditor();
    EXPECT_THAT(MarkedTiles(), IsEmpty());
    Retype("Marian");
    // With no tile marked, the form leaves out sProPic altogether, and the pick dropped by Back
    // does not return.
    EXPECT_THAT(Save(), ElementsAre(Pair("sName", "Marian")));
}

TEST_F(ProfileFlow, ARefusedNameShowsTheServersMessageAndChangesNothing) {
    server.Script("PUT", "/api/profile/", 400, R"({"status":400,"message":"That name is taken"})");
    OpenEditor();
    Retype("Marian");
    // Called for its wait; the form does not matter here.
    Save();
    Until([this] { return Shown("Message_Panel"); });
    EXPECT_EQ(Text("TMP_Message_Text"), "That name is taken");
    EXPECT_EQ(CurrentUser().sName, "Robin");
}

TEST_F(ProfileFlow, WithoutAConnectionNothingIsSavedOrOpened) {
    OpenEditor();
    Retype("Marian");
    game->SetNetwork(false);
    // Tapped directly, because Save would wait for a request that cannot arrive.
    Tap(kSave);
    EXPECT_THAT(Stack(), ElementsAre("EditProfile_Panel", "Message_Panel"));
    EXPECT_TRUE(CanSave());

    Tap("Message_Panel/BG/Close_Button");
    Back();
    Tap(kHeaderPicture);
    EXPECT_THAT(Stack(), ElementsAre("Message_Panel"));
}

TEST_F(ProfileFlow, NewSettingsReplaceTheAvatarsAndLoggingOutRemovesThem) {
    OpenEditor();
    const Node grid = game->Find(kGrid);
    const nlohmann::json settings = {
        {"oSetting", {{"aAvatar", {server.Url() + "/missing.png", avatars[0]}}}}};
    server.Script("GET", "/api/settings", 200, settings.dump());
    APIManager::instance->GetSettingsApi();
    // Two differs from the size of the first list, which has at least three entries, as other
    // tests use avatars[2]. The wait therefore ends only with the new tiles.
    Until([&] { return grid.Children().size() == 2; });
    WaitForAvatars();
    EXPECT_THAT(MarkedTiles(), ElementsAre("ProfileParent_1_Clone"));

    // The save still reaches the server but is refused for its token, and that sends the user back
    // to the login panel.
    server.RevokeTokens();
    Retype("Marian");
    Save();
    Until([this] { return Shown("Login_Panel"); });
    EXPECT_THAT(grid.Children(), IsEmpty());
}

}  // namespace
}  // namespace tavolux
