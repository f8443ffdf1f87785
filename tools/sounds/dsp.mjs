// Signal building blocks. A signal is a Float64Array of mono samples; times are in seconds.

export const SAMPLE_RATE = 32000;

const TAU = 2 * Math.PI;
const NYQUIST_MARGIN = 0.45 * SAMPLE_RATE;
const SIXTY_DECIBELS = Math.log(1000);

const samples = (seconds) => Math.round(seconds * SAMPLE_RATE);
const fromDecibels = (decibels) => 10 ** (decibels / 20);
const smoothStep = (x) => (x >= 1 ? 1 : 0.5 - 0.5 * Math.cos(Math.PI * x));
const render = (seconds, sampleAt) =>
    Float64Array.from({ length: samples(seconds) }, (_, i) => sampleAt(i / SAMPLE_RATE));

/** A seeded source of numbers in [low, high), so that every run writes the same bytes. */
export function seededRandom(seed) {
    let state = seed;
    return (low = 0, high = 1) => {
        state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
        return low + (high - low) * (state / 2 ** 32);
    };
}

/** The frequency of a note name such as "G5". */
export function pitch(note) {
    const semitonesFromA = { C: -9, D: -7, E: -5, F: -4, G: -2, A: 0, B: 2 }[note[0]];
    return 440 * 2 ** (semitonesFromA / 12 + Number(note[1]) - 4);
}

/** An envelope that rises over `attack` and has fallen by 60 dB at `ring`. */
export const struck = (attack, ring) => (t) =>
    smoothStep(t / attack) * Math.exp((-SIXTY_DECIBELS * t) / ring);

/** An envelope that rises over `attack` and falls to nothing over `release`. */
export const swell = (attack, release) => (t) =>
    t < attack ? smoothStep(t / attack) : 1 - smoothStep((t - attack) / release);

/** A frequency that slides from one value to another, evenly in pitch, and stays there. */
export const glide = (from, to, seconds) => (t) => from * (to / from) ** Math.min(t / seconds, 1);

export function tone(seconds, frequencyAt, envelope) {
    let phase = 0;
    return render(seconds, (t) => {
        phase += (TAU * frequencyAt(t)) / SAMPLE_RATE;
        return Math.sin(phase) * envelope(t);
    });
}

/** Noise through a state-variable band-pass filter, which stays stable while its centre moves. */
export function noise(random, seconds, centreAt, resonance, envelope) {
    let bandState = 0;
    let lowState = 0;
    return render(seconds, (t) => {
        const g = Math.tan((Math.PI * centreAt(t)) / SAMPLE_RATE);
        const band = (bandState + g * (random(-1, 1) - lowState)) / (1 + g * (g + 1 / resonance));
        bandState = 2 * band - bandState;
        lowState += 2 * g * band;
        return band * envelope(t);
    });
}

/** A struck body: each mode is [frequency ratio, gain, share of the ring time]. */
export function modal(frequency, ring, attack, modes) {
    const audible = modes.filter(([ratio]) => ratio * frequency < NYQUIST_MARGIN);
    return mix(
        audible.map(([ratio, gain, share]) => [
            0,
            gain,
            tone(ring, () => ratio * frequency, struck(attack, ring * share)),
        ]),
    );
}

/** Sums layers, each [start time, gain, signal]. */
export function mix(layers) {
    const ends = layers.map(([start, , signal]) => samples(start) + signal.length);
    const sum = new Float64Array(Math.max(...ends));
    for (const [start, gain, signal] of layers) {
        const offset = samples(start);
        signal.forEach((sample, i) => (sum[offset + i] += gain * sample));
    }
    return sum;
}

function lowPass(signal, cutoff) {
    const rate = 1 - Math.exp((-TAU * cutoff) / SAMPLE_RATE);
    let state = 0;
    return signal.map((sample) => (state += rate * (sample - state)));
}

function highPass(signal, cutoff) {
    const low = lowPass(signal, cutoff);
    return signal.map((sample, i) => sample - low[i]);
}

const ROOM_DECAY = 0.55;
const ROOM_BRIGHTNESS = 3500;
const ROOM_ECHOES = [0.0233, 0.0271, 0.0307, 0.0347, 0.0389, 0.0431];
const ROOM_DIFFUSERS = [0.0051, 0.0033, 0.0017];
const ROOM_DIFFUSION = 0.6;

function comb(signal, delay) {
    const lag = samples(delay);
    const feedback = Math.exp((-SIXTY_DECIBELS * delay) / ROOM_DECAY);
    const out = new Float64Array(signal.length);
    for (let i = lag; i < out.length; i++) out[i] = signal[i - lag] + feedback * out[i - lag];
    return out;
}

function allPass(signal, delay) {
    const lag = samples(delay);
    const out = signal.map((sample) => -ROOM_DIFFUSION * sample);
    for (let i = lag; i < out.length; i++) out[i] += signal[i - lag] + ROOM_DIFFUSION * out[i - lag];
    return out;
}

/** Adds the reverberation of a small soft room: parallel echoes, then diffusion. */
export function inRoom(signal, wetness) {
    const send = new Float64Array(signal.length + samples(ROOM_DECAY));
    send.set(lowPass(signal, ROOM_BRIGHTNESS));
    const echoes = mix(ROOM_ECHOES.map((delay) => [0, 1 / ROOM_ECHOES.length, comb(send, delay)]));
    return mix([
        [0, 1, signal],
        [0, wetness, ROOM_DIFFUSERS.reduce(allPass, echoes)],
    ]);
}

const LOUDNESS_WINDOW = 0.1;
const RUMBLE_CUTOFF = 50;
const FADE_IN = 0.0005;
const FADE_OUT_SHARE = 0.25;
// Effects overlap in play, so each leaves headroom for the others.
const PEAK_CEILING = fromDecibels(-4);

/** The RMS of the loudest tenth of a second, which follows the ear better than the peak does. */
function loudness(signal) {
    const window = samples(LOUDNESS_WINDOW);
    let energy = 0;
    let highest = 0;
    signal.forEach((sample, i) => {
        energy += sample ** 2 - (i >= window ? signal[i - window] ** 2 : 0);
        highest = Math.max(highest, energy);
    });
    return Math.sqrt(highest / window);
}

/** Sets the loudness, as far as the ceiling allows. */
function level(signal, decibels) {
    const peak = signal.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);
    const gain = Math.min(fromDecibels(decibels) / loudness(signal), PEAK_CEILING / peak);
    return signal.map((sample) => sample * gain);
}

/** Cuts to length, fades both ends to zero and sets the loudness. */
export function master(signal, seconds, decibels) {
    const clean = highPass(signal, RUMBLE_CUTOFF);
    const faded = render(
        seconds,
        (t) =>
            (clean[samples(t)] ?? 0) *
            smoothStep(t / FADE_IN) *
            smoothStep((seconds - t) / (seconds * FADE_OUT_SHARE)),
    );
    return level(faded, decibels);
}

/** Like `master`, but what rings past the end goes on at the start, so that it repeats without a seam. */
export function masterLoop(signal, seconds, decibels) {
    const loop = new Float64Array(samples(seconds));
    highPass(signal, RUMBLE_CUTOFF).forEach((sample, i) => (loop[i % loop.length] += sample));
    return level(loop, decibels);
}
