import { readdirSync } from "node:fs";

export const avatarPath = (file) => `/static/avatars/${file}`;

// Paths, not addresses: the server's port may differ from one run to the next.
export const AVATARS = readdirSync(new URL("static/avatars", import.meta.url))
    .sort()
    .map(avatarPath);
