#!/usr/bin/env node
// Plays online matches by taps, with several headless games against the development server, and checks that
// they agree. The seed decides the rooms, the dice and the faults; the timing is the machine's.

import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";
import { describe, planMatch } from "./plan.js";
import { Table } from "./table.js";

const USAGE = `usage: main.js [--matches N] [--seed N] [--speed N] [--jobs N] [--driver FILE] [--no-faults] [--endgame]`;
const OPTIONS = {
    matches: { type: "string", default: "28" },
    seed: { type: "string", default: "1" },
    speed: { type: "string", default: "50" },
    // Each job is a server and four games.
    jobs: { type: "string", default: "4" },
    driver: {
        type: "string",
        default: fileURLToPath(new URL("../../build/tavolux-driver", import.meta.url)),
    },
    "no-faults": { type: "boolean" },
    // Starts every match near its end.
    endgame: { type: "boolean" },
};
const NUMBERS = ["matches", "seed", "speed", "jobs"];

function readOptions() {
    const { values } = parseArgs({ options: OPTIONS });
    const options = { ...values, faults: !values["no-faults"] };
    for (const name of NUMBERS) {
        if (!/^[1-9]\d*$/.test(values[name]))
            throw new Error(`--${name} needs a whole number above 0\n${USAGE}`);
        options[name] = Number(values[name]);
    }
    return options;
}

class Tally {
    failures = 0;
    #counts = {};

    add(plan, { faults, ...figures }) {
        const column = plan.withFaults ? "with faults" : "without";
        const ones = ["matches", describe(plan), ...faults.map((name) => `fault: ${name}`)].map((row) => [
            row,
            1,
        ]);
        for (const [row, count] of [...ones, ...Object.entries(figures)]) {
            (this.#counts[row] ??= { without: 0, "with faults": 0 })[column] += count;
        }
    }

    print() {
        console.table(Object.fromEntries(Object.entries(this.#counts).sort()));
        console.log(`${this.failures} failed, in ${Math.round(process.uptime())} s`);
    }
}

// Takes plans until there are none left.
async function work(plans, options, tally) {
    let table = new Table(options);
    for (const plan of plans) {
        const title = `match ${plan.number} (${describe(plan)}${plan.withFaults ? ", faults" : ""})`;
        try {
            tally.add(plan, await table.play(plan));
            console.log(`${title}: ok`);
        } catch (error) {
            ++tally.failures;
            console.error(`${title}: FAILED: ${error.stack}\n${await table.evidence()}`);
            await table.abandon();
            table = new Table(options);
        }
    }
    await table.close();
}

try {
    const options = readOptions();
    const plans = Array.from({ length: options.matches }, (_, number) => planMatch(number, options)).values();
    const tally = new Tally();
    await Promise.all(Array.from({ length: options.jobs }, () => work(plans, options, tally)));
    tally.print();
    process.exit(tally.failures === 0 ? 0 : 1);
} catch (error) {
    console.error(`soak: ${error.message}`);
    process.exit(1);
}
