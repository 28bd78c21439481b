#pragma once
// The time left of a batch as the progress window and corvantis-cli say it.

#include <QString>

// "About 3 minutes left", "About a minute left", "Less than a minute left",
// "About 2 hours 10 minutes left"; empty for a negative value (not known yet).
QString TimeLeftText(double seconds);
