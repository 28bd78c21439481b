#pragma once
// The conversion engine: turns one source file into one MP3 file with the
// encoding settings it holds. Video containers go to ffmpeg, everything else
// through the decoder and the LAME encoder. It keeps nothing between calls,
// so one engine may serve several conversions at once. As a TConverter it
// gives a batch the work of a source as units (see engine/EngineJob.h).

#include "common/FileNames.h"
#include "engine/ConversionTypes.h"
#include "engine/ConversionJob.h"
#include "engine/EncodingSettings.h"

#include <QString>

// Sources whose names match these masks are handed whole to ffmpeg.
inline const QString VideoFileMasks = QStringLiteral("*.avi;*.mpg;*.flv;*.mkv;*.rm;*.mov;*.3gp;*.webm");

// True when the source goes to ffmpeg rather than through the decoder.
bool IsVideoFile(const QString& fileName);

class TConversionEngine : public TConverter {
public:
    // appPath: the program's own folder, searched first for lame and ffmpeg.
    explicit TConversionEngine(QString appPath = QString());

    TEncodingSettings EncodingSettings() const;
    void SetEncodingSettings(const TEncodingSettings& settings);
    const QString& AppPath() const { return FAppPath; }

    // Converts Source into Destination (a name the caller has chosen; its
    // folder must exist). True when the whole source was converted; false
    // when anything failed or ProgressProc asked to cancel. Report, when
    // given, receives why it failed, or the file written: Destination, or
    // the next free number of its plain name when Destination was taken
    // meanwhile. The file is written under a hidden name of its own and
    // takes its final name only when whole; after a failure or a cancel
    // nothing of it is left.
    // With Pieces above 1 a long source (see SplitPieceCount) is encoded on
    // up to that many cores at once and joined into one stream. The progress
    // is in milliseconds of play time (ffmpeg's route: as ffmpeg reports it),
    // always on the calling thread.
    bool ConvertFile(const QString& Source, const TOutputName& Destination, const TProgressProc& ProgressProc,
                     TConversionReport* Report = nullptr, int Pieces = 1) const;

    // TConverter: a long source may be split when SplitLongFiles(), into
    // pieces of MinPieceSeconds() at least.
    TConverterTraits Traits() const override;
    std::unique_ptr<TConversionJob> Prepare(const TConversionSource& source, const TOutputName& destination,
                                            int units) const override;

    // The shortest piece a source is split into, in seconds of play time.
    void SetMinPieceSeconds(double seconds) { FMinPieceSeconds = seconds; }
    double MinPieceSeconds() const { return FMinPieceSeconds; }
    // "Use every core for long files": whether a batch may give a source
    // more than one core (ConvertFile's Pieces). On by default.
    void SetSplitLongFiles(bool split) { FSplitLongFiles = split; }
    bool SplitLongFiles() const { return FSplitLongFiles; }

private:
    TMP3EncodingMode FMode = memAuto;
    std::int32_t FBitrate = 320;
    std::int32_t FQuality = 0;
    bool FBestAlgorithms = true;
    TReplayGainMode FReplayGain = rgMeasure;
    QString FAppPath;
    double FMinPieceSeconds;
    bool FSplitLongFiles = true;
};
