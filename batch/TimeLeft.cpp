#include "batch/TimeLeft.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// The texts of the time left, translated under one context.
struct TTimeLeftTexts {
    Q_DECLARE_TR_FUNCTIONS(TimeLeft)
};

// Below this the seconds count down.
constexpr double KCountdownFrom = 120;

}  // namespace

QString TimeLeftText(double seconds)
{
    if (seconds < 0)
        return {};
    if (seconds < KCountdownFrom) {
        const auto whole = static_cast<int>(std::ceil(seconds));
        //: A countdown of the time left: minutes and seconds, "0:45".
        return TTimeLeftTexts::tr("%1:%2 left").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
    }
    const auto minutes = static_cast<int>(std::lround(seconds / 60));
    if (minutes < 60)
        return TTimeLeftTexts::tr("About %n minutes left", nullptr, minutes);
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    if (rest == 0)
        return hours == 1 ? TTimeLeftTexts::tr("About an hour left")
                          : TTimeLeftTexts::tr("About %n hours left", nullptr, hours);
    // One number of a text can choose its plural form (%n): the minutes',
    // which may be 1; the hours are 2 or more here.
    return hours == 1 ? TTimeLeftTexts::tr("About 1 hour and %n minutes left", nullptr, rest)
                      : TTimeLeftTexts::tr("About %1 hours and %n minutes left", nullptr, rest).arg(hours);
}

void TTimeLeftCountdown::Estimate(double secondsLeft, double now)
{
    if (secondsLeft < 0) {
        // Not known any more (a new start): what was counted down stays
        // until an estimate comes again.
        return;
    }
    const double running = SecondsAt(now);
    if (running >= 0 && std::abs(secondsLeft - running) <= std::max(KCountdownSlackSeconds, KCountdownSlack * running))
        return;
    FSeconds = secondsLeft;
    FAt = now;
}

double TTimeLeftCountdown::SecondsAt(double now) const
{
    if (FSeconds < 0)
        return -1;
    return std::max(1.0, FSeconds - std::max(0.0, now - FAt));
}
