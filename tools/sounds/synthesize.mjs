#!/usr/bin/env node
// Writes every sound effect to assets/sounds/. Run it after changing a recipe and commit the result.

import { mkdirSync, writeFileSync } from "node:fs";
import { SAMPLE_RATE, inRoom, master, masterLoop, mix, seededRandom } from "./dsp.mjs";
import { EMOJI_RECIPES } from "./emoji.mjs";
import { GIFT_RECIPES } from "./gifts.mjs";
import { RECIPES } from "./recipes.mjs";

const OUTPUT_FOLDER = new URL("../../assets/sounds/", import.meta.url);
const SEED = 6;
const BYTES_PER_SAMPLE = 2;
const FULL_SCALE = 32767;

function chunk(id, ...parts) {
    const body = Buffer.concat(parts);
    const size = Buffer.alloc(4);
    size.writeUInt32LE(body.length);
    return Buffer.concat([Buffer.from(id), size, body]);
}

function encodeWav(signal) {
    const format = Buffer.alloc(16);
    format.writeUInt16LE(1, 0); // PCM
    format.writeUInt16LE(1, 2); // mono
    format.writeUInt32LE(SAMPLE_RATE, 4);
    format.writeUInt32LE(SAMPLE_RATE * BYTES_PER_SAMPLE, 8);
    format.writeUInt16LE(BYTES_PER_SAMPLE, 12);
    format.writeUInt16LE(8 * BYTES_PER_SAMPLE, 14);

    const data = Buffer.alloc(signal.length * BYTES_PER_SAMPLE);
    signal.forEach((sample, i) => data.writeInt16LE(Math.round(sample * FULL_SCALE), i * BYTES_PER_SAMPLE));
    return chunk("RIFF", Buffer.from("WAVE"), chunk("fmt ", format), chunk("data", data));
}

const recipes = { ...RECIPES, ...EMOJI_RECIPES, ...GIFT_RECIPES };
for (const [name, { seconds, decibels, room, loop, layers }] of Object.entries(recipes)) {
    // Each effect starts from the seed, so editing one recipe leaves the other files as they are.
    const dry = mix(layers(seededRandom(SEED)));
    const signal = (loop ? masterLoop : master)(inRoom(dry, room), seconds, decibels);
    const file = new URL(`${name}.wav`, OUTPUT_FOLDER);
    mkdirSync(new URL(".", file), { recursive: true });
    writeFileSync(file, encodeWav(signal));
    console.log(`${name}.wav`);
}
