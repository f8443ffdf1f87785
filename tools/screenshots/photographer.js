import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { Driver } from "../soak/driver.js";
import { Player } from "../soak/player.js";
import { until } from "../soak/waiting.js";

// In game seconds: long enough for a popup to pop in and for the busy overlay's first delay.
const SETTLE_TIME = 1;
const SETTLE_STEPS = 10;
// In real milliseconds.
const SETTLE_PAUSE = 60;
const GLANCE = 0.05;
const PANEL_TIME = 0.5;
const EXITS = ["AskForConfirmation_Panel/BG/Yes_Button", "Winner_Panel/BG/Home_Button"];
const LIST_LOADING = "IMG_Progress_Parent";
const LOGIN = "Login_Panel/Guest_Button";
const USER_NAME = "TMP_MainMenu_UserName_Text";
const SIGNED_OUT_NAME = "Guest";
const ROOMS = ["MatchMaking_Panel", "GamePlay_Screen"];

// A player who starts the game afresh for every picture, signed in or out as the picture needs.
export class Photographer extends Player {
    #folder;
    #language;
    #out;
    #isSignedIn = false;
    #shots = 0;

    constructor({ server, folder, language, out, size, notch, program }) {
        super({ folder, server, program, seed: 1 });
        this.server = server;
        this.#folder = folder;
        this.#language = language;
        this.#out = out;
        const options = ["--profile", folder, "--server", server.url, "--seed", "1", "--notch", notch];
        this.#launchDriver = (screenSize = size) => new Driver(program, [...options, "--size", screenSize]);
        this.#writePreferences();
    }

    #launchDriver;

    // The one that the picture's name says, as the game calls it.
    get language() {
        return this.#language;
    }

    // Answers why the picture could not be taken, if it could not.
    async take(name, { stage, signedOut = false, firstStart = false, size, prepare, atMenu = !signedOut }) {
        try {
            this.current = name;
            // The server's settings may keep the player from signing in.
            if (prepare && !signedOut && !this.#isSignedIn) await this.#restart({ atMenu: true });
            await prepare?.(this.server);
            await this.#restart({ signedOut, firstStart, size, atMenu });
            const isDone = await stage(this);
            if (isDone !== false) await this.shoot(name);
            return undefined;
        } catch (error) {
            return error.message.split("\n")[0];
        }
    }

    // Once every list has loaded, unless the picture is of the loading itself.
    async shoot(name, { loading = false, settle = SETTLE_TIME } = {}) {
        if (!loading) await until("the lists", async () => !(await this.screen()).find(LIST_LOADING));
        // Pictures come over the network, in real time.
        for (let step = 0; step < SETTLE_STEPS; ++step) {
            await this.advance(settle / SETTLE_STEPS);
            await sleep(SETTLE_PAUSE);
        }
        const answer = await this.driver.ask({ do: "shot", file: this.#out(name) });
        if (!answer.ok) throw new Error(answer.error);
        ++this.#shots;
    }

    // Taps what is there now, without waiting for it.
    async tapNow(path) {
        const answer = await this.driver.ask({ do: "tap", path });
        if (!answer.ok) throw new Error(answer.error);
    }

    // The clock moves only while he looks.
    async screen() {
        await this.advance(GLANCE);
        return super.screen();
    }

    async sees(path) {
        return until(`"${path}"`, async () => (await this.screen()).find(path));
    }

    // Uncovered, and ready for a tap.
    async seesReady(path) {
        return until(`"${path}"`, async () => (await this.screen()).canTap(path));
    }

    async seesUncovered(path) {
        return until(`"${path}"`, async () => {
            const screen = await this.screen();
            return !screen.isCovered && screen.find(path);
        });
    }

    async type(text) {
        await this.driver.ask({ do: "type", text });
    }

    async back() {
        await this.driver.ask({ do: "back" });
        await this.advance(GLANCE);
    }

    // Leaves whatever room or match a start has rejoined, and signs in again if asked.
    async toMenu() {
        await until("the menu", async () => {
            const screen = await this.screen();
            const inRoom = ROOMS.some((name) => screen.find(name));
            if (screen.canTap(LOGIN)) await this.#signIn();
            else if (screen.isMenu && !inRoom && !screen.find(LOGIN)) return true;
            const exit = EXITS.find((path) => screen.canTap(path));
            if (exit) await this.tapNow(exit);
            else if (!screen.isCovered && (inRoom || screen.stack.length > 0)) await this.back();
            await this.advance(PANEL_TIME);
            return false;
        });
    }

    async #restart({ signedOut, firstStart, size, atMenu }) {
        if (this.driver) await this.driver.kill();
        if (signedOut) {
            rmSync(this.#folder, { recursive: true, force: true });
            this.#isSignedIn = false;
            this.#writePreferences(firstStart);
        } else {
            this.#writeLanguage();
        }
        this.driver = this.#launchDriver(size);
        if (!signedOut && !this.#isSignedIn) await this.#signIn();
        if (atMenu) await this.toMenu();
    }

    // Until the server has answered, which the name in the header shows.
    async #signIn() {
        await this.signIn();
        await until("the account", async () => {
            const name = (await this.screen()).find(USER_NAME)?.text;
            return name && name !== SIGNED_OUT_NAME;
        });
        this.#isSignedIn = true;
        [{ _id: this.userId }] = (await this.server.profiles()).slice(-1);
    }

    get #preferencesFile() {
        return join(this.#folder, "preferences.json");
    }

    // On a first start the game asks for the language.
    #writePreferences(firstStart = false) {
        mkdirSync(this.#folder, { recursive: true });
        const preferences = firstStart ? {} : { Language: this.#language, undoPanel_: "off" };
        writeFileSync(this.#preferencesFile, JSON.stringify(preferences));
    }

    // A first start before this one stored the language that it showed, which may be another.
    #writeLanguage() {
        const preferences = JSON.parse(readFileSync(this.#preferencesFile, "utf8"));
        writeFileSync(this.#preferencesFile, JSON.stringify({ ...preferences, Language: this.#language }));
    }
}
