import { until } from "../soak/waiting.js";

// Every screen and popup, and how to reach it from a fresh start. A stage ends on what its picture shows;
// it may take more pictures on the way, and answers false when it has taken its last one itself.
// `prepare` changes the server's settings before the start, and `size` the screen's for the one picture.

const COLOUR = "SelectOnlineColor_Panel/BG/Red/Button";
const RIVAL = "Player_2/Profile";
const STORE_PACK = "PNL_Main_Coin/PNL_Content/tavolux.coins.12000";
const SKIN = "SCR_Dice/Viewport/Content/lagoon/BTN_Inventory_Product/Rimg_Fillbase_Parent/RIMG_Product";
// Tall enough for every card of the rules at once.
const RULES_SIZE = "480x4200";
// In real milliseconds.
const ENDLESS_TURN = 3_600_000;
const BOT_WAIT = 1500;
// Board positions: home, and the square before it.
const HOME = 71;
const NEXT_TO_HOME = 70;
const LAST_ROLLS = Array(8).fill([1, 2]);
// In game seconds.
const PLAY_STEP = 0.5;
// In real milliseconds: the server plays a bot's turn when its time runs out.
const BOT_TURN = 2000;
const SHORT_TURN = 15_000;
// In game seconds: a third of the turn has run.
const TURN_SHOWN = 5;
const PURSE = 5000;
const BUDDIES = ["Rosa", "Karim", "Yuki"];
const CHALLENGE_BANNER = "Challenge_Banner";
const INVITES_YOU = "invites you to a private room";
const CHAT_LINE = "¡Hola! مرحبا Good luck!";
// In game seconds: a toast soon fades.
const TOAST_GLANCE = 0.2;
const ALL_ADS = { consentRequired: true, interstitial: true, rewarded: true };
const NEWER_VERSION = { android_version: 99, android_isforce_update: false, isunder_maintenance: false };
// The videos of the period are all watched, for a day to come.
const NO_VIDEOS_LEFT = { oAdsReward: { nRemainCount: 0, dEndTime: Date.now() + 86_400_000 } };
const SAME_VERSION = { android_version: 0, android_isforce_update: false, isunder_maintenance: false };

const screen = (stage, settings = {}) => ({ stage, ...settings });
const signedOut = (stage) => screen(stage, { signedOut: true });

async function startOffline(p, panel, { variant = "Classic", seats = 4 } = {}) {
    await p.tap(`${panel}_Button`, `${panel}_Panel/BG/${variant}_Button`, `${panel}_Panel/BG/Players_${seats}`);
    await p.tap(`${panel}_Panel/BG/Start_Button`);
    await p.sees("GamePlay_Screen");
}

// A screen of an offline match against the computer or on one device, reached by these taps.
const inOfflineMatch = (panel, ...paths) =>
    screen(async (p) => {
        await startOffline(p, panel);
        await p.tap(...paths);
    });

// Taps whatever a person would, until `isDone` answers true.
function play(p, isDone, { dice } = {}) {
    return until("the moment", async () => {
        if (await isDone()) return true;
        const match = await p.match();
        if (match.waiting === "roll" && dice) await p.driver.ask({ do: "dice", values: dice });
        if (match.waiting) await p.tryTap(match.choices[0].path);
        await p.advance(PLAY_STEP);
        return false;
    });
}

async function waitingRoom(p) {
    await p.server.control("rooms/config", { botWait: BOT_WAIT, turnTime: ENDLESS_TURN });
    await p.tap("FourPlayer_Button", COLOUR, "PublicRoom_Panel/BG/Create_Button");
    await p.sees("MatchMaking_Panel");
}

async function onlineMatch(p, { turnTime = ENDLESS_TURN } = {}) {
    await p.server.control("rooms/config", { botWait: 0, turnTime });
    await p.tap("OneOnOne_Button", COLOUR, "PublicRoom_Panel/BG/Create_Button");
    await p.sees(RIVAL);
    await p.advance(2);
}

// Leaves the room afterwards, so that the next start finds none to rejoin.
const inMatch = (stage, settings) =>
    screen(async (p) => {
        await onlineMatch(p, settings);
        await stage(p);
        await p.shoot(p.current);
        await p.toMenu();
        return false;
    });

async function winOnline(p) {
    await onlineMatch(p, { turnTime: BOT_TURN });
    const { aPlayers } = await p.server.room(p);
    const mine = aPlayers.find(({ iUserId }) => iUserId === p.userId).nSeat;
    const tokens = { [mine]: [HOME, HOME, HOME, NEXT_TO_HOME] };
    await p.server.control("room/arrange", { iUserId: p.userId, tokens, dice: LAST_ROLLS });
    await p.reconnect();
    await play(p, async () => (await p.screen()).find("Winner_Panel/BG"));
}

