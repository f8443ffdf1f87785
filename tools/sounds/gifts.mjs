// The gifts' sounds, timed to their animations.

import { glide, noise, pitch, struck, swell, tone } from "./dsp.mjs";
import { bell, bubble, coin, knock, marimba, play, pluck, sprinkle, thump, whoosh } from "./recipes.mjs";

const slide = (from, to, seconds) =>
    tone(seconds, glide(pitch(from), pitch(to), seconds), swell(0.3 * seconds, 0.7 * seconds));

const bang = (random, from, to, ring) => noise(random, ring, glide(from, to, ring / 2), 0.8, struck(0.001, ring));

export const GIFT_RECIPES = {
    "gifts/rose": {
        seconds: 2.2, decibels: -20, room: 0.6,
        layers: (random) => [
            [0, 0.6, play(pluck, "F4 A4 C5 E5 A5 C6", 0.08, 1)],
            [0.7, 0.55, play(pluck, "C4 G4 D5 E5 G5", 0.06, 1.4)],
            [0.95, 0.2, sprinkle(random, bell, 6, 0.8)],
        ],
    },
    "gifts/cake": {
        seconds: 2.1, decibels: -19, room: 0.4,
        layers: (random) => [
            [0, 0.6, bubble(pitch("C4"), pitch("G4"), 0.3)],
            [0.5, 0.6, thump(pitch("G3"), 0.15)],
            [0.62, 0.6, bubble(pitch("E4"), pitch("E5"), 0.3)],
            [0.75, 1.2, bang(random, 2600, 900, 0.12)],
            [0.8, 0.6, play(marimba, "G5 E5 G5 A5", 0.135)],
            [1.34, 0.45, play(bell, "C6 E6", 0, 0.8)],
        ],
    },
    "gifts/coffee": {
        seconds: 2.1, decibels: -22, room: 0.3,
        layers: (random) => [
            [0, 0.5, play(coin, "E7 D7 E7 D7 E7", 0.1, 0.14)],
            [0.8, 0.4, whoosh(random, 900, 2800, 0.4, 0.2)],
            ...["C4", "E4", "D4", "G4", "A4"].map((note, i) => [0.85 + 0.11 * i, 0.5, bubble(pitch(note), 2 * pitch(note), 0.1)]),
            [1.75, 0.6, coin(pitch("C7"))],
        ],
    },
    "gifts/trophy": {
        seconds: 2, decibels: -18, room: 0.55,
        layers: (random) => [
            [0, 0.6, play(pluck, "G4 G4 G4", 0.13, 0.2)],
            [0.4, 0.5, play(pluck, "C4 G4 C5 E5", 0.012, 1.5)],
            [0.4, 0.4, play(bell, "G5 C6", 0.02, 1.5)],
            [0.55, 0.3, sprinkle(random, coin, 12, 0.9)],
        ],
    },
    "gifts/tomato": {
        seconds: 1.7, decibels: -19, room: 0.2,
        layers: (random) => [
            [0, 0.4, whoosh(random, 2400, 700, 0.2, 0.1)],
            [0.3, 0.8, thump(pitch("A2"), 0.2)],
            [0.3, 2.4, bang(random, 2200, 400, 0.35)],
            [0.6, 0.15, slide("G5", "G4", 0.6)],
            [1.25, 0.35, bubble(pitch("A4"), pitch("A5"), 0.12)],
        ],
    },
    "gifts/balloon": {
        seconds: 2.1, decibels: -19, room: 0.35,
        layers: (random) => [
            ...[["C5", "E5"], ["E5", "A5"], ["A5", "E6"]].flatMap(([from, to], i) => [
                [0.425 * i, 0.3, whoosh(random, pitch(from), 3 * pitch(to), 0.15, 0.15)],
                [0.425 * i, 0.14, slide(from, to, 0.3)],
            ]),
            [1.25, 2.4, bang(random, 3000, 800, 0.16)],
            [1.25, 0.6, thump(pitch("C4"), 0.12)],
            [1.35, 0.2, sprinkle(random, bell, 6, 0.4)],
        ],
    },
    "gifts/teddy": {
        seconds: 2.1, decibels: -21, room: 0.45,
        layers: () => [
            ...[0, 0.75].flatMap((squeeze) => [
                [squeeze, 0.5, slide("A5", "E6", 0.16)],
                [squeeze + 0.19, 0.4, slide("G6", "C6", 0.16)],
            ]),
            [1.2, 0.4, play(bell, "G5 E6 C6", 0.15, 0.7)],
        ],
    },
    "gifts/rocket": {
        seconds: 2.3, decibels: -20, room: 0.4,
        layers: (random) => [
            [0, 2.5, noise(random, 2, glide(140, 420, 1), 1, swell(0.7, 1.3))],
            [0.5, 0.4, whoosh(random, 500, 3000, 0.7, 0.8)],
            [0.55, 0.12, slide("C5", "C7", 0.9)],
            [1.2, 0.12, slide("G6", "G4", 0.9)],
        ],
    },
};
