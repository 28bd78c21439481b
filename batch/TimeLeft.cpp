#include "batch/TimeLeft.h"

#include <QCoreApplication>

#include <cmath>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("TimeLeft", text);
}

}  // namespace

QString TimeLeftText(double seconds)
{
    if (seconds < 0)
        return {};
    if (seconds < 50)
        return Tr("Less than a minute left");
    const auto minutes = static_cast<int>(std::lround(seconds / 60));
    if (minutes <= 1)
        return Tr("About a minute left");
    if (minutes < 60)
        return Tr("About %1 minutes left").arg(minutes);
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    if (rest == 0)
        return hours == 1 ? Tr("About an hour left") : Tr("About %1 hours left").arg(hours);
    return hours == 1 ? Tr("About 1 hour and %1 minutes left").arg(rest)
                      : Tr("About %1 hours and %2 minutes left").arg(hours).arg(rest);
}
