#include "engine/FFmpeg.h"

#include "audio/ChildProcess.h"
#include "engine/ToolLocator.h"

#include <QDir>
#include <QRegularExpression>

#include <cerrno>
#include <limits>
#include <optional>
#include <unistd.h>

QStringList FFmpegOptions(TMP3EncodingMode Mode, std::int32_t Bitrate, std::int32_t Quality)
{
    switch (Mode) {
    case memCBR:
        return {QStringLiteral("-vn"), QStringLiteral("-ab"), QString::number(Bitrate) + u'k'};
    case memVBR:
        return {QStringLiteral("-vn"), QStringLiteral("-aq"), QString::number(Quality)};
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
    QStringList arguments{QStringLiteral("-y"), QStringLiteral("-i"), AsFileUrl(Source)};
    arguments += Options;
    arguments += AsFileUrl(Destination);
    return arguments;
}

QString FFmpegCommandLine(const QString& Source, const QString& Destination, const QStringList& Options)
{
    return ExecutableFileName(QStringLiteral("ffmpeg")) + QStringLiteral(" -y -i \"") + Source +
           QStringLiteral("\" ") + Options.join(u' ') + QStringLiteral(" \"") + Destination + u'"';
}

bool RunFFmpeg(const QString& ExePath, const QString& Source, const QString& Destination,
               const QStringList& Options, QString& Output, const TProgressProc& ProgressProc)
{
    TChildStdio stdio;
    stdio.Err = TStdio::Pipe;
    const auto child = TChildProcess::Start(ExePath, FFmpegArguments(Source, Destination, Options), stdio);
    if (!child)
        return false;

    Output.clear();
    bool cancel = false;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(child->StderrFd(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        Output += QString::fromLocal8Bit(buffer, count);
        if (ProgressProc) {
            std::int32_t time = 0;
            std::int32_t duration = 0;
            ParseFFmpegOutput(Output, time, duration);
            ProgressProc(time, duration, cancel);
            if (cancel) {
                child->Kill();
                break;
            }
        }
    }
    const int status = child->Wait();
    return !cancel && status == 0;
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

// A decimal integer with optional leading blanks and sign and nothing after
// it; `fallback` for anything else, an empty text and overflow included.
std::int64_t ToIntDef(QStringView text, std::int64_t fallback)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    if (i == text.size())
        return fallback;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return fallback;
        value = value * 10 + (c - u'0');
        if (value > std::numeric_limits<std::int32_t>::max())
            return fallback;
    }
    return negative ? -value : value;
}

std::int32_t SaturateToInt32(std::int64_t value)
{
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < low ? low : (value > high ? high : value));
}

std::optional<std::int32_t> ParseDuration(const QString& text)
{
    static const QString marker = QStringLiteral("Duration: ");
    const qsizetype at = text.indexOf(marker);
    if (at < 0)
        return std::nullopt;
    const qsizetype start = at + marker.size();
    const auto field = [&](qsizetype place) { return ToIntDef(QStringView(text).mid(start + place).left(2), 0); };
    return SaturateToInt32(((field(0) * 60 + field(3)) * 60 + field(6)) * 1000 + field(9) * 10);
}

// Whole seconds of a time: "83" as the plain form, "00:01:23" as hours,
// minutes and seconds.
std::int64_t ParseSeconds(QStringView text)
{
    static const QRegularExpression clock(QStringLiteral("^ *-?(\\d+):(\\d{2}):(\\d{2})$"));
    const QRegularExpressionMatch match = clock.match(text.toString());
    if (!match.hasMatch())
        return ToIntDef(text, 0);
    const auto part = [&](int n) { return ToIntDef(match.capturedView(n), 0); };
    return (part(1) * 60 + part(2)) * 60 + part(3);
}

std::int32_t ParseTime(const QString& text)
{
    static const QString marker = QStringLiteral("time=");
    const qsizetype at = text.lastIndexOf(marker);
    if (at < 0)
        return 0;
    const qsizetype start = at + marker.size();
    const qsizetype dot = text.indexOf(u'.', start);
    if (dot < 0)
        return 0;
    const std::int64_t seconds = ParseSeconds(QStringView(text).mid(start, dot - start));
    const std::int64_t hundredths = ToIntDef(QStringView(text).mid(dot + 1).left(2), 0);
    return SaturateToInt32(seconds * 1000 + hundredths * 10);
}

}  // namespace

void ParseFFmpegOutput(const QString& Text, std::int32_t& Time, std::int32_t& Duration)
{
    const std::optional<std::int32_t> duration = ParseDuration(Text);
    Duration = duration.value_or(0);
    Time = duration ? ParseTime(Text) : 0;  // no "Duration: " yet: no time is looked for
}
