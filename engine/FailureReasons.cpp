/*
 * Builds the failure values that a conversion reports, each pairing a kind with a sentence for the
 * user. Words that come from the system or a tool go through Sentence, which fits them into a
 * translated frame, and positions in the audio go through PlayTime. TagWriteFailure hands over to
 * other functions here, so an errno is sorted into kinds in one place only. No state is kept, so
 * the functions may be called in any order.
 */
#include "engine/FailureReasons.h"

#include <QCoreApplication>

#include <cerrno>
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
    // The translated frame brings its own full stop, so "Permission denied." must lose its one or
    // the sentence would end in two. A loop, because an ellipsis typed as three dots goes as well.
    while (part.endsWith(u'.'))
        part.chop(1);
    // Null, not empty, decides: an empty but non-null `other` still fills %2.
    return other.isNull() ? text.arg(part) : text.arg(part, other);
}

}  // namespace

// Fractions are dropped, not rounded, so a position is never given later than it is: 59.9 gives
// "0:59". Negative values count as 0.
QString PlayTime(double seconds)
{
    const auto whole = static_cast<std::int64_t>(std::floor(std::max(seconds, 0.0)));
    const std::int64_t hours = whole / 3600;
    // For 3725.4 seconds, whole is 3725: 1 hour, 62 % 60 = 2 minutes and 5 seconds, so "1:02:05".
    const std::int64_t minutes = whole / 60 % 60;
    const std::int64_t rest = whole % 60;
    if (hours > 0)
        return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(rest, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
}

TFailure SourceMissing()
{
    return {TFailureKind::SourceMissing, TReasonTexts::tr("The file does not exist.")};
}

TFailure SourceUnreadable(const QString& systemText)
{
    return {TFailureKind::SourceUnreadable, Sentence(TReasonTexts::tr("The file cannot be read: %1."), systemText)};
}

TFailure SourceUnreadableAt(double seconds, const QString& systemText)
{
    // The numbers, not their order in the text, decide what goes where: %1 is the system's words
    // and %2 the time, so a translation may put either first.
    return {TFailureKind::ReadError,
            Sentence(TReasonTexts::tr("The file cannot be read at %2: %1."), systemText, PlayTime(seconds))};
}

TFailure CueImageMissing(const QString& named)
{
    return {TFailureKind::SourceMissing,
            TReasonTexts::tr("The image “%1” that the CUE sheet names is missing.").arg(named)};
}

TFailure CueSheetUnreadable(const QString& why)
{
    // `why` is shown unchanged, so it must arrive as a whole sentence, already translated.
    return {TFailureKind::NotAudio, why};
}

TFailure NotAudio()
{
    return {TFailureKind::NotAudio,
            TReasonTexts::tr("It is not an audio file, or not the kind of file its name says.")};
}

TFailure NotARegularFile()
{
    return {TFailureKind::NotAFile, TReasonTexts::tr("It is a folder, a pipe or a device, not a file.")};
}

TFailure CannotDecode(const QString& detail)
{
    return {TFailureKind::CannotDecode, Sentence(TReasonTexts::tr("It cannot be decoded: %1."), detail)};
}

TFailure Damaged(double seconds)
{
    return {TFailureKind::Damaged, TReasonTexts::tr("The file is damaged at %1.").arg(PlayTime(seconds))};
}

TFailure CutShort(double seconds, double statedSeconds)
{
    // Without a stated length there is nothing to compare with, and "of 0:00" would mislead. With
    // 61.5 and 180 the text below ends in "1:01 of 3:00".
    if (statedSeconds <= 0)
        return {TFailureKind::CutShort, TReasonTexts::tr("The file is cut short: it ends at %1.").arg(PlayTime(seconds))};
    return {TFailureKind::CutShort, TReasonTexts::tr("The file is cut short: it ends at %1 of %2.")
                                        .arg(PlayTime(seconds), PlayTime(statedSeconds))};
}

TFailure TooManyChannels(int channels)
{
    // The count goes in as tr's number argument, which fills %n and lets a translation pick its
    // plural form. The limit of eight is only wording here; the caller has made the check.
    return {TFailureKind::TooManyChannels,
            TReasonTexts::tr("It has %n channels; at most eight can be mixed down to stereo.", nullptr, channels)};
}

TFailure ToolMissing(const QString& tool)
{
    return {TFailureKind::ToolMissing,
            TReasonTexts::tr("The program %1 was not found; install it, or put it next to Corvantis.").arg(tool)};
}

TFailure OutputFolderNotWritable(int error)
{
    // Both errors mean that no room is left for this user, whatever the folder's permissions are.
    const TFailureKind kind =
        error == ENOSPC || error == EDQUOT ? TFailureKind::DiskFull : TFailureKind::OutputNotWritable;
    return {kind, Sentence(TReasonTexts::tr("The output folder cannot be written: %1."), qt_error_string(error))};
}

TFailure OutputIncomplete()
{
    return {TFailureKind::OutputIncomplete, TReasonTexts::tr("The MP3 file was not written whole.")};
}

TFailure OutputFolderGone()
{
    return {TFailureKind::OutputFolderGone, TReasonTexts::tr("The output folder no longer exists.")};
}

TFailure NotAudibleRate(std::int64_t rate)
{
    return {TFailureKind::NotAudibleRate,
            TReasonTexts::tr("It has a sample rate of %1 Hz, which is not audio.").arg(rate)};
}

TFailure NoSound()
{
    return {TFailureKind::NoSound, TReasonTexts::tr("It has no sound.")};
}

TFailure ToolFailed(const QString& tool, const QString& line)
{
    // A line of mere white space would leave nothing after the colon, so it counts as no line.
    if (line.trimmed().isEmpty())
        return {TFailureKind::ToolStopped, TReasonTexts::tr("%1 stopped before the end.").arg(tool)};
    return {TFailureKind::ToolStopped, Sentence(TReasonTexts::tr("%2 stopped: %1."), line, tool)};
}

TFailure TagsNotCompleted()
{
    return {TFailureKind::Tags, TReasonTexts::tr("The tags of the MP3 file could not be completed.")};
}

TFailure TagWriteFailure(int streamError)
{
    // ENOSPC, for example, ends up as DiskFull by way of OutputFolderNotWritable. EIO is treated
    // like 0 and gives the tags' own failure.
    return streamError != 0 && streamError != EIO ? OutputFolderNotWritable(streamError) : TagsNotCompleted();
}

TFailure Cancelled()
{
    return {TFailureKind::Cancelled, TReasonTexts::tr("Cancelled.")};
}

}  // namespace FailureReason
