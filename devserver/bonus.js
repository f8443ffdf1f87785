export const DAILY_BONUS = 500;

// In the server's own time zone.
const today = () => new Date().toDateString();

export const isBonusDue = (account) => account.lastBonusDay !== today();

export function payBonusIfDue(accounts, account) {
    if (!isBonusDue(account)) return;
    // Saved together with the coins.
    account.lastBonusDay = today();
    accounts.change(account.profile, { nToken: account.profile.nToken + DAILY_BONUS });
}
