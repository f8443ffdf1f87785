// Finds each player a room, and remembers which one is his.

import { createHash, randomInt } from "node:crypto";
import { Refusal, Status } from "../http.js";
import { canPay } from "./bank.js";
import { Room } from "./room.js";

const CODES = [100_000, 1_000_000];
// In milliseconds.
const TURN_TIME = 15_000;
const BOT_WAIT = 8000;

function seededRandom(seed) {
    let draws = 0;
    return (limit) => createHash("sha256").update(`${seed}:${draws++}`).digest().readUInt32BE() % limit;
}

export class Rooms {
    #services;
    // Each account's latest room. A room lasts for as long as it is somebody's.
    #latest = new Map();

    constructor({ sockets, bank, speed = 1 }) {
        // With a `seed`, every room rolls the same dice.
        this.settings = { speed, turnTime: TURN_TIME, botWait: BOT_WAIT, seed: undefined };
        this.#services = { sockets, bank, settings: this.settings };
    }

    of(account) {
        return this.#latest.get(account);
    }

    // Refuses someone who sits in no room.
    seatOf(account) {
        const room = this.of(account);
        const player = room?.playerOf(account);
        if (!player || room.state === "not found") throw new Refusal(Status.notFound, "notInRoom");
        return { room, player };
    }

    close() {
        for (const room of this.#latest.values()) room.close();
    }

    // --- Reserving a seat; each answers the room ---

    joinPublic(account, tier) {
        const isOpen = (room) => room.tier === tier && (room.hasFreeSeat || holdsSeat(room, account));
        return this.#reserve(account, this.#waiting().find(isOpen) ?? this.#newRoom(tier));
    }

    createPrivate(account, tier) {
        return this.#reserve(account, this.#newRoom(tier));
    }

    joinPrivate(account, code) {
        const room = this.#waiting().find((other) => other.isPrivate && other.code === code);
        if (!room) throw new Refusal(Status.notFound, "badRoomCode");
        return this.#reserve(account, room);
    }

    #reserve(account, room) {
        const current = this.of(account);
        // His device has forgotten a match that he has paid for, so he is led back to it.
        if (current?.state === "playing" && current.playerOf(account)?.state === "playing") return current;
        if (holdsSeat(room, account)) return room;

        if (!room.hasFreeSeat) throw new Refusal(Status.forbidden, "roomFull");
        if (!canPay(account.profile, room.tier.nFee)) throw new Refusal(Status.forbidden, "tooFewCoins");
        current?.leave(account);
        room.reserve(account);
        this.#latest.set(account, room);
        return room;
    }

    #waiting() {
        return [...this.#latest.values()].filter((room) => room.state === "waiting");
    }

    #newRoom(tier) {
        const taken = this.#waiting().map((room) => room.code);
        let code;
        do code = String(randomInt(...CODES));
        while (taken.includes(code));

        const { seed } = this.settings;
        return new Room(
            { tier, code, random: seed === undefined ? randomInt : seededRandom(seed) },
            this.#services,
        );
    }
}

export const holdsSeat = (room, account) => room.isReservedFor(account) || Boolean(room.playerOf(account));
