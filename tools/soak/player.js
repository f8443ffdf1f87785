import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { Driver } from "./driver.js";
import { until } from "./waiting.js";

const COLOURS = ["Red", "Green", "Yellow", "Blue"];
const PUBLIC_BUTTONS = { 2: "OneOnOne_Button", 4: "FourPlayer_Button" };
// In game seconds. A tap would miss the buttons of a panel that is still popping in.
const PANEL_TIME = 0.5;
const COVERS = ["Splash_Panel", "Progressbar_Panel"];
const UNDO_BUTTON = "OnlineFunctionButtonParent/Undo_Button";

class Screen {
    constructor({ nodes, stack }) {
        Object.assign(this, { nodes, stack });
    }

    find(ending) {
        return this.nodes.find(({ path }) => `/${path}`.endsWith(`/${ending}`));
    }

    get isCovered() {
        return COVERS.some((name) => this.find(name));
    }

    get isMenu() {
        return Boolean(this.find("MainMenu_Screen")) && !this.isCovered && this.stack.length === 0;
    }

    // The panels that show, and what a message says.
    get summary() {
        return this.nodes
            .filter(({ path }) => /(_Panel|_Screen|Message_Text)$/.test(path))
            .map(({ path, text }) => text || path.split("/").at(-1));
    }

    canTap(path) {
        return !this.isCovered && this.find(path)?.tappable;
    }
}

// A person with a device of his own, who knows the way round the screens.
export class Player {
    userId;
    driver;
    #launch;
    #isDismissed = false;

    constructor({ folder, server, program, speed, seed, wantsUndo }) {
        mkdirSync(folder, { recursive: true });
        const preferences = { Language: "English", undoPanel_: wantsUndo ? "on" : "off" };
        writeFileSync(join(folder, "preferences.json"), JSON.stringify(preferences));
        const options = ["--profile", folder, "--server", server.url, "--seed", seed];
        if (speed) options.push("--speed", speed);
        this.#launch = () => new Driver(program, options);
    }

    launch() {
        if (!this.#isDismissed) this.driver = this.#launch();
    }

    // For good, even in the middle of a restart.
    dismiss() {
        this.#isDismissed = true;
        return this.driver.kill();
    }

    // --- Looking and tapping ---

    match() {
        return this.driver.ask({ do: "match" });
    }

    async screen() {
        return new Screen(await this.driver.ask({ do: "screen" }));
    }

    advance(seconds) {
        return this.driver.ask({ do: "advance", seconds });
    }

    setNetwork(up) {
        return this.driver.ask({ do: "network", up });
    }

    // Makes the game read its profile and its room again.
    async reconnect() {
        await this.setNetwork(false);
        await this.setNetwork(true);
    }

    // The match runs on, so the node may be gone by now. Answers whether it was still there.
    async tryTap(path) {
        return (await this.driver.ask({ do: "tap", path })).ok;
    }

    // Taps each as soon as it shows.
    async tap(...paths) {
        for (const path of paths) {
            await until(`"${path}"`, async () => {
                if (!(await this.screen()).canTap(path)) return false;
                await this.advance(PANEL_TIME);
                return (await this.screen()).canTap(path) && this.tryTap(path);
            });
        }
    }

    // --- The menus ---

    signIn() {
        return this.tap(
            "Privacy_Toggle",
            "Login_Panel/Guest_Button",
            "ConformGuestLogin_Panel/BG/Guest_Button",
        );
    }

    async joinPublicRoom(offer, random) {
        const colour = `SelectOnlineColor_Panel/BG/${random.pick(COLOURS)}/Button`;
        await this.tap(PUBLIC_BUTTONS[offer.nMaxPlayer], colour);
        await this.#chooseFee("PublicRoom_Panel", offer);
    }

    async createPrivateRoom(offer) {
        await this.tap("Private_Button");
        await this.#chooseFee("PrivateRoom_Panel", offer);
    }

    async joinPrivateRoom(code) {
        await this.tap("Private_Button", "JoinRoomParent/Join_Button", "TMP_JoinRoom_InputField");
        await this.driver.ask({ do: "type", text: code });
        await this.tap("JoinRoom_Panel/BG/Join_Button");
    }

    #chooseFee(panel, { place }) {
        const steps = Array(place).fill(`${panel}/BG/Amount_Parent/Increment_Button`);
        return this.tap(...steps, `${panel}/BG/Create_Button`);
    }

    // From the end of a match, whichever way it ended for him.
    returnToMenu() {
        return until("the menu", async () => {
            const screen = await this.screen();
            const home = "Winner_Panel/BG/Home_Button";
            if (screen.canTap(home)) await this.tryTap(home);
            return screen.isMenu;
        });
    }

    // --- The match ---

    takeSeatBack() {
        return this.tryTap("Player_0/Profile/Auto_Button");
    }

    async undo() {
        await this.tryTap(UNDO_BUTTON);
        // Pressed too late, the button explains itself instead, over the board.
        await this.tryTap("Undo_Panel/EmptyBack_Button");
    }

    // The end of the match may come in between, so each step is judged afresh.
    async stepTowardsLeaving() {
        const screen = await this.screen();
        const steps = ["AskForConfirmation_Panel/BG/Yes_Button", "Leave_Button", "UpperPanel/Menu_Button"];
        const path = steps.find((step) => screen.canTap(step));
        if (path) await this.tryTap(path);
        await this.advance(PANEL_TIME);
    }
}