async function holdBack(p, path, stage) {
    await p.server.control("script", { method: "GET", path, hold: true });
    await stage();
    await p.shoot(p.current, { loading: true });
    await p.server.control("release");
    return false;
}

// A buddy of the player's invites him to a private room, by push message.
async function challenge(p) {
    const buddy = await p.server.control("add-buddy", { id: p.userId, sName: BUDDIES[0] });
    const invitation = { iUserId: buddy._id, sName: buddy.sName, sProPic: "", sRoomCode: "123456", nFee: "100" };
    const notification = { body: `${buddy.sName} ${INVITES_YOU}` };
    await p.server.control("push", { message: { notification, data: { payload: JSON.stringify(invitation) } } });
    await p.sees(`${CHALLENGE_BANNER}/BG/Accept_Button`);
}

async function rival(p) {
    const { aPlayers } = await p.server.room(p);
    return aPlayers.find(({ iUserId }) => iUserId !== p.userId);
}

export const SCREENS = [
    ["splash", signedOut((p) => p.advance(0.3))],
    ["login", signedOut((p) => p.seesReady("Login_Panel/Guest_Button"))],
    ["login-privacy-unticked", signedOut((p) => p.tap("Login_Panel/Guest_Button"))],
    ["login-google", signedOut((p) => p.tap("Privacy_Toggle", "Login_Panel/GoogleLogin_Button"))],
    ["login-guest", signedOut((p) => p.tap("Privacy_Toggle", "Login_Panel/Guest_Button"))],
    [
        "language-first",
        screen(
            // Before any choice the chooser speaks English, so the player ticks the picture's language.
            async (p) => {
                await p.tap(`Button_Language_${p.language}`);
                await p.seesReady("Language_Panel/BG/Save_Button");
            },
            { signedOut: true, firstStart: true },
        ),
    ],
    [
        "menu-signed-out",
        signedOut(async (p) => {
            await p.setNetwork(false);
            await p.advance(5);
        }),
    ],
    ["menu", screen(() => {})],
    ["busy", screen((p) => holdBack(p, "/api/game/showRooms/private", () => p.tap("Private_Button")))],
    [
        "toast",
        screen(async (p) => {
            await p.server.control("profile", { id: p.userId, nToken: 0 });
            await p.reconnect();
            await p.tap("OneOnOne_Button", COLOUR, "PublicRoom_Panel/BG/Create_Button");
            await p.sees("PNL_CoustomToast");
            await p.shoot(p.current, { settle: TOAST_GLANCE });
            await p.server.control("profile", { id: p.userId, nToken: PURSE });
            return false;
        }),
    ],
    ["settings", screen((p) => p.tap("Settings_Button"))],
    ["language", screen((p) => p.tap("Settings_Button", "Language/Edit_Button"))],
    ["delete-account", screen((p) => p.tap("Settings_Button", "DeleteAccount_Button"))],
    ["rules", screen((p) => p.tap("Rules_Button"))],
    ["rules-all", screen((p) => p.tap("Rules_Button"), { size: RULES_SIZE })],
    ["profile", screen((p) => p.tap("ProfileParent"))],
    ["profile-edit", screen((p) => p.tap("ProfileParent", "Profile_Panel/BG/Panel/BG/ProfileParent/Edit_Button"))],
    ["leaderboard", screen((p) => p.tap("Leaderboard_Button"))],
    ["leaderboard-friends", screen((p) => p.tap("Leaderboard_Button", "Leaderboard_Panel/BG/Friends_Button"))],
    ["leaderboard-info", screen((p) => p.tap("Leaderboard_Button", "Leaderboard_Panel/BG/Info_Button"))],
    ["friends", screen((p) => p.tap("Friends_Button"))],
    ["friends-buddies", screen((p) => p.tap("Friends_Button", "GameBuddy_Button"))],
    [
        "friends-listed",
        screen(async (p) => {
            for (const sName of BUDDIES) await p.server.control("add-buddy", { id: p.userId, sName });
            await p.tap("Friends_Button");
        }),
    ],
    ["challenge-banner", screen(challenge)],
    [
        "challenges",
        screen(async (p) => {
            await challenge(p);
            // The banner would lie over the panel's title.
            await until("the banner to go", async () => !(await p.screen()).find(CHALLENGE_BANNER));
            await p.tap("MainMenu_Screen/Challenge_Button");
            await p.sees("Challenges_Panel");
        }),
    ],
    [
        "private-room",
        screen(async (p) => {
            await p.tap("Private_Button");
            await p.seesReady("PrivateRoom_Panel/BG/Create_Button");
        }),
    ],
    ["join-room", screen((p) => p.tap("Private_Button", "JoinRoomParent/Join_Button"))],
    [
        "message",
        screen(async (p) => {
            await p.tap("Private_Button", "JoinRoomParent/Join_Button", "TMP_JoinRoom_InputField");
            await p.type("ZZZZZZ");
            await p.tap("JoinRoom_Panel/BG/Join_Button");
            await p.sees("Message_Panel/BG/Close_Button");
        }),
    ],
    [
        "private-waiting-room",
        screen(async (p) => {
            await p.tap("Private_Button", "PrivateRoom_Panel/BG/Create_Button");
            await p.sees("MatchMaking_Panel");
        }),
    ],
    [
        "online-colour",
        screen(async (p) => {
            await p.tap("OneOnOne_Button");
            await p.sees(COLOUR);
        }),
    ],
    [
        "public-room",
        screen(async (p) => {
            await p.tap("OneOnOne_Button", COLOUR);
            await p.seesReady("PublicRoom_Panel/BG/Create_Button");
        }),
    ],
    [
        "public-room-four",
        screen(async (p) => {
            await p.tap("FourPlayer_Button", COLOUR);
            await p.seesReady("PublicRoom_Panel/BG/Create_Button");
        }),
    ],
    ["waiting-room", screen(waitingRoom)],
    [
        "waiting-room-full",
        screen(async (p) => {
            await waitingRoom(p);
            await p.sees("TMP_Heading_MatchMaking_Ready");
        }),
    ],
    ["computer-setup", screen((p) => p.tap("Computer_Button"))],
    ["local-setup", screen((p) => p.tap("Local_Button"))],
    ["quick-play", screen((p) => p.tap("Offline_Button"))],
    ["match-classic", screen((p) => startOffline(p, "Computer"))],
    ["match-spanish", screen((p) => startOffline(p, "Computer", { variant: "Spanish" }))],
    [
        "match-die-choice",
        screen(async (p) => {
            await startOffline(p, "Local", { seats: 2 });
            await play(p, async () => (await p.match()).waiting === "die", { dice: [5, 3] });
        }),
    ],
    [
        "match-menu",
        inOfflineMatch("Computer", "UpperPanel/Menu_Button"),
    ],
    [
        "dice-notice",
        inOfflineMatch("Computer", "UpperPanel/Menu_Button", "Dice_Button"),
    ],
    [
        "booster",
        inOfflineMatch("Computer", "Booster_Button"),
    ],
    [
        "remove-player",
        inOfflineMatch("Local", "Player_2/Profile/Profile_Parent/ProfileBack_Button"),
    ],
    [
        "leave-offline",
        screen(async (p) => {
            await startOffline(p, "Computer");
            await p.back();
        }),
    ],
    ["online-match", inMatch(() => {})],
    [
        "online-timer",
        inMatch(
            async (p) => {
                await until("his turn", async () => (await p.match()).waiting === "roll");
                await p.advance(TURN_SHOWN);
            },
            { turnTime: SHORT_TURN },
        ),
    ],
    [
        "online-undo",
        inMatch(async (p) => {
            await play(p, async () => (await p.screen()).canTap("OnlineFunctionButtonParent/Undo_Button"), {
                dice: [5, 3],
            });
            await p.tap("OnlineFunctionButtonParent/Undo_Button");
        }),
    ],
    ["chat", inMatch((p) => p.tap("OnlineFunctionButtonParent/Chat_Button"))],
    [
        "chat-sent",
        inMatch(async (p) => {
            await p.tap("OnlineFunctionButtonParent/Chat_Button", "Chat_InputField");
            await p.type(CHAT_LINE);
            await p.tap("Send_Button", "Chat_Panel/BG/Close_Button");
        }),
    ],
    [
        "chat-history",
        inMatch(async (p) => {
            await p.tap("OnlineFunctionButtonParent/Chat_Button", "Chat_InputField");
            await p.type(CHAT_LINE);
            await p.tap("Send_Button");
        }),
    ],
    ["emoji", inMatch((p) => p.tap("Emoji_Button"))],
    ["gift", inMatch((p) => p.tap(`${RIVAL}/Gift_Button`))],
    ["room-info", inMatch((p) => p.tap("InfoButton"))],
    ["rival-profile", inMatch((p) => p.tap(`${RIVAL}/Profile_Parent/ProfileBack_Button`))],
    ["leave-online", inMatch((p) => p.back())],
    [
        "buddy-request",
        inMatch(async (p) => {
            const { iUserId, sName } = await rival(p);
            await p.server.control("emit", { event: "resAddFriend", data: { iUserId, sName } });
            await p.sees("GameBuddyRequest_Panel/BG/Accept_Button");
        }),
    ],
    [
        "new-buddy",
        inMatch(async (p) => {
            await p.tap(`${RIVAL}/Profile_Parent/ProfileBack_Button`, "AddBuddy_Button");
            await p.sees("GameBuddyCongratulation_Panel/BG/Okay_Button");
        }),
    ],
    [
        "winner",
        screen(async (p) => {
            await winOnline(p);
            await p.shoot(p.current);
            await p.toMenu();
            return false;
        }),
    ],
    ["store", screen((p) => p.tap("Store_Button"))],
    ["purchase-sheet", screen((p) => p.tap("Store_Button", STORE_PACK))],
    ["inventory", screen((p) => p.tap("Inventory_Button"))],
    ["inventory-preview", screen((p) => p.tap("Inventory_Button", SKIN))],
    [
        "inventory-unlocked",
        screen(async (p) => {
            await p.tap("Inventory_Button", SKIN, "PNL_ShowInventoryProduct/BG/BTN_Purches");
            await p.sees("PNL_InventoryCongratulation/BG/BTN_Okay");
        }),
    ],
    ["bonus", screen((p) => p.tap("DailyBonus_Button"))],
    ["bonus-claimed", screen((p) => p.tap("DailyBonus_Button", "BonusAndReward_Panel/BG/Claim_Button"))],
    ["lucky-dice", screen((p) => p.tap("LuckyDice_Button"))],
    [
        "lucky-dice-rolled",
        screen(async (p) => {
            await p.tap("LuckyDice_Button", "RollDiceButton");
            await p.advance(4);
        }),
    ],
    ["refer", screen((p) => p.tap("Refer_Button"))],
    ["refer-code", screen((p) => p.tap("Refer_Button", "EnterCode_Button"))],
    ["watch-ads", screen((p) => p.tap("WatchAds_Button"))],
    [
        "update",
        screen((p) => p.seesUncovered("Update_Panel/BG"), {
            atMenu: false,
            prepare: (server) => server.control("config", NEWER_VERSION),
        }),
    ],
    [
        "update-forced",
        screen((p) => p.seesUncovered("Update_Panel/BG"), {
            atMenu: false,
            prepare: (server) => server.control("config", { ...NEWER_VERSION, android_isforce_update: true }),
        }),
    ],
    [
        "maintenance",
        screen((p) => p.seesUncovered("Update_Panel/BG"), {
            atMenu: false,
            prepare: (server) => server.control("config", { ...SAME_VERSION, isunder_maintenance: true }),
        }),
    ],
    [
        "ad-consent",
        screen((p) => p.sees("AdConsent_Sheet/BG/Continue_Button"), {
            prepare: async (server) => {
                await server.control("config", SAME_VERSION);
                await server.control("ads", ALL_ADS);
            },
        }),
    ],
    [
        "ad-video",
        screen(async (p) => {
            await p.tap("AdConsent_Sheet/BG/Continue_Button", "WatchAds_Button", "BTN_WatchAD");
            await p.sees("TestAd_Screen/Video");
            await p.advance(3);
        }),
    ],
    [
        "ad-reward",
        screen(async (p) => {
            await p.tap("WatchAds_Button", "BTN_WatchAD");
            await p.sees("PNL_RewardCollection/BG/Claim_Button");
        }),
    ],
    [
        "ad-break",
        screen(async (p) => {
            await startOffline(p, "Computer");
            await p.back();
            await p.tap("AskForConfirmation_Panel/BG/Yes_Button");
            await p.sees("PNL_AdBreak");
        }),
    ],
    [
        "ad-interstitial",
        screen(async (p) => {
            await startOffline(p, "Computer");
            await p.back();
            await p.tap("AskForConfirmation_Panel/BG/Yes_Button");
            await p.sees("TestAd_Screen/Close_Button");
        }),
    ],
    // Last, since it leaves the account with no video to watch.
    ["menu-no-videos-left", screen(() => {}, { prepare: (server) => server.control("profile", NO_VIDEOS_LEFT) })],
];
