#pragma once
// The command line of the lame encoder: the bitrate switch, the slower
// psychoacoustic model, the tag options, then "-" (the wave data arrive on
// standard input) and the MP3 file to write.

#include "tags/TagRecord.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>

enum TLameBitrateMode : std::uint8_t {
    lbmCBR,  // "-b": constant bitrate, the value in kbit/s
    lbmVBR,  // "-V": variable bitrate, the value a quality from 0 (best) to 9
};

struct TLameCommandLine {
    // What the encoder is started with: the program's name ("lame", or
    // "lame.exe" on Windows), the options, "-" and the destination. Tag values
    // stand as they are, one argument each. The caller puts the full name of
    // the program it found in place of the first entry.
    QStringList Arguments;
    // "NAME=value" entries to set in the encoder's environment. lame reads its
    // tag values in the character set of its locale, and our arguments are
    // UTF-8 whatever locale we run in.
    QStringList Environment;
};

// The complete command line. Tags null: no tag options and no
// "--ignore-tag-errors". Nothing is validated: the value goes in as it is.
TLameCommandLine BuildLameCommandLine(const QString& Destination, TLameBitrateMode Mode, std::int32_t Value,
                                      bool BestAlgorithms, const TTags* Tags);

// The genre as the MP3 file's tag will name it: lame writes a number of its
// list ("12", or "(12)" as the ID3v2 reader gives "12") as the genre's name
// ("Other"), and leaves out a number beyond its list (then ""). A name stays.
QString WrittenGenreName(const QString& Genre);

// Appends "--t<Letter>" and Value; nothing when Value is empty.
void AppendTagOption(TLameCommandLine& CommandLine, QChar Letter, const QString& Value);

// Appends "--tv" and "<FrameId>=<Value>"; nothing when Value is empty.
void AppendFrameOption(TLameCommandLine& CommandLine, const QString& FrameId, const QString& Value);
