#include "engine/FailureReasons.h"

#include <QCoreApplication>

#include <cmath>

namespace FailureReason {

namespace {

// The reasons' texts, translated under one context.
struct TReasonTexts {
    Q_DECLARE_TR_FUNCTIONS(FailureReason)
};

// Someone else's words (%1) end the sentence of `text`, already translated;
// they come without a full stop. %2, if the text has it, is `other`. Both
// are put in at once, so that neither is read for placeholders.
QString Sentence(const QString& text, const QString& words, const QString& other = QString())
{
    QString part = words.trimmed();
    while (part.endsWith(u'.'))
        part.chop(1);
    return other.isNull() ? text.arg(part) : text.arg(part, other);
}

}  // namespace

QString PlayTime(double seconds)
{
    const auto whole = static_cast<std::int64_t>(std::floor(std::max(seconds, 0.0)));
    const std::int64_t hours = whole / 3600;
    const std::int64_t minutes = whole / 60 % 60;
    const std::int64_t rest = whole % 60;
    if (hours > 0)
        return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(rest, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
}

QString SourceMissing()
{
    return TReasonTexts::tr("The file does not exist.");
}

QString SourceUnreadable(const QString& systemText)
{
    return Sentence(TReasonTexts::tr("The file cannot be read: %1."), systemText);
}

QString SourceUnreadableAt(double seconds, const QString& systemText)
{
    return Sentence(TReasonTexts::tr("The file cannot be read at %2: %1."), systemText, PlayTime(seconds));
}

QString NotAudio()
{
    return TReasonTexts::tr("It is not an audio file, or not the kind of file its name says.");
}

QString NotARegularFile()
{
    return TReasonTexts::tr("It is a folder, a pipe or a device, not a file.");
}

QString CannotDecode(const QString& detail)
{
    return Sentence(TReasonTexts::tr("It cannot be decoded: %1."), detail);
}

QString Damaged(double seconds)
{
    return TReasonTexts::tr("The file is damaged at %1.").arg(PlayTime(seconds));
}

QString TooManyChannels(int channels)
{
    return TReasonTexts::tr("It has %n channels; at most eight can be mixed down to stereo.", nullptr, channels);
}

QString ToolMissing(const QString& tool)
{
    return TReasonTexts::tr("The program %1 was not found; install it, or put it next to Corvantis.").arg(tool);
}

QString OutputFolderNotWritable(const QString& systemText)
{
    return Sentence(TReasonTexts::tr("The output folder cannot be written: %1."), systemText);
}

QString OutputIncomplete()
{
    return TReasonTexts::tr("The MP3 file was not written whole.");
}

QString OutputFolderGone()
{
    return TReasonTexts::tr("The output folder no longer exists.");
}

QString NotAudibleRate(std::int64_t rate)
{
    return TReasonTexts::tr("It has a sample rate of %1 Hz, which is not audio.").arg(rate);
}

QString NoSound()
{
    return TReasonTexts::tr("It has no sound.");
}

QString ToolFailed(const QString& tool, const QString& line)
{
    if (line.trimmed().isEmpty())
        return TReasonTexts::tr("%1 stopped before the end.").arg(tool);
    return Sentence(TReasonTexts::tr("%2 stopped: %1."), line, tool);
}

QString Cancelled()
{
    return TReasonTexts::tr("Cancelled.");
}

}  // namespace FailureReason
