// The turns of a started room: the dice, the clock, automatic play, undos and the ranking.

import { Refusal, Status } from "../http.js";
import { Alarm } from "./alarm.js";
import { Board } from "./board.js";
import { DIE_FACES, Roll, chooseMove } from "./roll.js";
import { UNDOS_PER_MATCH, prizesFor } from "./tiers.js";
import { resultView } from "./views.js";

const PUNISHED_DOUBLE = 3;

// How long the players' screens take to show each thing, in milliseconds.
const Pause = {
    opening: 1500,
    reachForDice: 800,
    dice: 1300,
    step: 130,
    arrival: 450,
    flightToNest: 600,
    undoWindow: 2700,
    grace: 2000,
};

// What the match is waiting for. Between turns, only its own alarm moves it on.
const Phase = { roll: "roll", undo: "undo", move: "move", between: "between" };

const isPlaying = (player) => player.state === "playing";

export class Match {
    ranking = [];
    // Who has the turn, his doubles in a row, and the roll that he is playing.
    mover;
    doubles = 0;
    roll;
    // Rolls fixed by a test.
    presetRolls = [];

    #room;
    #services;
    #alarm;
    #phase;
    // Known to their roller alone while he may still undo them.
    #privateDice;
    #leavers = [];

    constructor(room, services) {
        const seats = room.players.map(({ seat }) => seat);
        this.#room = room;
        this.#services = services;
        this.#alarm = new Alarm(services.settings.speed);
        this.board = new Board(room.tier.eVariation, seats);
        this.prizes = prizesFor(room.tier.nFee, seats.length);
        this.#pause(Pause.opening, () => this.#giveTurn(room.players[0]));
    }

    get isOver() {
        return this.ranking.length === this.#room.players.length;
    }

    stop() {
        this.#phase = Phase.between;
        this.#alarm.clear();
    }

    // --- What a player asks ---

    // Answers the dice to show him.
    requestRoll(player, { withUndoOption, usedUndo, presetDice }) {
        if (this.#awaits(player, Phase.undo)) {
            if (usedUndo) this.#chargeUndo(player);
            return this.#announceRoll(usedUndo ? this.#throwDice(presetDice) : this.#privateDice);
        }
        if (!this.#awaits(player, Phase.roll) || (withUndoOption && usedUndo))
            throw refuse(player, "notYourRoll");

        const dice = this.#throwDice(presetDice);
        if (!withUndoOption) return this.#announceRoll(dice);
        this.#privateDice = dice;
        this.#expect(Phase.undo, Pause.undoWindow);
        return dice;
    }

    requestMove(player, { index, toMove, passTurn }) {
        const isAsked = ({ token, steps, takesBothDice }) =>
            token.id === index && steps === toMove && takesBothDice === passTurn;
        const move = this.#awaits(player, Phase.move) && this.roll.moves.find(isAsked);
        if (!move) throw refuse(player, "badMove");
        this.#play(move);
    }

    takeSeatBack(player) {
        if (!player.isAuto) return;
        player.isAuto = false;
        if (player !== this.mover || this.#phase === Phase.between) return;
        this.roll?.reconsider();
        this.#expect(this.#phase, 0);
    }

    rejoin(player) {
        if (this.#awaits(player, Phase.undo)) this.#announceRoll(this.#privateDice);
        else if (this.#awaits(player, Phase.move)) this.roll.reconsider();
    }

    // A last token that is still walking home has won all the same.
    settleArrival() {
        if (this.mover && isPlaying(this.mover) && !this.isOver && this.board.isAllHome(this.mover.seat))
            this.#endRoll();
    }

    forfeit(player) {
        player.state = "left";
        this.#leavers.unshift(player);
        this.board.removeSeat(player.seat);
        this.#room.tellAll("resKickOut", { iUserId: player.id });

        if (this.#isDecided()) this.#finish();
        else if (player === this.mover) this.#passTurn();
        else if (this.#phase === Phase.move) this.roll.reconsider();
    }

    // --- Waiting ---

    #awaits(player, phase) {
        return player === this.mover && !player.isAuto && this.#phase === phase;
    }

    #pause(delay, action) {
        this.#phase = Phase.between;
        this.#alarm.set(delay, action);
    }

    // The mover's time starts after `delay`, when the screens have caught up. He may act sooner.
    #expect(phase, delay) {
        this.#phase = phase;
        if (this.mover.isAuto) this.#alarm.set(delay, () => this.#playForMover());
        else this.#alarm.set(delay + this.#room.turnTime + Pause.grace, () => this.#timeOut());
    }

    #timeOut() {
        this.mover.isAuto = true;
        ++this.mover.timeouts;
        this.#room.tell(this.mover, "resAutoMode", { iUserId: this.mover.id });
        this.#playForMover();
    }

    #playForMover() {
        if (this.#phase === Phase.move) this.#play(chooseMove(this.board, this.roll.moves));
        else this.#announceRoll(this.#phase === Phase.undo ? this.#privateDice : this.#throwDice());
    }

    // --- A turn ---

    #giveTurn(player) {
        this.mover = player;
        this.roll = undefined;
        if (!isPlaying(player)) return this.#passTurn();
        this.#room.tellAll("resPlayerTurn", { iUserId: player.id, ttl: this.#room.turnTime });
        return this.#expect(Phase.roll, Pause.reachForDice);
    }

    #passTurn() {
        const { players } = this.#room;
        this.doubles = 0;
        this.#giveTurn(players[(players.indexOf(this.mover) + 1) % players.length]);
    }

