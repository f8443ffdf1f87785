import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { checkBalances, checkPrizes, sum, untilBalancesShow } from "./checks.js";
import { Match } from "./match.js";
import { Player } from "./player.js";
import { Server } from "./server.js";
import { PATIENCE, until } from "./waiting.js";

// In real milliseconds. Where a time-out is staged, everybody has to sit through it.
const TURN_TIME_WITH_FAULTS = 2500;
const SEED_LIMIT = 2 ** 32;
const PURSE = { nToken: 5000, nDiamond: 100 };
const FEWEST_DIAMONDS = 30;
const HOME = 71;
// For the two tokens that are not home yet. The seats' stretches do not overlap.
const ENDGAME_POSITIONS = [
    [48, 55],
    [56, 63],
];

// A server and up to four devices, which play one match after another.
export class Table {
    #options;
    #folder = mkdtempSync(join(tmpdir(), "tavolux-soak-"));
    #server = new Server();
    #players = [];
    #match;

    constructor(options) {
        this.#options = options;
    }

    async play(plan) {
        const server = this.#server;
        this.#match = undefined;
        if (!server.url) await server.start(join(this.#folder, "server.json"), this.#options.speed);
        while (this.#players.length < plan.people) await this.#addPlayer(plan.random);
        const players = plan.random.shuffled(this.#players).slice(0, plan.people);
        const offer = await server.offer(plan);
        const before = await Promise.all(players.map((player) => this.#fund(player, offer)));

        await this.#configure(plan);
        await this.#gather(players, offer, plan);
        if (plan.endgame) await this.#skipToEndgame(players, plan.random);
        const match = (this.#match = new Match(server, players, plan));
        await match.play();

        const room = await server.room(players[0]);
        await this.#settle(room, players, before);
        return {
            taps: match.taps,
            "boards compared": sum(match.seats.map(({ watch }) => watch.boardsAgreed)),
            undos: sum(room.aPlayers.map(({ nUndo }) => nUndo)),
            "turns timed out": room.timeouts,
            refusals: room.refusals,
            faults: match.faults?.struck ?? [],
        };
    }

    // Whatever can still be learnt after a failure.
    async evidence() {
        const lines = [`faults: ${this.#match?.faults?.struck ?? ""}`];
        for (const player of this.#players) {
            const room = await this.#server.room(player).catch(String);
            const match = await player.match().catch(String);
            const screen = await player.screen().catch(() => undefined);
            const shown = screen?.summary;
            lines.push(
                `player ${player.userId}: ${JSON.stringify({ shown, match, room })}`,
                ...player.driver.log,
            );
        }
        return lines.join("\n");
    }

    // Fails unless every game quits cleanly.
    async close() {
        try {
            await Promise.all(this.#players.map(({ driver }) => driver.close()));
        } finally {
            await this.abandon();
        }
    }

    async abandon() {
        await Promise.all(this.#players.map((player) => player.dismiss()));
        this.#server.stop();
        rmSync(this.#folder, { recursive: true, force: true });
    }

    async #addPlayer(random) {
        const server = this.#server;
        const index = this.#players.length;
        const player = new Player({
            folder: join(this.#folder, `player-${index}`),
            server,
            program: this.#options.driver,
            speed: this.#options.speed,
            seed: random.below(SEED_LIMIT),
            wantsUndo: index % 2 === 0,
        });
        this.#players.push(player);
        player.launch();
        const known = (await server.profiles()).length;
        await player.signIn();
        player.userId = (await until("a new account", async () => (await server.profiles())[known]))._id;
        await this.#untilConnected(player);
    }

    #untilConnected(player) {
        return until("a connection", async () =>
            (await this.#server.control("sockets")).some(({ userId }) => userId === player.userId),
        );
    }

    // Answers the profile that he starts with.
    async #fund(player, { nFee }) {
        let profile = await this.#server.profile(player);
        if (profile.nToken < nFee || profile.nDiamond < FEWEST_DIAMONDS) {
            await this.#server.control("profile", { id: player.userId, ...PURSE });
            profile = { ...profile, ...PURSE };
            await player.reconnect();
        }
        await untilBalancesShow(player, profile);
        await this.#untilConnected(player);
        return profile;
    }

    #configure({ withFaults, people, seats, random }) {
        const { speed } = this.#options;
        return this.#server.control("rooms/config", {
            turnTime: (withFaults ? TURN_TIME_WITH_FAULTS : PATIENCE) * speed,
            botWait: people < seats ? 0 : PATIENCE * speed,
            seed: random.below(SEED_LIMIT),
        });
    }

    async #gather(players, offer, { type, variant, seats, random }) {
        const [host, ...guests] = players;
        const earlier = await this.#server.room(host);
        const untilRoom = (what, isReady) =>
            until(what, async () => {
                const room = await this.#server.room(host);
                return room && room._id !== earlier?._id && isReady(room) && room;
            });

        if (type === "public") {
            await Promise.all(players.map((player) => player.joinPublicRoom(offer, random)));
        } else {
            await host.createPrivateRoom(offer);
            const { sRoomId } = await untilRoom("a private room", () => true);
            await Promise.all(guests.map((guest) => guest.joinPrivateRoom(sRoomId)));
            await untilRoom("the guests", ({ aPlayers }) => aPlayers.length === seats);
            await host.tap("StartGame_Button");
        }
        const room = await untilRoom("the start", ({ eState }) => eState === "playing");
        assert.deepEqual([room.eType, room.eVariation, room.aPlayers.length], [type, variant, seats]);
    }

    async #skipToEndgame(players, random) {
        const { aPlayers } = await this.#server.room(players[0]);
        const positions = () => [HOME, HOME, ...ENDGAME_POSITIONS.map((range) => random.between(...range))];
        const tokens = Object.fromEntries(aPlayers.map(({ nSeat }) => [nSeat, positions()]));
        await this.#server.control("room/arrange", { iUserId: players[0].userId, tokens });
        await Promise.all(players.map((player) => player.reconnect()));
    }

    async #settle(room, players, before) {
        assert.equal(room.eState, "finished");
        checkPrizes(room);
        for (const [index, player] of players.entries()) {
            const after = await this.#server.profile(player);
            checkBalances(room, player, before[index], after);
            await untilBalancesShow(player, after);
        }
    }
}
