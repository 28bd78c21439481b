#pragma once
// What the tests read back of an MP3 file's ID3v2 tag.

#include <QString>

#include <map>

// The TXXX frames of the file's ID3v2 tag: each description with its value.
std::map<QString, QString> Mp3UserTextFrames(const QString& path);

// Of those, the REPLAYGAIN_* frames alone.
std::map<QString, QString> Mp3ReplayGainFrames(const QString& path);

// A gain as the frames write it, "-6.52 dB", as a number.
double GainOf(const QString& text);
