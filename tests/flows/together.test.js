// Two games on one development server. A process holds one game, so this flow works them from outside.

import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { Player } from "../../tools/soak/player.js";
import { Server } from "../../tools/soak/server.js";
import { until } from "../../tools/soak/waiting.js";

const GLANCE = 0.05;
const ENDLESS_TURN = 3_600_000;
const ARABIC = "حظًا سعيدًا <b>";
const RIVAL = "Player_2/Profile";

// His clock moves only while he looks, so that nothing brief passes unseen on a busy machine.
class Person extends Player {
    async screen() {
        await this.advance(GLANCE);
        return super.screen();
    }

    sees(path, text = "") {
        const shows = (node) => node.path.includes(path) && node.text.includes(text);
        return until(`"${text}" in "${path}"`, async () => (await this.screen()).nodes.find(shows));
    }

    async says(text) {
        await this.tap("OnlineFunctionButtonParent/Chat_Button", "Chat_InputField");
        await this.driver.ask({ do: "type", text });
        await this.tap("Send_Button", "Chat_Panel/BG/Close_Button");
    }

    async leaves() {
        await this.driver.ask({ do: "back" });
        await this.tap("AskForConfirmation_Panel/BG/Yes_Button");
        await this.returnToMenu();
    }

    invitesHisBuddy() {
        return this.tap("Friends_Button", "Invite_Button", "PrivateRoom_Panel/BG/Create_Button");
    }
}

async function arrive(server, folder, seed) {
    const person = new Person({ folder, server, program: process.env.TAVOLUX_DRIVER, seed });
    person.launch();
    await person.signIn();
    await until("the menu", async () => (await person.screen()).isMenu);
    const { _id, sName } = (await server.profiles()).at(-1);
    await until("a connection", async () =>
        (await server.control("sockets")).some(({ userId }) => userId === _id),
    );
    return Object.assign(person, { userId: _id, name: sName });
}

test("two players chat, become buddies and challenge each other", async (context) => {
    const folder = mkdtempSync(join(tmpdir(), "tavolux-together-"));
    const server = new Server();
    const people = [];
    context.after(async () => {
        await Promise.all(people.map((person) => person.dismiss()));
        server.stop();
        rmSync(folder, { recursive: true, force: true });
    });
    await server.start(join(folder, "server.json"), 1);
    await server.control("rooms/config", { turnTime: ENDLESS_TURN });
    for (const seed of [1, 2]) people.push(await arrive(server, join(folder, `${seed}`), seed));
    const [ana, ben] = people;
    const meetAndPart = async () => {
        await ben.sees("MatchMaking_Panel", ana.name);
        await ana.sees("MatchMaking_Panel", ben.name);
        await ben.leaves();
        await ana.leaves();
    };

    await ana.createPrivateRoom({ place: 0 });
    await ana.sees("MatchMaking_Panel");
    await ben.joinPrivateRoom((await server.room(ana)).sRoomId);
    await ana.tap("StartGame_Button");
    await ben.sees(RIVAL, ana.name);

    await ana.says(ARABIC);
    await ben.sees("Player_2/Cloud", ARABIC);
    await ana.tap("Emoji_Button");
    const preset = await ana.sees("Message_0_Clone/");
    await ana.tap("Message_0_Clone");
    await ben.sees("Player_2/Cloud", preset.text);
    await ana.tap("Emoji_Button", "Emoji_3");
    await ben.sees("Emoji_Image");
    await ana.tap(`${RIVAL}/Gift_Button`, "Gift_2");
    await ben.sees("Player_0/Profile/Gift_Button/");

    await ben.tap(
        `${RIVAL}/Profile_Parent/ProfileBack_Button`,
        "Block_Button",
        "Profile_Panel/BG/Close_Button",
    );
    await ana.says("Anybody there?");
    await ben.sees("PNL_CoustomToast", "block");
    assert(!(await ben.screen()).nodes.some(({ text }) => text.includes("Anybody")));

    await ben.tap(`${RIVAL}/Profile_Parent/ProfileBack_Button`, "AddBuddy_Button");
    await ana.tap("GameBuddyRequest_Panel/BG/Accept_Button");
    await ben.sees("GameBuddyCongratulation_Panel");
    await ben.tap("Okay_Button");
    await ben.leaves();
    await ana.returnToMenu();

    await ben.driver.close();
    ben.launch();
    await until("Ben's menu", async () => (await ben.screen()).isMenu);
    await ana.sees("Online_Banner", ben.name);
    await ana.advance(3);

    await ana.invitesHisBuddy();
    await ben.tap("Challenge_Banner/BG/Accept_Button");
    await meetAndPart();

    await ana.invitesHisBuddy();
    await ben.sees("Challenge_Banner");
    await ben.advance(3);
    await ben.tap("MainMenu_Screen/Challenge_Button", `${ana.userId}/Accept_Button`);
    await meetAndPart();

    await ana.tap("Friends_Button");
    await ana.sees("GameBuddyFriends_Panel", ben.name);
    await ana.tap(`${ben.userId}/Remove_Button`, "Confirmation_Panel/BG/Yes_Button");
    await ana.sees("GameBuddyFriends_Panel/Notice_Parent");
    for (const { buddies } of await server.control("accounts")) assert.deepEqual(buddies, []);
});
