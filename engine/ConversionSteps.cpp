#include "engine/ConversionSteps.h"

#include "tags/CueSheet.h"

#include "common/ChildProcess.h"
#include "common/FileSystem.h"
#include "engine/FFmpeg.h"
#include "engine/FailureReasons.h"
#include "engine/PartFile.h"
#include "engine/ToolLocator.h"
#include "engine/WaveHeader.h"
#include "engine/WrittenMp3Check.h"
#include "tags/CueSheet.h"

#include <QFile>

#include <array>
#include <cerrno>
#include <sys/stat.h>

namespace {

// The sample rates that are sound: below 1 kHz nobody hears anything but
// clicks, above 768 kHz no recorder writes.
constexpr std::int64_t KLowestRate = 1000;
constexpr std::int64_t KHighestRate = 768000;

std::optional<TFailure> RateProblem(std::int64_t rate)
{
    if (rate < KLowestRate || rate > KHighestRate)
        return FailureReason::NotAudibleRate(rate);
    return std::nullopt;
}

// Why a wave file that did not open is no sound: its header claims a sample
// rate that is none.
std::optional<TFailure> RateProblem(const QString& source)
{
    QFile file;
    if (!OpenForReading(file, source))
        return std::nullopt;
    const std::optional<std::uint32_t> rate = WaveSampleRate(file.read(4096));
    return rate ? RateProblem(*rate) : std::nullopt;
}

// Why a video cannot give an MP3 file before ffmpeg runs: it holds no sound.
// Other sources that do not open are left to ffmpeg, which may know better.
std::optional<TFailure> SoundProblem(const QString& source)
{
    TSourceOpenError error;
    if (TAudioSource::Open(source, {}, error))
        return std::nullopt;
    return error.Kind == TOpenFailure::NoSound ? std::optional<TFailure>(FailureReason::NoSound()) : std::nullopt;
}

// The errno behind a tool's last line when it says that its output could
// not be written, 0 when it says something else. ffmpeg names the system's
// error (always in English); lame only says that writing failed, which,
// once the folder takes writes again, was a disk full for a moment (another
// conversion's file that freed its space).
int OutputErrorIn(const QString& line)
{
    static const std::array<std::pair<int, const char*>, 5> errors{{{ENOSPC, "No space left on device"},
                                                                    {EDQUOT, "Disk quota exceeded"},
                                                                    {EFBIG, "File too large"},
                                                                    {EROFS, "Read-only file system"},
                                                                    {EIO, "Input/output error"}}};
    for (const auto& [error, text] : errors)
        if (line.contains(QLatin1String(text)))
            return error;
    return line.startsWith(QLatin1String("Error writing")) ? ENOSPC : 0;
}

// The most channels that the downmix takes; more cannot reach the encoder.
constexpr std::uint32_t KMaxSourceChannels = 8;

}  // namespace

std::optional<TFailure> SourceProblem(const QString& source)
{
    struct stat status {};
    if (const int error = StatName(source, status))
        return error == ENOENT || error == ENOTDIR ? FailureReason::SourceMissing()
                                                   : FailureReason::SourceUnreadable(qt_error_string(error));
    if (!S_ISREG(status.st_mode))
        return FailureReason::NotARegularFile();
    QFile file;
    QString error;
    if (!OpenForReading(file, source, &error))
        return FailureReason::SourceUnreadable(error);
    return std::nullopt;
}

std::optional<TFailure> SheetOrSourceProblem(const QString& source)
{
    if (const auto problem = SourceProblem(source))
        return problem;
    if (!IsCueSheetName(source))
        return std::nullopt;
    QString why;
    const std::optional<TCueSheet> sheet = ReadCueSheetFile(source, &why);
    if (!sheet)
        return FailureReason::CueSheetUnreadable(why);
    for (const TCueTrack& track : sheet->Tracks)
        if (FindCueImage(source, track.File).isEmpty())
            return FailureReason::CueImageMissing(track.File);
    return FailureReason::NotAudio();
}

TFailure OpenFailureReason(const QString& source, const TSourceOpenError& error)
{
    switch (error.Kind) {
    case TOpenFailure::Unreadable:
        return NameExists(source) ? FailureReason::SourceUnreadable(error.Text) : FailureReason::SourceMissing();
    case TOpenFailure::NotAFile:
        return FailureReason::NotARegularFile();
    case TOpenFailure::CannotDecode:
        return FailureReason::CannotDecode(error.Text);
    case TOpenFailure::NoSound:
        return FailureReason::NoSound();
    case TOpenFailure::None:
    case TOpenFailure::NotAudio:
    case TOpenFailure::OutOfMemory:
        break;
    }
    return RateProblem(source).value_or(FailureReason::NotAudio());
}

std::optional<TFailure> FormatProblem(std::uint32_t rate, std::uint32_t channels)
{
    if (channels == 0)
        return FailureReason::NoSound();
    if (channels > KMaxSourceChannels)
        return FailureReason::TooManyChannels(int(channels));
    return RateProblem(rate);
}

