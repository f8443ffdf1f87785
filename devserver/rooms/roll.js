// One roll being played: which moves it allows, and what each of them leaves to play.

import { HOME, NEST, squareOf } from "./board.js";

export const DIE_FACES = 6;

const ENTRY_VALUE = 5;
const ENTRY_STEPS = 1;
const CAPTURE_REWARD = 20;
const HOME_REWARD = 10;

const isReward = (value) => value > DIE_FACES;
const moveBy = (token, value) => ({ token, steps: value, value, takesBothDice: false });

export class Roll {
    // The dice that are played or lost.
    used = [];
    // What may be played now; empty once the roll is spent.
    moves = [];

    #board;
    #seat;
    // Where a double has just opened a wall. The token left behind is refused its first move.
    #openedAt;

    constructor(board, seat, dice) {
        this.#board = board;
        this.#seat = seat;
        // Still to play, a reward first.
        this.values = [...dice];
        this.#offerMoves();
    }

    // A roll of which nothing may be played.
    static lost(board, seat, dice) {
        return Object.assign(new Roll(board, seat, []), { used: [...dice] });
    }

    // Plays one of `moves`, and answers the captured token, if any.
    play({ token, steps, value, takesBothDice }) {
        const victim = this.#board.move(token, steps);
        if (takesBothDice) this.#spendAll();
        else this.#spend(value);

        if (victim) this.values.unshift(CAPTURE_REWARD);
        if (token.position === HOME) this.values.unshift(HOME_REWARD);
        this.#offerMoves();
        return victim;
    }

    // For a player who looks at the board afresh, knowing nothing of an opened wall. What was offered stays
    // allowed, since his move may be on its way.
    reconsider() {
        const offered = this.moves;
        this.#openedAt = undefined;
        this.#offerMoves();
        this.moves.push(...offered);
    }

    #offerMoves() {
        this.moves = this.#wallOpening() ?? this.#entry() ?? this.#ordinaryMoves();
        if (this.moves.length > 0) return;
        if (!isReward(this.values[0])) return this.#spendAll();
        this.values.shift();
        return this.#offerMoves();
    }

    #wallOpening() {
        const [die, other] = this.values;
        if (this.values.length !== 2 || die !== other) return undefined;

        const board = this.#board;
        const able = board
            .tokensOf(this.#seat)
            .filter((token) => board.isWall(squareOf(token)) && board.canWalk(token, die));
        const wallCount = new Set(able.map(({ position }) => position)).size;
        if (wallCount === 0 || (board.isSpanish && wallCount > 1)) return undefined;

        const token = board.isSpanish ? able.at(-1) : able[0];
        this.#openedAt = token.position;
        return [moveBy(token, die)];
    }

    #entry() {
        const { values } = this;
        const token = this.#board.tokensOf(this.#seat).find(({ position }) => position === NEST);
        if (!token || isReward(values[0]) || !this.#board.canEnter(this.#seat)) return undefined;

        const takesBothDice = values.length === 2 && values[0] + values[1] === ENTRY_VALUE;
        if (!takesBothDice && !values.includes(ENTRY_VALUE)) return undefined;
        return [{ token, steps: ENTRY_STEPS, value: ENTRY_VALUE, takesBothDice }];
    }

    #ordinaryMoves() {
        const values = isReward(this.values[0]) ? [this.values[0]] : [...new Set(this.values)];
        const moves = this.#board
            .tokensOf(this.#seat)
            .flatMap((token) => values.map((value) => moveBy(token, value)))
            .filter(({ token, steps }) => this.#board.canWalk(token, steps));

        const refused = moves.find(({ token }) => token.position === this.#openedAt);
        if (refused) this.#openedAt = undefined;
        return moves.filter((move) => move !== refused);
    }

    #spend(value) {
        this.values.splice(this.values.indexOf(value), 1);
        if (!isReward(value)) this.used.push(value);
    }

    #spendAll() {
        this.used.push(...this.values.splice(0));
    }
}

// What the server plays for a bot or an absent player: a capture, or else whatever gets furthest.
export function chooseMove(board, moves) {
    const worth = ({ token, steps }) => (board.victimOf(token, steps) ? HOME : 0) + token.position + steps;
    return moves.reduce((best, move) => (worth(move) > worth(best) ? move : best));
}
