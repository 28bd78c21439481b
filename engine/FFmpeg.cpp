#include "engine/FFmpeg.h"

#include "common/ChildProcess.h"
#include "engine/EncodingSettings.h"
#include "engine/ToolLocator.h"

#include <QByteArrayView>
#include <QDir>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <functional>
#include <cerrno>
#include <limits>
#include <optional>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

QStringList FFmpegOptions(TMP3EncodingMode Mode, std::int32_t Bitrate, std::int32_t Quality)
{
    const TEncodingSettings checked = SettingsForTools({Mode, Bitrate, Quality});
    switch (Mode) {
    case memCBR:
        return {QStringLiteral("-vn"), QStringLiteral("-ab"), QString::number(checked.Bitrate) + u'k'};
    case memVBR:
        return {QStringLiteral("-vn"), QStringLiteral("-aq"), QString::number(checked.Quality)};
    case memAuto:
    default:
        return {QStringLiteral("-vn"), QStringLiteral("-ab"), QStringLiteral("320k")};
    }
}

namespace {

// ffmpeg reads "name:" at the start of a relative name as a protocol
// ("concat:", "http:"…). "file:" makes it a plain file whatever it is called.
QString AsFileUrl(const QString& name)
{
    return QDir::isRelativePath(name) ? QStringLiteral("file:") + name : name;
}

}  // namespace

QStringList FFmpegArguments(const QString& Source, const QString& Destination, const QStringList& Options)
{
    QStringList arguments{QStringLiteral("-nostats"), QStringLiteral("-progress"), QStringLiteral("pipe:1"),
                          QStringLiteral("-y"),       QStringLiteral("-i"),        AsFileUrl(Source)};
    arguments += Options;
    arguments += {QStringLiteral("-f"), QStringLiteral("mp3"), AsFileUrl(Destination)};
    return arguments;
}

QString FFmpegCommandLine(const QString& Source, const QString& Destination, const QStringList& Options)
{
    return ExecutableFileName(QStringLiteral("ffmpeg")) + QStringLiteral(" -y -i \"") + Source +
           QStringLiteral("\" ") + Options.join(u' ') + QStringLiteral(" -f mp3 \"") + Destination + u'"';
}

namespace {

// How long ffmpeg may say nothing before the progress is reported again,
// so that a cancel is seen.
constexpr int kQuietMilliseconds = 200;

// Waits at most `milliseconds` for `fd` to have something to read (or to
// reach its end); false when the time ran out. A negative `fd` only waits.
bool WaitReadable(int fd, int milliseconds)
{
    pollfd entry{fd, POLLIN, 0};
    for (;;) {
        const int ready = ::poll(&entry, 1, milliseconds);
        if (ready >= 0 || errno != EINTR)
            return ready != 0;  // on an error, the read that follows tells
    }
}

// One of ffmpeg's streams that we read: its descriptor (-1 once it has
// ended) and what its text goes to.
struct TFollowed {
    int Fd;
    std::function<void(QStringView)> Take;
    QStringDecoder Decoder{QStringDecoder::System};  // keeps a character cut between two reads whole
};

// Reads what is there on `stream`; false when it has ended (or failed).
bool ReadSome(TFollowed& stream)
{
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(stream.Fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        const QString text = stream.Decoder.decode(QByteArrayView(buffer, count));
        stream.Take(text);
        return true;
    }
}

// Reads ffmpeg's standard output and standard error to their ends, both at
// once. `report` passes the progress on and tells whether to cancel; false
// when it did.
template <typename TReport>
bool FollowOutput(std::array<TFollowed, 2>& streams, const TReport& report)
{
    for (;;) {
        std::array<pollfd, 2> entries{};
        for (std::size_t i = 0; i < streams.size(); ++i)
            entries[i] = {streams[i].Fd, POLLIN, 0};  // poll passes over a negative descriptor
        if (entries[0].fd < 0 && entries[1].fd < 0)
            return true;
        const int ready = ::poll(entries.data(), entries.size(), kQuietMilliseconds);
        if (ready < 0 && errno == EINTR)
            continue;
        // (After another error of poll, which passes, nothing is read: a read
        // could wait for ever.)
        for (std::size_t i = 0; ready > 0 && i < streams.size(); ++i)
            if (entries[i].fd >= 0 && entries[i].revents != 0 && !ReadSome(streams[i]))
                streams[i].Fd = -1;
        if (report())
            return false;
    }
}

// A descriptor that becomes readable when the process ends; -1 where the
// kernel has none. (Called through syscall: the C library's declaration is
// not usable from C++ in every version.)
UniqueFd ProcessFd(long pid)
{
    return UniqueFd(static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0)));
}

// Waits for the child's end, reporting while it takes long; false when
// cancelled. Without a process descriptor (an old kernel) it looks again
// after each pause.
template <typename TReport>
bool WaitForEnd(TChildProcess& child, const TReport& report)
{
    const UniqueFd process = ProcessFd(child.Pid());
    while (!child.HasEnded())
        if (!WaitReadable(process.Get(), kQuietMilliseconds) && report())
            return false;
    return true;
}

}  // namespace

