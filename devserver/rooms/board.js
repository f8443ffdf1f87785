// Where the tokens stand. Written apart from the game's own rules, so that each checks the other.

export const NEST = -1;
export const START = 0;
export const HOME = 71;
export const TOKEN_IDS = [0, 1, 2, 3];

const TRACK_LENGTH = 68;
const ARM_LENGTH = 17;
const COLUMN_START = 64;
const COLUMN_LENGTH = 8;
const SAFE_IN_ARM = [0, 7, 12];
const WALL_SIZE = 2;

// A position counts from its seat's start; a square is the same for everybody.
export function squareOf({ seat, position }) {
    if (position === NEST) return NEST;
    if (position < COLUMN_START) return (ARM_LENGTH * seat + position) % TRACK_LENGTH;
    return TRACK_LENGTH + COLUMN_LENGTH * seat + position - COLUMN_START;
}

const isOnTrack = (square) => square !== NEST && square < TRACK_LENGTH;
const isSafe = (square) => isOnTrack(square) && SAFE_IN_ARM.includes(square % ARM_LENGTH);
const isStartSquare = (square) => isOnTrack(square) && square % ARM_LENGTH === 0;

export class Board {
    constructor(variant, seats) {
        this.isSpanish = variant === "spanish";
        // A latecomer made a wall on another seat's start square, and is the one captured there.
        this.tokens = seats.flatMap((seat) =>
            TOKEN_IDS.map((id) => ({ seat, id, position: NEST, isLatecomer: false })),
        );
    }

    // --- Questions ---

    tokensOf(seat) {
        return this.tokens.filter((token) => token.seat === seat);
    }

    get walls() {
        const squares = new Set(this.tokens.map(squareOf));
        return [...squares].filter((square) => this.isWall(square)).sort((a, b) => a - b);
    }

    isWall(square) {
        return isOnTrack(square) && this.#tokensOn(square).length >= WALL_SIZE;
    }

    isAllHome(seat) {
        return this.tokensOf(seat).filter(({ position }) => position === HOME).length === TOKEN_IDS.length;
    }

    progressOf(seat) {
        return this.tokensOf(seat).reduce((sum, { position }) => sum + position, 0);
    }

    canEnter(seat) {
        const square = squareOf({ seat, position: START });
        if (!this.isWall(square)) return true;
        return this.isSpanish && this.#rivalsOn(square, seat).length > 0;
    }

    canWalk({ seat, position }, steps) {
        const target = position + steps;
        if (position === NEST || target > HOME) return false;
        for (let next = position + 1; next <= target; ++next) {
            if (this.isWall(squareOf({ seat, position: next }))) return false;
        }
        const square = squareOf({ seat, position: target });
        return this.isSpanish || !isSafe(square) || this.#rivalsOn(square, seat).length === 0;
    }

    // The token that this move would capture, if any.
    victimOf({ seat, position }, steps) {
        const target = position + steps;
        const square = squareOf({ seat, position: target });
        const rivals = this.#rivalsOn(square, seat);
        if (!this.isSpanish || !isSafe(square)) return rivals[0];
        if (target !== START || !this.isWall(square)) return undefined;
        return rivals.find((rival) => rival.isLatecomer) ?? rivals[0];
    }

    #tokensOn(square) {
        return this.tokens.filter((token) => squareOf(token) === square);
    }

    #rivalsOn(square, seat) {
        return this.#tokensOn(square).filter((token) => token.seat !== seat);
    }

    // --- Changes ---

    // Answers the captured token, if any.
    move(token, steps) {
        const victim = this.victimOf(token, steps);
        if (victim) this.#relocate(victim, NEST);
        this.#relocate(token, token.position + steps);
        const square = squareOf(token);
        token.isLatecomer =
            this.isSpanish && token.position !== START && isStartSquare(square) && this.isWall(square);
        return victim;
    }

    // Sends the most advanced token that is not home back to its nest, and answers it.
    punish(seat) {
        const [leader] = this.tokensOf(seat)
            .filter(({ position }) => position !== HOME)
            .sort((a, b) => b.position - a.position);
        this.#relocate(leader, NEST);
        return leader;
    }

    arrange(seat, positions) {
        for (const token of this.tokensOf(seat)) this.#relocate(token, positions[token.id]);
    }

    removeSeat(seat) {
        this.tokens = this.tokens.filter((token) => token.seat !== seat);
    }

    #relocate(token, position) {
        for (const other of this.#tokensOn(squareOf(token))) other.isLatecomer = false;
        token.position = position;
    }
}
