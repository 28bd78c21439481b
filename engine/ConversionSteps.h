#pragma once
// The steps that the conversion routes share: what is wrong with a source
// before it is decoded, why a tool failed, lame's command line for the
// settings, and the finish of a written file (its tag completed, checked and
// named).

#include "audio/AudioSource.h"
#include "common/FileNames.h"
#include "engine/LameCommandLine.h"
#include "engine/ConversionTypes.h"
#include "engine/EncodingSettings.h"
#include "engine/ReplayGainTags.h"
#include "engine/TagCompletion.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>

class TPartFile;

// Why the source cannot be converted before anything is opened: it is
// missing, not a regular file (a folder, a pipe or a device, which could
// block a reader for ever), or cannot be read.
std::optional<TFailure> SourceProblem(const QString& source);

// The same, and for a CUE sheet given as a source of its own (one that gave
// no tracks): why it gives none, a sheet that cannot be read or an image it
// names that is missing.
std::optional<TFailure> SheetOrSourceProblem(const QString& source);

// Why a source that exists did not open for decoding.
TFailure OpenFailureReason(const QString& source, const TSourceOpenError& error);

// Why a source of this format cannot become an MP3 file: no channels, more
// than the downmix takes, or a sample rate that is no sound.
std::optional<TFailure> FormatProblem(std::uint32_t rate, std::uint32_t channels);

// Why a tool that wrote `part` failed: the output's own trouble in the file
// system's words (the folder is gone, read-only or full), else the tool's
// own last error line.
TFailure ToolFailureReason(const QString& tool, const QString& line, const TPartFile& part);

// The lame mode and value for the encoding settings; a stored mode outside
// the known ones encodes as automatic.
std::pair<TLameBitrateMode, std::int32_t> LameModeFor(TMP3EncodingMode mode, std::int32_t bitrate,
                                                      std::int32_t quality);

// What lame is started with: the program found, then the options of
// `commandLine` for reading a wave stream of unknown length, quietly.
QStringList EncoderArguments(const QString& lame, const TLameCommandLine& commandLine);

// The written file's tag is completed (an ID3v1 tag added when `addId3v1`),
// its ReplayGain frames set, the file checked, then it takes its final name:
// Destination, or the next free number of its plain name when that was taken
// meanwhile. False, with the reason in Report, when any of it fails.
bool FinishPartFile(TPartFile& part, const TOutputName& Destination, const TTagExtras& extras, bool addId3v1,
                    TConversionReport& Report, const TReplayGainTags& replayGain = {});

// The steps of FinishPartFile apart, for a file that waits unnamed between
// them (for the album values of its folder): its tag completed; then its
// ReplayGain frames set and the file checked; then its name.
bool CompletePartFile(TPartFile& part, const TTagExtras& extras, bool addId3v1, TConversionReport& Report);
bool CheckPartFile(TPartFile& part, const TReplayGainTags& replayGain, TConversionReport& Report);
bool NamePartFile(TPartFile& part, const TOutputName& Destination, TConversionReport& Report);

// The video route: ffmpeg converts `Source` whole, reading its progress from
// ffmpeg's own reports; then the tag is completed as on the lame route.
bool ConvertWithFFmpeg(const TEncodingSettings& settings, const QString& appPath, const QString& Source,
                       const TOutputName& Destination, const TProgressProc& ProgressProc, TConversionReport& Report);