    #throwDice(presetDice) {
        const die = () => this.#room.random(DIE_FACES) + 1;
        return presetDice ?? this.presetRolls.shift() ?? [die(), die()];
    }

    #chargeUndo(player) {
        if (player.undos >= UNDOS_PER_MATCH) throw refuse(player, "noUndosLeft");
        if (!this.#services.bank.chargeUndo(player)) throw refuse(player, "tooFewDiamonds");
    }

    #announceRoll(dice) {
        const { id, seat, isAuto } = this.mover;
        this.doubles = dice[0] === dice[1] ? this.doubles + 1 : 0;
        this.#room.tellAll("rollDice", { iUserId: id, aDices: dice, bIsAuto: isAuto });

        if (this.doubles === PUNISHED_DOUBLE) {
            this.roll = Roll.lost(this.board, seat, dice);
            this.#pause(Pause.dice, () => this.#punish());
        } else {
            this.roll = new Roll(this.board, seat, dice);
            this.#continueRoll(Pause.dice);
        }
        return dice;
    }

    #punish() {
        const token = this.board.punish(this.mover.seat);
        this.#room.tellAll("resPunishment", { iUserId: this.mover.id, index: token.id });
        this.#pause(Pause.flightToNest + Pause.arrival, () => this.#passTurn());
    }

    #play(move) {
        const victim = this.roll.play(move);
        const owner = victim && this.#room.players.find(({ seat }) => seat === victim.seat);
        this.#room.tellAll("resMoveToken", {
            iUserId: this.mover.id,
            tokenIndex: move.token.id,
            toMove: move.steps,
            removeElem: move.value,
            passTurn: move.takesBothDice,
            bIsAuto: this.mover.isAuto,
            bMoveToNest: Boolean(victim),
            moveToNest: victim && { iUserId: owner.id, diceIndex: victim.id },
        });
        this.#continueRoll(move.steps * Pause.step + Pause.arrival + (victim ? Pause.flightToNest : 0));
    }

    #continueRoll(delay) {
        if (this.roll.moves.length > 0) this.#expect(Phase.move, delay);
        else this.#pause(delay, () => this.#endRoll());
    }

    #endRoll() {
        if (this.board.isAllHome(this.mover.seat)) this.#declareWinner(this.mover);
        if (this.#isDecided()) this.#finish();
        else if (this.doubles > 0) this.#giveTurn(this.mover);
        else this.#passTurn();
    }

    // --- The end ---

    // Bots do not play on among themselves.
    #isDecided() {
        return this.#room.players.filter(isPlaying).length <= 1 || !this.#room.people.some(isPlaying);
    }

    #rank(player, prize) {
        this.ranking.push(player);
        Object.assign(player, { rank: this.ranking.length, prize });
        this.#services.bank.payPrize(this.#room, player);
    }

    #declareWinner(player) {
        player.state = "winner";
        this.#rank(player, this.prizes[this.ranking.length] ?? 0);
        this.#room.tellAll("resDeclareWinner", { iWinnerId: player.id, nTokenWon: String(player.prize) });
    }

    #finish() {
        this.stop();
        const progress = ({ seat }) => this.board.progressOf(seat);
        const stayers = this.#room.players.filter(isPlaying).sort((a, b) => progress(b) - progress(a));
        const prizes = this.prizes.slice(this.ranking.length);
        // Leavers win nothing: the prizes of their ranks go to the last player who stayed.
        for (const player of stayers) {
            const won = prizes.splice(0, player === stayers.at(-1) ? prizes.length : 1);
            this.#rank(player, sum(won));
        }
        for (const player of this.#leavers) this.#rank(player, 0);
        this.#room.tellAll("resDeclareResult", resultView(this.#room));
    }
}

const sum = (amounts) => amounts.reduce((total, amount) => total + amount, 0);

function refuse(player, textKey) {
    ++player.refusals;
    return new Refusal(Status.forbidden, textKey);
}
