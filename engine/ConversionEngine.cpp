#include "engine/ConversionEngine.h"

#include "common/FileSystem.h"
#include "common/VeltraneCommon.h"
#include "audio/AudioLibEncoder.h"
#include "audio/AudioLibrary.h"
#include "common/ChildProcess.h"
#include "engine/AudrelDownmix.h"
#include "engine/AudrelLAME.h"
#include "engine/WaveHeader.h"
#include "engine/WrittenMp3Check.h"
#include "engine/FailureReasons.h"
#include "engine/FFmpeg.h"
#include "engine/PartFile.h"
#include "engine/SourceFaults.h"
#include "engine/SplitEncode.h"
#include "engine/TagCompletion.h"
#include "engine/ToolLocator.h"
#include "tags/AudrelTags.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

bool IsVideoFile(const QString& fileName)
{
    return MatchesMaskList(fileName, VideoFileMasks);
}

TConversionEngine::TConversionEngine(QString appPath)
    : FAppPath(std::move(appPath)), FMinPieceSeconds(KMinSplitPieceSeconds)
{
}

TEncodingSettings TConversionEngine::EncodingSettings() const
{
    return {FMode, FBitrate, FQuality, FBestAlgorithms};
}

void TConversionEngine::SetEncodingSettings(const TEncodingSettings& settings)
{
    FMode = settings.Mode;
    FBitrate = settings.Bitrate;
    FQuality = settings.Quality;
    FBestAlgorithms = settings.BestAlgorithms;
}

bool TConversionEngine::ConvertFile(const QString& Source, const TOutputName& Destination,
                                    const TProgressProc& ProgressProc, TConversionReport* Report, int Pieces) const
{
    TConversionReport report;
    const bool converted = IsVideoFile(Source) ? ConvertWithFFmpeg(Source, Destination, ProgressProc, report)
                                               : ConvertWithBass(Source, Destination, ProgressProc, report, Pieces);
    if (converted)
        report = {QString(), false, report.WrittenFile};
    if (Report)
        *Report = std::move(report);
    return converted;
}

namespace {

// The lame mode and value for the encoding settings; a stored mode outside
// the known ones encodes as automatic.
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

// What the encoder is started with: the program found, then the options.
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

// Why the source cannot be converted before anything is opened: it is
// missing, not a regular file (a folder, a pipe or a device, which could
// block a reader for ever), or cannot be read.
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

// Why a decoding stream could not be made on a source that exists.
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

// Why a tool that wrote `part` failed: the output's own trouble in the file
// system's words (the folder is gone, read-only or full), else the tool's
// own last error line.
TFailure ToolFailureReason(const QString& tool, const QString& line, const TPartFile& part)
{
    if (const auto problem = part.WriteProblem())
        return *problem;
    if (const int error = OutputErrorIn(line))
        return FailureReason::OutputFolderNotWritable(error);
    return FailureReason::ToolFailed(tool, line);
}

// The most channels that the downmix takes; more cannot reach the encoder.
constexpr DWORD KMaxSourceChannels = 8;
// Why a decoded stream of this format cannot become an MP3 file.
std::optional<TFailure> FormatProblem(const BASS_CHANNELINFO& info)
{
    if (info.chans == 0)
        return FailureReason::NoSound();
    if (info.chans > KMaxSourceChannels)
        return FailureReason::TooManyChannels(int(info.chans));
    return RateProblem(info.freq);
}

// The whole file's tag is completed, then the file takes its final name:
// Destination, or the next free number of its plain name when that was taken meanwhile.
bool FinishPartFile(TPartFile& part, const TOutputName& Destination, const TTagExtras& extras, bool addId3v1,
                    TConversionReport& Report)
{
    if (!part.Reopen()) {
        SetFailure(Report, part.WriteProblem().value_or(FailureReason::OutputIncomplete()));
        return false;
    }
    auto problem = CompleteMp3Tag(part.Fd(), extras, addId3v1);
    if (!problem)
        problem = CheckWrittenMp3(part.Fd());
    if (problem) {
        SetFailure(Report, part.WriteProblem().value_or(*problem));
        return false;
    }
    TFailure failure;
    if (const auto written = part.Commit(Destination, failure)) {
        Report.WrittenFile = *written;
        return true;
    }
    SetFailure(Report, failure);
    return false;
}

}  // namespace