bool RunFFmpeg(const QString& ExePath, const QString& Source, const QString& Destination,
               const QStringList& Options, QString& Output, const TProgressProc& ProgressProc, int outputFd)
{
    TChildStdio stdio;
    stdio.Out = TStdio::Pipe;
    stdio.Err = TStdio::Pipe;
    stdio.Output = outputFd;
    const auto child = TChildProcess::Start(ExePath, FFmpegArguments(Source, Destination, Options), stdio);
    if (!child)
        return false;

    Output.clear();
    TFFmpegProgressReader progress;
    TFFmpegOutputReader messages;
    std::array<TFollowed, 2> streams{
        TFollowed{child->StdoutFd(), [&](QStringView text) { progress.Add(text); }},
        TFollowed{child->StderrFd(), [&](QStringView text) {
                      Output += text;
                      messages.Add(text);
                  }}};
    bool cancel = false;
    const auto report = [&] {
        if (ProgressProc)
            ProgressProc(progress.Time(), messages.Duration(), cancel);
        return cancel;
    };
    const bool cancelled = !FollowOutput(streams, report) || !WaitForEnd(*child, report);
    if (cancelled)
        child->Kill();
    const int status = child->Wait();
    return !cancelled && status == 0;
}

QString FFmpegErrorLine(const QString& Output)
{
    const QStringList lines = Output.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QString text = line->trimmed();
        const bool progress = text.startsWith(QLatin1String("size=")) || text.startsWith(QLatin1String("frame=")) ||
                              text.startsWith(QLatin1String("video:"));
        if (!text.isEmpty() && !progress)
            return text;
    }
    return {};
}

namespace {

std::int32_t SaturateToInt32(std::int64_t value)
{
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, low, high));
}

// The value of a run of decimal digits, held at 10^15 (more than any field
// can use without the sums below overflowing).
std::int64_t DigitsValue(QStringView digits)
{
    constexpr std::int64_t most = 1'000'000'000'000'000;
    std::int64_t value = 0;
    for (const QChar digit : digits)
        value = std::min(value * 10 + (digit.unicode() - u'0'), most);
    return value;
}

// Milliseconds of a time as ffmpeg writes it: "01:02:03.45" (hours of any
// length) or plain seconds "83.45". A time before the start ("-00:00:00.02")
// is 0; anything else ("N/A") is none.
std::optional<std::int64_t> ClockMilliseconds(QStringView text)
{
    static const QRegularExpression clock(
        QStringLiteral("^(-?)(?:(\\d+):(\\d\\d):(\\d\\d)|(\\d+))\\.(\\d+)$"));
    const QRegularExpressionMatch match = clock.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    if (!match.capturedView(1).isEmpty())
        return 0;
    const auto field = [&](int n) { return std::min(DigitsValue(match.capturedView(n)), std::int64_t{1'000'000'000'000}); };
    const std::int64_t seconds =
        match.hasCaptured(5) ? field(5) : (field(2) * 60 + field(3)) * 60 + field(4);
    const QString fraction = match.capturedView(6).left(3).toString().leftJustified(3, u'0');
    return seconds * 1000 + DigitsValue(fraction);
}

// Milliseconds of a count of microseconds: "3057302" gives 3057; a count
// below zero ("-23220", before the first sound) is 0; anything else ("N/A",
// "12.5", "") is none.
std::optional<std::int64_t> MicrosecondsAsMilliseconds(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    const QStringView digits = negative ? text.mid(1) : text;
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return negative ? 0 : DigitsValue(digits) / 1000;
}

// The text from `at` to the first `stop` after it, or to the end.
QStringView FieldAt(QStringView line, qsizetype at, QChar stop)
{
    const qsizetype end = line.indexOf(stop, at);
    return line.mid(at, end < 0 ? -1 : end - at);
}

// "  Duration: 00:01:23.45, start: 0.000000, bitrate: 128 kb/s" gives 83450;
// "  Duration: N/A, …" gives none.
std::optional<std::int32_t> InputDuration(QStringView line)
{
    static const QString marker = QStringLiteral("  Duration: ");
    if (!line.startsWith(marker))
        return std::nullopt;
    return SaturateToInt32(ClockMilliseconds(FieldAt(line, marker.size(), u',')).value_or(0));
}

}  // namespace

void TLineCutter::Keep(QStringView Text)
{
    const qsizetype room = FLongest - FPending.size();
    FCut = FCut || Text.size() > room;
    FPending += Text.left(std::max<qsizetype>(0, room));
}

void TFFmpegOutputReader::Add(QStringView Text)
{
    // A long line is read as its beginning: the input's line names the source.
    FLines.Add(Text, [this](QStringView line, bool) { ReadLine(line); });
}

void TFFmpegOutputReader::ReadLine(QStringView Line)
{
    if (!FInputSeen) {
        FInputSeen = Line.startsWith(QLatin1String("Input #0, "));
        return;
    }
    if (FDurationSeen)
        return;
    if (const std::optional<std::int32_t> duration = InputDuration(Line)) {
        FDurationSeen = true;
        FDuration = *duration;
    }
}

void TFFmpegProgressReader::Add(QStringView Text)
{
    // A line longer than the report's own is none of them.
    FLines.Add(Text, [this](QStringView line, bool whole) {
        if (whole)
            ReadLine(line);
    });
}

void TFFmpegProgressReader::ReadLine(QStringView Line)
{
    static const QString time = QStringLiteral("out_time_us=");
    if (Line.startsWith(time)) {
        if (const std::optional<std::int64_t> milliseconds = MicrosecondsAsMilliseconds(Line.mid(time.size())))
            FTime = std::max(FTime, SaturateToInt32(*milliseconds));
    } else if (Line == QLatin1String("progress=end")) {
        FEnded = true;
    }
}

std::int32_t FFmpegDuration(const QString& Messages)
{
    TFFmpegOutputReader reader;
    reader.Add(Messages);
    return reader.Duration();
}

std::int32_t FFmpegProgressTime(const QString& Report)
{
    TFFmpegProgressReader reader;
    reader.Add(Report);
    return reader.Time();
}
