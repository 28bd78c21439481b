#pragma once
// The play time of a source as a batch weighs it, and how the conversion of
// that source will measure its progress.

#include <QString>

struct TPlayTime {
    double Seconds = 0;  // 0: not known
    // How many units of the route's progress measure (TProgressProc's
    // Position and Size) make a second of play time: milliseconds on both
    // routes. 0 when not known.
    double UnitsPerSecond = 0;
};

// Read from the file's header on the route that will convert it (MIDI from
// its events), without decoding. Seconds 0 when the header tells no length
// or the file is not one that converts. Safe on any thread.
TPlayTime ProbePlayTime(const QString& source);
