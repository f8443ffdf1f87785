// The rewards for watching videos: one ladder a day.

const coins = (rewardValue) => ({ type: "COIN", rewardValue });
const diamonds = (rewardValue) => ({ type: "DIAMOND", rewardValue });
const BALANCES = { COIN: "nToken", DIAMOND: "nDiamond" };

// From the top down, as the client expects: with n videos left, the next one earns the nth.
export const VIDEO_REWARDS = [
    coins(1500),
    diamonds(10),
    coins(750),
    diamonds(5),
    coins(400),
    coins(250),
    diamonds(2),
    coins(100),
];

// A player's videos left and when they come back, which is at the server's midnight.
export function adPeriodOf({ oAdsReward }) {
    if (Date.now() < oAdsReward?.dEndTime) return oAdsReward;
    return { nRemainCount: VIDEO_REWARDS.length, dEndTime: new Date().setHours(24, 0, 0, 0) };
}

// Answers the reward, or nothing when no video was left.
export function payForVideo(accounts, { profile }) {
    const { nRemainCount, dEndTime } = adPeriodOf(profile);
    const reward = VIDEO_REWARDS[nRemainCount - 1];
    if (!reward) return undefined;

    const balance = BALANCES[reward.type];
    accounts.change(profile, {
        [balance]: profile[balance] + reward.rewardValue,
        oAdsReward: { nRemainCount: nRemainCount - 1, dEndTime },
    });
    return reward;
}