TFailure ToolFailureReason(const QString& tool, const QString& line, const TPartFile& part)
{
    if (const auto problem = part.WriteProblem())
        return *problem;
    if (const int error = OutputErrorIn(line))
        return FailureReason::OutputFolderNotWritable(error);
    return FailureReason::ToolFailed(tool, line);
}

std::pair<TLameBitrateMode, std::int32_t> LameModeFor(TMP3EncodingMode mode, std::int32_t bitrate, std::int32_t quality)
{
    switch (mode) {
    case memCBR:
        return {lbmCBR, bitrate};
    case memVBR:
        return {lbmVBR, quality};
    case memAuto:
    default:
        return {lbmCBR, 320};
    }
}

// The wave header in front of the samples cannot know their length (its size
// fields read 0xFFFFFFFF), so lame is told to read its input to the end
// without believing them; else it writes a play length of 4294967295 ms
// (seven weeks) into the MP3's tag.
QStringList EncoderArguments(const QString& lame, const TLameCommandLine& commandLine)
{
    QStringList arguments = commandLine.Arguments;
    arguments.first() = lame;
    arguments.insert(1, QStringLiteral("--ignorelength"));
    // No progress display: what lame prints then is its error, if any.
    arguments.insert(2, QStringLiteral("--silent"));
    return arguments;
}

bool CompletePartFile(TPartFile& part, const TTagExtras& extras, bool addId3v1, TConversionReport& Report)
{
    if (!part.Reopen()) {
        SetFailure(Report, part.WriteProblem().value_or(FailureReason::OutputIncomplete()));
        return false;
    }
    if (const auto problem = CompleteMp3Tag(part.Fd(), extras, addId3v1)) {
        SetFailure(Report, part.WriteProblem().value_or(*problem));
        return false;
    }
    return true;
}

bool CheckPartFile(TPartFile& part, const TReplayGainTags& replayGain, TConversionReport& Report)
{
    // Taken up anew: a FUSE file system may not read back through the
    // descriptor what the tag completion wrote through it.
    if (!part.Reopen()) {
        SetFailure(Report, part.WriteProblem().value_or(FailureReason::OutputIncomplete()));
        return false;
    }
    auto problem = WriteReplayGain(part.Fd(), replayGain);
    if (!problem)
        problem = CheckWrittenMp3(part.Fd());
    if (problem) {
        SetFailure(Report, part.WriteProblem().value_or(*problem));
        return false;
    }
    return true;
}

bool NamePartFile(TPartFile& part, const TOutputName& Destination, TConversionReport& Report)
{
    TFailure failure;
    if (const auto written = part.Commit(Destination, failure)) {
        Report.WrittenFile = *written;
        return true;
    }
    SetFailure(Report, failure);
    return false;
}

bool FinishPartFile(TPartFile& part, const TOutputName& Destination, const TTagExtras& extras, bool addId3v1,
                    TConversionReport& Report, const TReplayGainTags& replayGain)
{
    return CompletePartFile(part, extras, addId3v1, Report) && CheckPartFile(part, replayGain, Report) &&
           NamePartFile(part, Destination, Report);
}

bool ConvertWithFFmpeg(const TEncodingSettings& settings, const QString& appPath, const QString& Source,
                       const TOutputName& Destination, const TProgressProc& ProgressProc, TConversionReport& Report)
{
    if (const auto problem = SourceProblem(Source)) {
        SetFailure(Report, *problem);
        return false;
    }
    const QString exePath = FindTool(appPath, QStringLiteral("ffmpeg"));
    if (exePath.isEmpty()) {
        SetFailure(Report, FailureReason::ToolMissing(QStringLiteral("ffmpeg")));
        return false;
    }
    if (const auto problem = SoundProblem(Source)) {
        SetFailure(Report, *problem);
        return false;
    }
    TPartFile part;
    if (const auto problem = part.Create(Destination.Name())) {
        SetFailure(Report, *problem);
        return false;
    }
    bool cancelled = false;
    TProgressProc watched;
    if (ProgressProc)
        watched = [&](std::int64_t position, std::int64_t size, bool& cancel) {
            ProgressProc(position, size, cancel);
            cancelled = cancel;
        };
    QString output;
    // ffmpeg carries the container's tags; the rest is added as on the lame
    // route, with an ID3v1 tag as lame writes one. No sample passes through
    // us on this route: nothing is measured, and the source's ReplayGain
    // values stay unless none are wanted.
    const TReplayGainTags replayGain{settings.ReplayGain == rgNone ? rgNone : rgKeep, std::nullopt, std::nullopt};
    if (RunFFmpeg(exePath, Source, ChildOutputPath(), FFmpegOptions(settings.Mode, settings.Bitrate, settings.Quality), output, watched,
                  part.Fd()))
        return FinishPartFile(part, Destination, ReadTagExtras(Source), true, Report, replayGain);
    if (cancelled)
        SetFailure(Report, FailureReason::Cancelled());
    else
        SetFailure(Report, ToolFailureReason(QStringLiteral("ffmpeg"), FFmpegErrorLine(output), part));
    return false;
}
