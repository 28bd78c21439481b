/*
 * Pins the wording and the kind of failures as a user meets them, by comparing whole sentences
 * rather than fragments. Most checks call a FailureReason function and look at the Text or Kind it
 * returns. The last one passes two failures through SetFailure into the same report, so there the
 * order of the calls matters.
 */
#include "support/QtPrinters.h"
#include "engine/FailureReasons.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(FailureReasonsTest, PlayTimesAndOtherPeoplesWords)
{
    const struct {
        double seconds;
        // Fractions are dropped, not rounded (17.9 gives 0:17), hours show only from 3600 s on,
        // and a negative time counts as 0:00.
        const char* shown;
    } times[] = {{0, "0:00"}, {17.9, "0:17"}, {61, "1:01"}, {3599, "59:59"}, {3600, "1:00:00"}, {-3, "0:00"}};
    for (const auto& t : times)
        EXPECT_EQ(FailureReason::PlayTime(t.seconds), QString::fromLatin1(t.shown)) << t.seconds;

    // The system's or a tool's words end the sentence with one full stop,
    // and placeholders in them are left alone.
    EXPECT_EQ(FailureReason::SourceUnreadable(QStringLiteral("Permission denied")).Text,
              QStringLiteral("The file cannot be read: Permission denied."));
    // The words already end in a full stop and a line break, yet one stop remains; "%1 %2" would
    // be lost if the words were filled in before a further arg().
    EXPECT_EQ(FailureReason::ToolFailed(QStringLiteral("ffmpeg"), QStringLiteral("/m/%1 %2.mkv: Invalid data.\n")).Text,
              QStringLiteral("ffmpeg stopped: /m/%1 %2.mkv: Invalid data."));
    EXPECT_EQ(FailureReason::SourceUnreadableAt(75, QStringLiteral("Input/output error")).Text,
              QStringLiteral("The file cannot be read at 1:15: Input/output error."));
    EXPECT_EQ(FailureReason::ToolFailed(QStringLiteral("lame"), QString()).Text,
              QStringLiteral("lame stopped before the end."));
}

TEST(FailureReasonsTest, ASourceCutShortSaysWhereItEndsAndOfWhatLengthWhenItStatesOne)
{
    const TFailure stated = FailureReason::CutShort(2.1, 5.0);
    EXPECT_EQ(stated.Kind, TFailureKind::CutShort);
    EXPECT_EQ(stated.Text, QStringLiteral("The file is cut short: it ends at 0:02 of 0:05."));
    // 3725 s is 1 h 2 min 5 s, so minutes and seconds are padded to two digits once hours are
    // shown.
    EXPECT_EQ(FailureReason::CutShort(3725, 7322).Text,
              QStringLiteral("The file is cut short: it ends at 1:02:05 of 2:02:02."));
    // A length of 0 stands for none stated, and the "of ..." part goes.
    const TFailure none = FailureReason::CutShort(61, 0);
    EXPECT_EQ(none.Kind, TFailureKind::CutShort);
    EXPECT_EQ(none.Text, QStringLiteral("The file is cut short: it ends at 1:01."));
}

TEST(FailureReasonsTest, AFullDiskIsAKindOfItsOwnAndTheSentenceStaysTheFileSystemsWords)
{
    const struct {
        int error;
        TFailureKind kind;
    } cases[] = {{ENOSPC, TFailureKind::DiskFull},
                 {EDQUOT, TFailureKind::DiskFull},
                 {EROFS, TFailureKind::OutputNotWritable},
                 {EACCES, TFailureKind::OutputNotWritable},
                 {EFBIG, TFailureKind::OutputNotWritable}};
    for (const auto& c : cases) {
        const TFailure failure = FailureReason::OutputFolderNotWritable(c.error);
        EXPECT_EQ(failure.Kind, c.kind) << c.error;
        EXPECT_EQ(failure.Text, QStringLiteral("The output folder cannot be written: %1.").arg(qt_error_string(c.error)));
    }
}

TEST(FailureReasonsTest, ACancelRecordedInAReportIsMarkedAsOne)
{
    TConversionReport report;
    SetFailure(report, FailureReason::Cancelled());
    EXPECT_TRUE(report.Cancelled);
    EXPECT_EQ(report.FailureKind, TFailureKind::Cancelled);
    EXPECT_EQ(report.FailureReason, QStringLiteral("Cancelled."));
    // The same report is used again: a later failure must clear the Cancelled flag that the first
    // one set.
    SetFailure(report, FailureReason::NoSound());
    EXPECT_FALSE(report.Cancelled);
    EXPECT_EQ(report.FailureKind, TFailureKind::NoSound);
}
