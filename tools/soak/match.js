import assert from "node:assert/strict";
import { BoardWatch, checkUndisturbed, entryOf } from "./checks.js";
import { Faults } from "./faults.js";
import { Deadline, pause } from "./waiting.js";

// Many times what the longest match needs.
const MOST_TAPS = 10_000;
// So often, a player taps while a token still walks on somebody's board.
const HURRIED_ONE_IN = 3;
const UNDO_ONE_IN = 12;

// A player's part in one match.
class Seat {
    watch = new BoardWatch();
    // What his device shows; nothing while he is otherwise occupied.
    view;
    isDone = false;
    #errand;
    #failure;

    constructor(player) {
        this.player = player;
    }

    get isAttended() {
        return !this.#errand && !this.isDone;
    }

    get isOccupied() {
        if (this.#failure) throw this.#failure;
        return Boolean(this.#errand);
    }

    // The match goes on meanwhile.
    occupy(errand) {
        this.view = undefined;
        this.#errand = errand
            .catch((error) => (this.#failure = error))
            .finally(() => (this.#errand = undefined));
    }
}

// Plays a room that has started until everybody is back on the menu, checking as it goes.
export class Match {
    room;
    taps = 0;
    faults;
    #random;
    #progress;

    constructor(server, players, plan) {
        this.server = server;
        this.seats = players.map((player) => new Seat(player));
        this.#random = plan.random;
        if (plan.withFaults) this.faults = new Faults(plan);
    }

    isPlaying(player) {
        return this.room.eState === "playing" && entryOf(this.room, player).eState === "playing";
    }

    async play() {
        try {
            do {
                await this.#look();
                this.#check();
                await this.#act();
                await pause();
            } while (
                this.room.eState === "playing" ||
                this.seats.some((seat) => seat.isOccupied || !seat.isDone)
            );
        } finally {
            // Ends the faults that still wait for something to happen in it.
            this.room = { ...this.room, eState: "finished" };
        }
    }

    async #look() {
        const attended = this.seats.filter((seat) => !seat.isOccupied && !seat.isDone);
        await Promise.all(attended.map(async (seat) => (seat.view = await seat.player.match())));
        this.room = await this.server.room(this.seats[0].player);
        for (const seat of attended) {
            if (this.isPlaying(seat.player)) {
                seat.watch.look(this.room, seat.player, seat.view);
            } else {
                seat.isDone = true;
                seat.occupy(seat.player.returnToMenu());
            }
        }
    }

    #check() {
        if (!this.faults) checkUndisturbed(this.room);
        assert(this.taps < MOST_TAPS, "the match does not end");

        const { iUserTurn, aDices, aPlayers } = this.room;
        const mark = JSON.stringify([iUserTurn, aDices, aPlayers]);
        if (mark !== this.#progress?.mark) this.#progress = { mark, deadline: new Deadline() };
        // A board in doubt holds the match up on purpose, and has a deadline of its own.
        if (this.seats.some((seat) => seat.view && seat.watch.isInDoubt)) return;
        assert(!this.#progress.deadline.hasPassed(), "the match has stalled");
    }

    async #act() {
        const seats = this.seats.filter((seat) => seat.view);
        // A move or a rejoin could paper over a difference.
        const agreed = !seats.some((seat) => seat.watch.isInDoubt);
        const still = seats.every((seat) => seat.view.idle);
        const mayMove = agreed && (still || this.#random.oneIn(HURRIED_ONE_IN));
        await Promise.all(seats.map((seat) => this.#takeTurn(seat, mayMove)));
        if (agreed) this.faults?.strikeIfDue(this);
    }

    async #takeTurn({ player, view }, mayMove) {
        if (entryOf(this.room, player).bAutoMode) return player.takeSeatBack();
        if (view.canUndo && this.faults && this.#random.oneIn(UNDO_ONE_IN)) return player.undo();
        if (!mayMove || view.choices.length === 0) return undefined;
        ++this.taps;
        return player.tryTap(this.#random.pick(view.choices).path);
    }
}
