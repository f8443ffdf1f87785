import { setTimeout as sleep } from "node:timers/promises";

// Real time, in milliseconds. Only a failure uses up the patience, so it suits the slowest machine.
export const PATIENCE = 30_000;
const POLL_INTERVAL = 15;

export const pause = () => sleep(POLL_INTERVAL);

// Answers the first truthy answer of `probe`.
export async function until(what, probe) {
    const deadline = performance.now() + PATIENCE;
    while (performance.now() < deadline) {
        const answer = await probe();
        if (answer) return answer;
        await pause();
    }
    throw new Error(`waited in vain for ${what}`);
}
