import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { once } from "node:events";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";

// What ./play does, with `cat` for the game.
const WINDOW =
    "set -euo pipefail; source tools/setup.sh; source tools/server.sh; join_server; echo $server_url; exec cat";
// Longer than it takes to notice that a window has closed.
const NOTICE_MS = 1500;

const answers = (url) =>
    fetch(`${url}/vendor/config`).then(
        () => true,
        () => false,
    );

test(
    "windows opened together share a server, which stops with the last",
    { timeout: 60_000 },
    async (context) => {
        const folder = mkdtempSync(join(tmpdir(), "tavolux-"));
        context.after(() => rmSync(folder, { recursive: true }));

        async function openWindow() {
            const env = { ...process.env, XDG_DATA_HOME: folder };
            const shell = spawn("bash", ["-c", WINDOW], {
                cwd: new URL("../..", import.meta.url),
                env,
                detached: true,
            });
            context.after(() => shell.kill());
            const [line] = await once(shell.stdout, "data");
            return { url: line.toString().trim(), killGroup: () => process.kill(-shell.pid, "SIGKILL") };
        }

        const together = await Promise.all([openWindow(), openWindow(), openWindow()]);
        const last = await openWindow();
        for (const window of together) {
            assert.equal(window.url, last.url);
            window.killGroup();
        }
        await sleep(NOTICE_MS);
        assert.ok(await answers(last.url));

        // This one opens while the server may be stopping.
        last.killGroup();
        const next = await openWindow();
        assert.ok(await answers(next.url));

        next.killGroup();
        while (await answers(next.url)) await sleep(50);
    },
);
