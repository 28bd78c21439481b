#include "batch/TimeLeft.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The texts of the time left, translated under one context.
struct TTimeLeftTexts {
    Q_DECLARE_TR_FUNCTIONS(TimeLeft)
};

}  // namespace

QString TimeLeftText(double seconds)
{
    if (seconds < 0)
        return {};
    if (seconds < 50)
        return TTimeLeftTexts::tr("Less than a minute left");
    const auto minutes = static_cast<int>(std::lround(seconds / 60));
    if (minutes <= 1)
        return TTimeLeftTexts::tr("About a minute left");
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
