import { setTimeout as sleep } from "node:timers/promises";

// Real time, in milliseconds. Only a failure uses up the patience, so it suits the slowest machine.
export const PATIENCE = 30_000;
const POLL_INTERVAL = 15;
const FEWEST_POLLS = 500;

// Counts the polls as well as the time, so that a machine that freezes for a while fails nothing.
export class Deadline {
    #end = performance.now() + PATIENCE;
    #polls = 0;

    hasPassed() {
        return ++this.#polls > FEWEST_POLLS && performance.now() > this.#end;
    }
}

export const pause = () => sleep(POLL_INTERVAL);

// Answers the first truthy answer of `probe`.
export async function until(what, probe) {
    const deadline = new Deadline();
    while (!deadline.hasPassed()) {
        const answer = await probe();
        if (answer) return answer;
        await pause();
    }
    throw new Error(`waited in vain for ${what}`);
}
