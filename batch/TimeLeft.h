#pragma once
// The time left of a batch as the progress window and corvantis-cli say it:
// "About 3 minutes left" while two minutes or more are left, then a
// countdown to the second, "1:59 left" … "0:01 left".

#include <QString>

// Under two minutes the seconds count down, more is said in whole minutes and
// hours: "0:45 left", "About 3 minutes left", "About 2 hours and 10 minutes
// left"; empty for a negative value (not known yet).
QString TimeLeftText(double seconds);

// What the window shows between the batch's estimates, which come with
// every report and wander a little each time: a clock that runs down by a
// second each second from the last estimate it took, and takes a new one
// only when that is off by more than a little (KCountdownSlack of it, and at
// least KCountdownSlackSeconds). Times are seconds on any clock the caller
// chooses.
class TTimeLeftCountdown {
public:
    // The batch's estimate of the seconds left at `now`; negative: not known.
    void Estimate(double secondsLeft, double now);
    // The seconds left to show at `now`: the clock run down, never below one
    // second while the batch goes on; negative while nothing is known.
    double SecondsAt(double now) const;

private:
    double FSeconds = -1;  // as taken at FAt
    double FAt = 0;
};

inline constexpr double KCountdownSlack = 0.1;
inline constexpr double KCountdownSlackSeconds = 3;