bool TConversionEngine::ConvertWithBass(const QString& Source, const TOutputName& Destination,
                                        const TProgressProc& ProgressProc, TConversionReport& Report,
                                        int Pieces) const
{
    if (const auto problem = SourceProblem(Source)) {
        SetFailure(Report, *problem);
        return false;
    }
    const QString lame = FindTool(FAppPath, QStringLiteral("lame"));
    if (lame.isEmpty()) {
        SetFailure(Report, FailureReason::ToolMissing(QStringLiteral("lame")));
        return false;
    }

    TPartFile part;  // declared first: it goes after the encoder has let go of it
    TPipelineStreams streams;
    streams.Source = BASS_StreamCreateFile(false, Source, 0, 0, BASS_STREAM_DECODE | BASS_ASYNCFILE | BASS_UNICODE);
    if (!streams.Source) {
        SetFailure(Report, OpenFailureReason(Source, LastOpenError()));
        return false;
    }
    streams.EncodingChannel = streams.Source;
    BASS_CHANNELINFO info;
    BASS_ChannelGetInfo(streams.Source, &info);
    if (const auto problem = FormatProblem(info)) {
        SetFailure(Report, *problem);
        return false;
    }

    // Values edited by hand outside what lame takes fall back to the defaults.
    const TEncodingSettings forTools = SettingsForTools(EncodingSettings());
    const auto [mode, value] = LameModeFor(forTools.Mode, forTools.Bitrate, forTools.Quality);
    TTags tags;
    const bool hasTags = ReadTags(streams.Source, tags);
    TTagExtras extras;
    WithStreamSource(streams.Source, [&](TAudioSource& opened) { extras = CollectTagExtras(opened, tags, Source); });
    if (const auto problem = part.Create(Destination.Name())) {
        SetFailure(Report, *problem);
        return false;
    }
    const TLameCommandLine commandLine =
        BuildLameCommandLine(ChildOutputPath(), mode, value, FBestAlgorithms, hasTags ? &tags : nullptr);
    const QStringList arguments = EncoderArguments(lame, commandLine);

    // A long source on several cores: the pieces carry no tags, the tag
    // completion writes them once for the joined file.
    const std::int64_t bytesPerSample = std::int64_t(info.chans) * std::int64_t(sizeof(std::int16_t));
    const std::int64_t samples = std::int64_t(BASS_ChannelGetLength(streams.Source, BASS_POS_BYTE)) / bytesPerSample;
    if (const int pieces = SplitPieceCount(samples, info.freq, Pieces, FMinPieceSeconds); pieces > 1) {
        const TLameCommandLine untagged =
            BuildLameCommandLine(ChildOutputPath(), mode, value, FBestAlgorithms, nullptr);
        const TSplitOutcome split = EncodeInPieces(
            {Source, Destination.Name(), EncoderArguments(lame, untagged), untagged.Environment, mode == lbmVBR, pieces,
             samples, bytesPerSample, double(info.freq)},
            part.Fd(), ProgressProc);
        if (split.Result == TSplitResult::Joined)
            return FinishPartFile(part, Destination, WithEncoderFields(extras, hasTags ? &tags : nullptr), true,
                                  Report);
        if (split.Result != TSplitResult::NoJoin) {
            SetFailure(Report, split.Result == TSplitResult::Cancelled
                                   ? split.Failure
                                   : part.WriteProblem().value_or(split.Failure));
            return false;
        }
        // No join to trust: the source goes whole through one lame.
    }

    CreateDownmixStream(streams.Source, streams.EncodingChannel, streams.Downmix);

    const HENCODE encoder =
        BASS_Encode_Start(streams.EncodingChannel, arguments,
                          BASS_ENCODE_RF64 | BASS_ENCODE_WFEXT | BASS_ENCODE_AUTOFREE | BASS_UNICODE, nullptr,
                          nullptr, commandLine.Environment, part.Fd());
    const std::shared_ptr<AudioLib::TEncoder> feed = EncoderOf(encoder);
    if (!feed) {
        SetFailure(Report, FailureReason::ToolFailed(QStringLiteral("lame"), QString()));
        return false;
    }

    bool cancel = false;
    const auto report = [&] {
        const auto position = std::int64_t(BASS_ChannelGetPosition(streams.Source, BASS_POS_BYTE));
        const auto length = std::int64_t(BASS_ChannelGetLength(streams.Source, BASS_POS_BYTE));
        ProgressProc(position, length, cancel);
    };
    // An encoder that takes no input, or does not end, for a while still lets
    // the caller cancel. Once a cancel has been asked for, nobody is asked again.
    if (ProgressProc)
        feed->SetWaitProc([&] {
            if (cancel)
                return true;
            report();
            return !cancel;
        });

    std::array<char, 20000> block;
    bool encoderStopped = false;
    while (!cancel && BASS_ChannelIsActive(streams.EncodingChannel) != BASS_ACTIVE_STOPPED) {
        BASS_ChannelGetData(streams.EncodingChannel, block.data(), DWORD(block.size()));
        if (cancel)
            break;  // asked while the encoder kept us waiting
        if (BASS_Encode_IsActive(encoder) == BASS_ACTIVE_STOPPED) {
            encoderStopped = true;
            break;
        }
        if (ProgressProc)
            report();
    }
    const bool ranOut = !encoderStopped && BASS_ChannelIsActive(streams.EncodingChannel) == BASS_ACTIVE_STOPPED;
    // A source that stopped on a fault, before the length it states, or
    // without giving a sample makes no MP3 file.
    const std::optional<TFailure> sourceProblem = SourceEndProblem(streams.Source, info.freq);
    if (sourceProblem || (cancel && !ranOut)) {
        // The file will not be kept: lame need not finish it.
        feed->Stop();
        feed->SetWaitProc({});
        SetFailure(Report, sourceProblem.value_or(FailureReason::Cancelled()));
        return false;
    }
    // The file is only whole once lame has written its last frames and ended well.
    const bool finished = feed->Finish();
    feed->SetWaitProc({});  // `report` goes out of scope before the encoder
    if (cancel && !finished)
        SetFailure(Report, FailureReason::Cancelled());
    else if (!finished || encoderStopped)
        SetFailure(Report, ToolFailureReason(QStringLiteral("lame"), feed->ErrorLine(), part));
    else
        return FinishPartFile(part, Destination, extras, false, Report);
    return false;
}

bool TConversionEngine::ConvertWithFFmpeg(const QString& Source, const TOutputName& Destination,
                                          const TProgressProc& ProgressProc, TConversionReport& Report) const
{
    if (const auto problem = SourceProblem(Source)) {
        SetFailure(Report, *problem);
        return false;
    }
    const QString exePath = FindTool(FAppPath, QStringLiteral("ffmpeg"));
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
    // route, with an ID3v1 tag as lame writes one.
    if (RunFFmpeg(exePath, Source, ChildOutputPath(), FFmpegOptions(FMode, FBitrate, FQuality), output, watched,
                  part.Fd()))
        return FinishPartFile(part, Destination, ReadTagExtras(Source), true, Report);
    if (cancelled)
        SetFailure(Report, FailureReason::Cancelled());
    else
        SetFailure(Report, ToolFailureReason(QStringLiteral("ffmpeg"), FFmpegErrorLine(output), part));
    return false;
}
