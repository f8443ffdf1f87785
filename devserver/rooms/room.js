// One room: who sits where while it waits, and then its match.

import { randomBytes } from "node:crypto";
import { BOTS } from "../bots.js";
import { Refusal, Status } from "../http.js";
import { textForAccount } from "../texts.js";
import { Alarm } from "./alarm.js";
import { canPay } from "./bank.js";
import { Match } from "./match.js";
import { FEWEST_SEATS } from "./tiers.js";
import { playerView, roomView } from "./views.js";

const ID_BYTES = 12;
const OPPOSITE_SEAT = 2;

// In milliseconds.
const Wait = { nextBot: 900, start: 3000, reservation: 120_000, deserted: 600_000 };

function newPlayer(profile, account) {
    return {
        id: profile._id,
        profile,
        // A bot has none.
        account,
        seat: 0,
        state: "playing",
        isAuto: !account,
        // Hears no more of the room, whether he gave up or had finished.
        isGone: false,
        // The ids of those whose buddy requests he has yet to approve.
        askedBy: new Set(),
        rank: 0,
        prize: 0,
        undos: 0,
        undoFees: 0,
        refusals: 0,
        timeouts: 0,
    };
}

export class Room {
    id = randomBytes(ID_BYTES).toString("hex");
    players = [];
    match;

    #services;
    #alarm;
    #isClosed = false;
    // Seats promised to those whose sockets have yet to ask for them: an alarm for each account.
    #reservations = new Map();

    // `random(n)` is a whole number below n.
    constructor({ tier, code, random }, services) {
        Object.assign(this, { tier, code, random });
        this.turnTime = services.settings.turnTime;
        this.#services = services;
        this.#alarm = new Alarm(services.settings.speed);
    }

    get state() {
        if (this.#isClosed) return "not found";
        if (!this.match) return "waiting";
        return this.match.isOver ? "finished" : "playing";
    }

    get isPrivate() {
        return this.tier.eType === "private";
    }

    get people() {
        return this.players.filter(({ account }) => account);
    }

    get admin() {
        return this.isPrivate ? this.players[0] : undefined;
    }

    get hasFreeSeat() {
        return !this.match && this.players.length + this.#reservations.size < this.tier.nMaxPlayer;
    }

    playerOf(account) {
        return this.players.find((player) => player.account === account && !player.isGone);
    }

    isReservedFor(account) {
        return this.#reservations.has(account);
    }

    tell(player, event, data) {
        if (player.account && !player.isGone) this.#services.sockets.send(player.account, event, data);
    }

    tellAll(event, data) {
        for (const player of this.players) this.tell(player, event, data);
    }

    close() {
        this.#isClosed = true;
        this.#dropReservations();
        this.#alarm.clear();
        this.match?.stop();
    }

    // --- Coming and going ---

    reserve(account) {
        const alarm = this.#reservations.get(account) ?? new Alarm(this.#services.settings.speed);
        alarm.set(Wait.reservation, () => this.leave(account));
        this.#reservations.set(account, alarm);
    }

    // The newcomer must be answered before he hears of himself.
    admit(account, answer) {
        this.#dropReservation(account);
        const player = this.#seat(account.profile, account);
        answer(roomView(this, false));
        this.#welcome(player, this.#services.settings.botWait);
    }

    readmit(player, answer) {
        this.match?.rejoin(player);
        answer(roomView(this, true));
        if (!this.match && player === this.admin) this.tell(player, "resAdmin", {});
    }

    // Answers what he left as: "waiting", "playing", "winner" or "notexist".
    leave(account) {
        const player = this.playerOf(account);
        if (player && this.match) return this.#leaveMatch(player);
        if (!player && !this.isReservedFor(account)) return "notexist";

        this.#dropReservation(account);
        if (player) this.#unseat(player);
        if (this.people.length + this.#reservations.size === 0) this.close();
        return "waiting";
    }

    #leaveMatch(player) {
        this.match.settleArrival();
        player.isGone = true;
        if (player.state === "winner") return "winner";
        if (this.match.isOver) return "notexist";
        this.match.forfeit(player);
        return "playing";
    }

    #dropReservation(account) {
        this.#reservations.get(account)?.clear();
        this.#reservations.delete(account);
    }

    #dropReservations() {
        for (const account of this.#reservations.keys()) this.#dropReservation(account);
    }

    // --- The waiting room ---

    #seat(profile, account) {
        const player = newPlayer(profile, account);
        this.#setPlayers([...this.players, player]);
        return player;
    }

    #unseat(player) {
        this.#setPlayers(this.players.filter((other) => other !== player));
        this.tellAll("resKickOut", { iUserId: player.id });
        this.#announceSeats(this.#services.settings.botWait);
    }

    // Two players face each other.
    #setPlayers(players) {
        this.players = players;
        for (const [index, player] of players.entries())
            player.seat = players.length === FEWEST_SEATS ? index * OPPOSITE_SEAT : index;
    }

    #welcome(player, botWait) {
        this.tellAll("resUserJoined", playerView(this, player));
        this.#announceSeats(botWait);
    }

    #announceSeats(botWait) {
        this.tellAll("resGameState", roomView(this, false));
        if (this.admin) this.tell(this.admin, "resAdmin", {});

        if (this.isPrivate) this.#watchForDesertion();
        else if (this.players.length < this.tier.nMaxPlayer) this.#alarm.set(botWait, () => this.#addBot());
        else this.#alarm.set(Wait.start, () => this.#startWhenPaid());
    }

    #watchForDesertion() {
        this.#alarm.set(Wait.deserted, () => {
            if (this.people.some(({ account }) => this.#services.sockets.of(account).length > 0))
                this.#watchForDesertion();
            else this.close();
        });
    }

    #addBot() {
        if (!this.hasFreeSeat) return this.#alarm.set(Wait.nextBot, () => this.#addBot());
        const isSeated = (bot) => this.players.some(({ id }) => id === bot._id);
        const bots = BOTS.filter((bot) => canPay(bot, this.tier.nFee) && !isSeated(bot));
        return this.#welcome(this.#seat(bots[this.random(bots.length)]), Wait.nextBot);
    }

    // --- The start ---

    requestStart(player) {
        if (this.match || player !== this.admin) throw new Refusal(Status.forbidden, "notAdmin");
        this.#eliminatePenniless();
        if (player !== this.admin) throw new Refusal(Status.forbidden, "tooFewCoins");
        if (this.players.length < FEWEST_SEATS) throw new Refusal(Status.forbidden, "tooFewPlayers");
        this.#start();
    }

    #startWhenPaid() {
        this.#eliminatePenniless();
        if (this.players.length === this.tier.nMaxPlayer) this.#start();
    }

    // Coins may have been spent since the seat was taken.
    #eliminatePenniless() {
        for (const player of this.people.filter(({ profile }) => !canPay(profile, this.tier.nFee))) {
            this.tell(player, "resEliminate", {
                oData: { message: textForAccount(player.account, "tooFewCoins") },
            });
            this.leave(player.account);
        }
    }

    #start() {
        this.#alarm.clear();
        this.#dropReservations();
        this.#services.bank.collectFees(this);
        this.match = new Match(this, this.#services);
        this.tellAll("resInitializeGame", { aWinningAmount: this.match.prizes });
    }
}
