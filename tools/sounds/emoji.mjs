// The emoji's little voices, timed to their two seconds of animation.

import { glide, mix, noise, pitch, swell, tone } from "./dsp.mjs";
import { bell, bubble, knock, marimba, play, pluck, thump, whoosh } from "./recipes.mjs";

// A vowel is its two lowest resonances.
const AH = [850, 1400];
const OO = [380, 850];
const EH = [600, 2000];
const MM = [260, 500];
const RESONANCE_WIDTH = 170;
const HARMONICS = 14;
const VIBRATO_RATE = 7;

const resonance = (frequency, centre) => 1 / (1 + ((frequency - centre) / RESONANCE_WIDTH) ** 2);

/** The value at `share` of the way through a list of evenly spaced values. */
function along(values, share) {
    const place = share * (values.length - 1);
    const index = Math.floor(place);
    return values[index] + ((values[index + 1] ?? values[index]) - values[index]) * (place - index);
}

/** A cartoon syllable that slides through space-separated notes and through its vowels. */
function syllable(seconds, notes, vowels, vibrato = 0.01) {
    const tune = notes.split(" ").map(pitch);
    const formants = [0, 1].map((i) => vowels.map((vowel) => vowel[i]));
    const envelope = swell(0.2 * seconds, 0.8 * seconds);
    const frequencyAt = (t) => along(tune, t / seconds) * (1 + vibrato * Math.sin(2 * Math.PI * VIBRATO_RATE * t));
    const harmonic = (n) => {
        const gainAt = (t) =>
            formants.reduce((sum, centres) => sum + resonance(n * frequencyAt(t), along(centres, t / seconds)), 0);
        return tone(seconds, (t) => n * frequencyAt(t), (t) => envelope(t) * gainAt(t));
    };
    return mix(Array.from({ length: HARMONICS }, (_, i) => [0, 1 / (i + 1), harmonic(i + 1)]));
}

/** A low note that flutters, as in a growl or a snore. */
function rumble(seconds, notes, vowels, rate) {
    const voice = syllable(seconds, notes, vowels);
    return voice.map((sample, i) => sample * Math.sin((Math.PI * rate * seconds * i) / voice.length) ** 2);
}

const whistle = (from, to, seconds) =>
    tone(seconds, glide(pitch(from), pitch(to), seconds), swell(0.3 * seconds, 0.7 * seconds));

const breath = (random, seconds) => noise(random, seconds, () => 1500, 1.5, swell(seconds / 3, (2 * seconds) / 3));

const GIGGLE = ["C5 G4", "D5 A4", "C5 G4", "A4 F4", "G4 E4", "F4 D4", "G4 C5"];

export const EMOJI_RECIPES = {
    "emoji/laugh": {
        seconds: 1.4, decibels: -20, room: 0.25,
        layers: (random) =>
            GIGGLE.flatMap((notes, i) => [
                [0.16 * i, 0.25, breath(random, 0.06)],
                [0.16 * i + 0.025, 1 - 0.06 * i, syllable(0.14, notes, [AH])],
            ]),
    },
    // A kiss, a heartbeat and a harp.
    "emoji/love": {
        seconds: 1.6, decibels: -20, room: 0.5,
        layers: () => [
            [0, 0.7, syllable(0.3, "E4 G4", [MM, MM, OO])],
            [0.24, 0.7, bubble(pitch("C5"), pitch("G6"), 0.09)],
            [0.27, 0.9, syllable(0.3, "C5 A4", [OO, AH, AH])],
            [0.72, 0.5, play(thump, "C3 A2", 0.22, 0.25)],
            [0.55, 0.25, play(pluck, "F5 A5 C6 E6 G6", 0.08, 0.9)],
        ],
    },
    // A bass lick, an "oh yeah" and the glint of the glasses.
    "emoji/cool": {
        seconds: 1.7, decibels: -20, room: 0.3,
        layers: (random) => [
            [0, 0.45, play(pluck, "A2 C3 D3 E3", 0.12, 0.35)],
            [0.42, 0.8, syllable(0.22, "G3 A3", [OO])],
            [0.62, 1.3, syllable(0.55, "A3 C4 A3 E3", [MM, EH, AH, AH])],
            [0.75, 0.3, knock(random, 1900, 0.04)],
            [0.98, 0.2, play(bell, "E7 A7", 0.06, 0.8)],
        ],
    },
    "emoji/wow": {
        seconds: 1.3, decibels: -20, room: 0.4,
        layers: () => [
            [0, 0.25, whistle("C5", "C7", 0.32)],
            [0.25, 1, syllable(0.95, "E4 C5 D5 A4 E4", [OO, AH, AH, OO, OO])],
        ],
    },
    "emoji/cry": {
        seconds: 1.8, decibels: -21, room: 0.35,
        layers: () => [
            [0, 0.9, syllable(0.32, "C5 B4", [OO, AH, EH], 0.02)],
            [0.3, 0.9, syllable(0.32, "B4 A4", [OO, AH, EH], 0.02)],
            [0.6, 1, syllable(0.9, "A4 A4 G4 E4", [OO, AH, AH, OO], 0.05)],
            [1.4, 0.2, bubble(pitch("G5"), pitch("G6"), 0.1)],
            [1.54, 0.15, bubble(pitch("E5"), pitch("E6"), 0.1)],
        ],
    },
    // A growl, a kettle coming to the boil and a huff.
    "emoji/angry": {
        seconds: 1.7, decibels: -21, room: 0.2,
        layers: (random) => [
            [0, 2, rumble(0.85, "A2 D3 E3", [OO, EH, EH], 28)],
            [0.45, 0.35, whoosh(random, 1800, 3600, 0.15, 0.55)],
            [0.5, 0.13, whistle("E6", "A6", 0.7)],
            [1.25, 1, syllable(0.25, "G3 C3", [EH, MM])],
        ],
    },
    // "Hmm?", with a clock ticking.
    "emoji/think": {
        seconds: 1.7, decibels: -22, room: 0.3,
        layers: () => [
            [0, 1, syllable(0.75, "A3 G3 G3 D4", [MM])],
            [0.6, 0.35, play(marimba, "G5 D5 G5 D5", 0.18, 0.12)],
            [1.3, 0.4, bubble(pitch("C5"), pitch("A5"), 0.3)],
        ],
    },
    // A snore in and a whistle out.
    "emoji/sleepy": {
        seconds: 1.9, decibels: -22, room: 0.25,
        layers: (random) => [
            [0, 2, rumble(0.85, "F2 A2 C3", [OO, AH], 20)],
            [0, 0.12, breath(random, 0.8)],
            [0.9, 0.25, whistle("G6", "E6", 0.16)],
            [1.06, 0.22, whistle("F6", "D6", 0.16)],
            [1.22, 0.2, whistle("E6", "E5", 0.55)],
        ],
    },
};
