// The back ends of the game's stand-ins for vendor services.

import { Router } from "express";
import { nameField, originOf, textFor } from "../http.js";

const PLATFORMS = ["android", "ios"];

// It names no version, so that every build of the game counts as the latest.
function remoteConfig(request) {
    const config = { isunder_maintenance: false };
    for (const platform of PLATFORMS) {
        config[`${platform}_api_live_url`] = `${originOf(request)}/api/`;
        config[`${platform}_api_test_url`] = `${originOf(request)}/api/`;
        config[`${platform}_note`] = textFor(request, "updateNote");
        config[`${platform}_isforce_update`] = false;
    }
    return config;
}

// Tests see no consent form and no ad until they ask for them.
export function adInventory(test) {
    return {
        consentRequired: !test,
        interstitial: !test,
        rewarded: !test,
        failToOpen: false,
    };
}

export function vendorRoutes({ ads, google, configOverrides }) {
    const routes = Router();

    routes.get("/config", (request, response) =>
        response.json({ ...remoteConfig(request), ...configOverrides }),
    );

    routes.get("/ads", (request, response) => response.json(ads));

    routes.post("/google/token", (request, response) => {
        response.json({ idToken: google.issueToken(nameField(request, "name")) });
    });

    return routes;
}
