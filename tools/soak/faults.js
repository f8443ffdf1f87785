import { setTimeout as sleep } from "node:timers/promises";
import { entryOf } from "./checks.js";
import { pause, until } from "./waiting.js";

// In real milliseconds.
const LONGEST_OUTAGE = 600;
// Counted in the table's taps.
const TAPS_BETWEEN_FAULTS = [3, 90];
const TAPS_BETWEEN_FAULTS_IN_ENDGAME = [1, 5];

// What befalls a player. His seat is neither played nor checked until it is over.
const FAULTS = {
    async outage({ player, random }) {
        await player.setNetwork(false);
        await sleep(random.below(LONGEST_OUTAGE));
        await player.setNetwork(true);
    },

    // Everybody's link breaks, though their networks are up.
    async drop({ match }) {
        await match.server.control("drop-sockets");
    },

    async restart({ player, random }) {
        await (random.oneIn(2) ? player.driver.kill() : player.driver.close());
        player.launch();
        await until("the splash screen to pass", async () => !(await player.screen()).isCovered);
    },

    // The server plays for him for a while.
    async timeout({ match, player, random }) {
        while (match.isPlaying(player) && !entryOf(match.room, player).bAutoMode) await pause();
        await sleep(random.below(LONGEST_OUTAGE));
    },

    async leave({ match, player }) {
        await until("a player to leave", async () => {
            if (match.isPlaying(player)) await player.stepTowardsLeaving();
            return !match.isPlaying(player);
        });
    },
};

// Leaving is rare, or few matches would be played out.
const WEIGHTS = { outage: 12, drop: 3, restart: 4, timeout: 4, leave: 1 };
const LOTS = Object.entries(WEIGHTS).flatMap(([name, weight]) => Array(weight).fill(name));

// Decides when which fault strikes whom.
export class Faults {
    struck = [];
    #random;
    #gap;
    #dueAt;

    constructor({ random, endgame }) {
        this.#random = random;
        this.#gap = endgame ? TAPS_BETWEEN_FAULTS_IN_ENDGAME : TAPS_BETWEEN_FAULTS;
        this.#dueAt = random.between(...this.#gap);
    }

    strikeIfDue(match) {
        const seats = match.seats.filter((seat) => seat.isAttended);
        if (match.taps < this.#dueAt || seats.length === 0) return;
        const random = this.#random;
        this.#dueAt = match.taps + random.between(...this.#gap);

        const name = random.pick(LOTS);
        const seat = random.pick(seats);
        this.struck.push(name);
        seat.occupy(FAULTS[name]({ match, player: seat.player, random }));
    }
}
