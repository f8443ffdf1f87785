// The game's instruments and effects. Every tune is in C major, so overlapping effects agree.

import { glide, mix, modal, noise, pitch, struck, swell, tone } from "./dsp.mjs";

// Instruments. Modes are [frequency ratio, gain, share of the ring time].

export const marimba = (frequency, ring = 0.6) =>
    modal(frequency, ring, 0.002, [[1, 1, 1], [4, 0.3, 0.3], [9.9, 0.07, 0.1]]);

// The slightly sharp twin of the fundamental beats against it and makes the shimmer.
export const bell = (frequency, ring = 1.2) =>
    modal(frequency, ring, 0.0015, [[1, 1, 1], [1.003, 0.3, 0.9], [2, 0.25, 0.6], [3, 0.1, 0.4], [5.4, 0.05, 0.15]]);

export const pluck = (frequency, ring = 0.7) =>
    modal(frequency, ring, 0.003, [1, 2, 3, 4, 5, 6, 7].map((n) => [n, n ** -1.3, n ** -0.7]));

export const coin = (frequency, ring = 0.35) =>
    modal(frequency, ring, 0.0006, [[1, 1, 1], [1.008, 0.4, 0.8], [1.73, 0.4, 0.5], [2.33, 0.25, 0.35], [3.91, 0.08, 0.2]]);

export const knock = (random, frequency, ring) =>
    mix([
        [0, 1, modal(frequency, ring, 0.0006, [[1, 1, 1], [1.58, 0.6, 0.7], [2.41, 0.4, 0.5], [3.7, 0.15, 0.3]])],
        [0, 1.2, noise(random, 0.02, () => 2 * frequency, 1.2, struck(0.0004, 0.02))],
    ]);

export const thump = (frequency, ring) => tone(ring, glide(1.8 * frequency, frequency, 0.04), struck(0.002, ring));

export const bubble = (from, to, ring) => tone(ring, glide(from, to, ring / 3), struck(0.004, ring));

export const whoosh = (random, from, to, attack, release) =>
    noise(random, attack + release, glide(from, to, attack + release), 3, swell(attack, release));

// Phrases.

/** Plays space-separated notes one after another; a gap of 0 makes a chord. */
export const play = (voice, notes, gap, ring) =>
    mix(notes.split(" ").map((note, i) => [i * gap, 1, voice(pitch(note), ring)]));

const HIGH_NOTES = ["G6", "A6", "C7", "D7", "E7", "G7"].map(pitch);

/** High notes sprinkled over a stretch of time, dying away. */
export const sprinkle = (random, voice, count, seconds) =>
    mix(
        Array.from({ length: count }, (_, i) => [
            (seconds * (i + random(0, 0.7))) / count,
            random(0.6, 1) * (1 - (0.7 * i) / count),
            voice(HIGH_NOTES[Math.floor(random(0, HIGH_NOTES.length))], 0.35),
        ]),
    );

/** One die on a wooden board: each bounce is sooner and softer, and lands on another edge. */
function bounces(random, frequency, firstGap) {
    const layers = [];
    for (let time = 0, gap = firstGap, force = 1; gap > 0.018; gap *= 0.74, force *= 0.8) {
        layers.push([time, force, knock(random, frequency * random(0.85, 1.2), 0.05)]);
        layers.push([time, 0.6 * force ** 2, knock(random, random(290, 340), 0.1)]);
        time += gap * random(0.85, 1.15);
    }
    return mix(layers);
}

/**
 * Effects by file name: length in seconds, loudness in dBFS, amount of room, and layers of
 * [start time, gain, signal]. The more often an effect is heard, the quieter and drier it is.
 * One with `loop` set is made to repeat.
 */
