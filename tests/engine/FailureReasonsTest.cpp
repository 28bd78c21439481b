#include "support/QtPrinters.h"
#include "engine/FailureReasons.h"

#include <gtest/gtest.h>

TEST(FailureReasonsTest, PlayTimesAndOtherPeoplesWords)
{
    const struct {
        double seconds;
        const char* shown;
    } times[] = {{0, "0:00"}, {17.9, "0:17"}, {61, "1:01"}, {3599, "59:59"}, {3600, "1:00:00"}, {-3, "0:00"}};
    for (const auto& t : times)
        EXPECT_EQ(FailureReason::PlayTime(t.seconds), QString::fromLatin1(t.shown)) << t.seconds;

    // The system's or a tool's words end the sentence with one full stop,
    // and placeholders in them are left alone.
    EXPECT_EQ(FailureReason::SourceUnreadable(QStringLiteral("Permission denied")),
              QStringLiteral("The file cannot be read: Permission denied."));
    EXPECT_EQ(FailureReason::ToolFailed(QStringLiteral("ffmpeg"), QStringLiteral("/m/%1 %2.mkv: Invalid data.\n")),
              QStringLiteral("ffmpeg stopped: /m/%1 %2.mkv: Invalid data."));
    EXPECT_EQ(FailureReason::SourceUnreadableAt(75, QStringLiteral("Input/output error")),
              QStringLiteral("The file cannot be read at 1:15: Input/output error."));
    EXPECT_EQ(FailureReason::ToolFailed(QStringLiteral("lame"), QString()), QStringLiteral("lame stopped before the end."));
}
