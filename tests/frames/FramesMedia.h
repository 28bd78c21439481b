#pragma once
// The MP3 files the frames tests read: ffmpeg's made once for the test run
// (see TestMedia.h), lame's encoded at test time from WAV tones made there,
// and copies completed with TagLib as the engine completes its files.

#include "frames/Mp3MainData.h"
#include "support/MediaSuite.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

extern const TMediaSet KFramesMedia;

using TFramesSuite = TMediaSuite<KFramesMedia>;

// One lame file: its options and the tone it encodes.
struct TLameRecipe {
    const char* Name;
    const char* Options;   // words between "lame --silent" and the file names
    const char* Tone;      // a WAV file of the media set
};

// The lame files the tests use, CBR and VBR, mono and stereo, MPEG-1, 2 and
// 2.5, with lame's own tags and without.
const std::vector<TLameRecipe>& LameRecipes();

// The ffmpeg files of the media set.
QStringList FfmpegMp3Names();

// The path of an MP3 file: a file of the media set, or a lame file (by its
// recipe's name) encoded into `folder` unless it is there. Empty when it
// cannot be made.
QString Mp3Path(TSuiteMedia& media, const QString& folder, const QString& name);

// Its bytes; empty when it cannot be made.
QByteArray Mp3Bytes(TSuiteMedia& media, const QString& folder, const QString& name);

// The bytes of a file; empty when it cannot be read.
QByteArray ReadFileBytes(const QString& path);

// The file completed with TagLib as the engine does: an ID3v2.3 tag with a
// title and the picture `cover` (PNG bytes), a copy of it as ID3v1, and,
// with `withApe`, an APEv2 tag too. Empty when TagLib fails.
QByteArray CompletedWithTagLib(const QString& folder, const QByteArray& mp3, const QByteArray& cover,
                               bool withApe);

// The audio frames ffprobe counts in a file (the header frame is not one).
std::int64_t FfprobeFrameCount(const QString& path);

// Words of a text, split at blanks.
QStringList Words(const char* text);

// A piece file made here: a header frame as lame writes one for MPEG-1
// layer III at 128 kbit/s, 44.1 kHz, joint stereo ("Info", flags 0x0F, the
// LAME extension with a delay of 576 samples and `padding`), then `frames`
// laid (they must lay).
std::string PieceFileOf(const std::vector<TMp3CutFrame>& frames, int padding = 0);