export const RECIPES = {
    "dice-throw": {
        seconds: 0.7, decibels: -21, room: 0.25,
        layers: (random) => [
            [0, 1, bounces(random, 1250, 0.135)],
            [0.045, 0.8, bounces(random, 1600, 0.15)],
        ],
    },
    // Ends before the next step begins.
    "token-step": {
        seconds: 0.11, decibels: -25, room: 0.1,
        layers: (random) => [
            [0, 1, marimba(pitch("G5"), 0.11)],
            [0, 0.5, knock(random, pitch("G4"), 0.06)],
        ],
    },
    "token-capture": {
        seconds: 0.75, decibels: -17, room: 0.35,
        layers: (random) => [
            [0, 0.8, knock(random, 720, 0.12)],
            [0, 0.8, thump(pitch("C3"), 0.3)],
            [0.05, 0.35, tone(0.4, glide(pitch("E6"), pitch("A3"), 0.4), swell(0.03, 0.37))],
            [0.3, 0.4, play(pluck, "E4 A3", 0.11, 0.45)],
        ],
    },
    "token-to-nest": {
        seconds: 0.6, decibels: -21, room: 0.3,
        layers: (random) => [
            [0, 0.5, whoosh(random, 2200, 500, 0.06, 0.22)],
            [0, 0.6, play(marimba, "A5 G5 E5 D5 C5", 0.055, 0.25)],
            [0.29, 0.9, knock(random, pitch("C4"), 0.2)],
        ],
    },
    click: {
        seconds: 0.07, decibels: -27, room: 0.05,
        layers: (random) => [
            [0, 1, knock(random, pitch("E6"), 0.03)],
            [0, 0.8, thump(pitch("C5"), 0.06)],
        ],
    },
    "token-home": {
        seconds: 1.2, decibels: -17, room: 0.5,
        layers: (random) => [
            [0, 0.8, play(marimba, "C5 E5 G5", 0.075)],
            [0.225, 0.6, play(bell, "C6 E6", 0)],
            [0.3, 0.22, sprinkle(random, bell, 8, 0.5)],
        ],
    },
    rocket: {
        seconds: 1.7, decibels: -20, room: 0.6,
        layers: (random) => [
            [0, 0.35, whoosh(random, 400, 3200, 0.35, 0.3)],
            [0.03, 0.1, tone(0.58, glide(pitch("G5"), pitch("C7"), 0.58), swell(0.3, 0.28))],
            [0.62, 0.8, thump(pitch("G2"), 0.5)],
            [0.62, 2, noise(random, 0.8, glide(1400, 250, 0.4), 0.8, struck(0.003, 0.8))],
            [0.75, 0.16, sprinkle(random, (frequency) => knock(random, frequency, 0.02), 26, 0.7)],
        ],
    },
    "bonus-claim": {
        seconds: 1.3, decibels: -18, room: 0.55,
        layers: () => [
            [0, 0.6, play(pluck, "G4 A4 C5 D5 E5 G5 A5", 0.045)],
            [0.34, 0.55, play(bell, "D6 G6", 0.02)],
        ],
    },
    "bonus-collect": {
        seconds: 1.1, decibels: -18, room: 0.4,
        layers: (random) => [
            [0, 0.7, knock(random, 520, 0.1)],
            [0, 0.45, play(marimba, "C5 G5", 0)],
            [0.09, 0.6, play(bell, "E6 C7", 0.07, 0.9)],
            [0.15, 0.4, sprinkle(random, coin, 9, 0.5)],
        ],
    },
    notification: {
        seconds: 0.95, decibels: -20, room: 0.45,
        layers: () => [[0, 1, play(bell, "E6 A5", 0.16)]],
    },
    popup: {
        seconds: 0.2, decibels: -23, room: 0.2,
        layers: () => [
            [0, 1, bubble(pitch("C4"), pitch("G5"), 0.12)],
            [0.05, 0.6, bubble(pitch("G4"), pitch("C6"), 0.12)],
        ],
    },
    gift: {
        seconds: 1.05, decibels: -20, room: 0.55,
        layers: (random) => [
            [0, 0.35, whoosh(random, 900, 4000, 0.12, 0.1)],
            [0.14, 0.9, bubble(pitch("E4"), pitch("E5"), 0.15)],
            [0.2, 0.45, play(bell, "A5 E6 D6 A6", 0.08, 0.8)],
        ],
    },
    turn: {
        seconds: 0.5, decibels: -23, room: 0.35,
        layers: () => [[0, 1, play(marimba, "G4 D5", 0.1, 0.5)]],
    },
    // The reels tick over a vamp of C, A minor, F and G that never comes to rest.
    waiting: {
        seconds: 4.8, decibels: -17, room: 0.3, loop: true,
        layers: (random) => [
            [0, 0.7, play(pluck, "C3 G3 A2 E3 F2 C3 G2 D3", 0.6)],
            [0, 0.5, play(marimba, "E5 G4 C5 G5 E5 A4 C5 A5 F5 A4 C5 A5 G5 B4 D5 F5", 0.3, 0.4)],
            ...Array.from({ length: 32 }, (_, i) => [i * 0.15, i % 2 ? 0.16 : 0.08, knock(random, 1900, 0.03)]),
        ],
    },
    "player-join": {
        seconds: 0.6, decibels: -20, room: 0.35,
        layers: () => [
            [0, 0.7, bubble(pitch("G3"), pitch("G4"), 0.14)],
            [0.06, 0.7, pluck(pitch("C5"), 0.3)],
            [0.15, 0.6, play(pluck, "E5 A5", 0.012, 0.6)],
        ],
    },
    "coins-fly": {
        seconds: 1.3, decibels: -21, room: 0.35,
        layers: (random) => [
            [0, 0.35, whoosh(random, 600, 2600, 0.3, 0.6)],
            [0, 0.7, sprinkle(random, coin, 22, 1)],
        ],
    },
    "single-coin": {
        seconds: 0.4, decibels: -24, room: 0.25,
        layers: () => [
            [0, 0.5, coin(pitch("G6"), 0.08)],
            [0.035, 1, coin(pitch("E7"), 0.45)],
        ],
    },
    // A fanfare over C, F, G and back to C.
    win: {
        seconds: 2.6, decibels: -15, room: 0.55,
        layers: (random) => [
            [0, 0.8, play(marimba, "G4 C5 E5 G5", 0.11)],
            [0, 0.4, play(pluck, "C3 G3 E4", 0.012)],
            [0.55, 0.8, play(marimba, "A5 F5 A5", 0.11)],
            [0.55, 0.4, play(pluck, "F3 C4 A4", 0.012)],
            [0.88, 0.8, play(marimba, "B5 G5 B5", 0.11)],
            [0.88, 0.4, play(pluck, "G3 D4 B4", 0.012)],
            [1.21, 0.55, play(bell, "C6 E6 G6", 0.025, 2)],
            [1.21, 0.45, play(pluck, "C3 G3 E4 C5", 0.015, 2)],
            [1.35, 0.2, sprinkle(random, bell, 12, 0.8)],
        ],
    },
};
