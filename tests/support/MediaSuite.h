#pragma once
// Bases of test suites whose media are all made (or found made for the test
// run) before their first test: Set is the suite's TMediaSet.

#include "engine/EngineSession.h"
#include "support/TestMedia.h"

#include <gtest/gtest.h>

#include <memory>

// An MP3 file that decodes without a complaint to `seconds` of sound.
inline void ExpectWholeMp3(const QString& path, double seconds)
{
    QString complaints;
    EXPECT_TRUE(RunProgram(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
                                                      path, QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")},
                           &complaints));
    EXPECT_EQ(complaints.trimmed(), QString()) << path.toStdString();
    EXPECT_NEAR(ProbeMedia(path).Duration, seconds, 0.1) << path.toStdString();
}

template <const TMediaSet& Set>
class TMediaSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Media = std::make_unique<TSuiteMedia>(Set);
        QString failed;
        ASSERT_TRUE(Media->MakeAll(&failed)) << failed.toStdString();
    }
    static void TearDownTestSuite() { Media.reset(); }

    static inline std::unique_ptr<TSuiteMedia> Media;
};

// The same, with the engine started for the suite's tests.
template <const TMediaSet& Set>
class TMediaLibrarySuite : public TMediaSuite<Set> {
protected:
    static void SetUpTestSuite()
    {
        Library = std::make_unique<TEngineSession>(QString());
        TMediaSuite<Set>::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        TMediaSuite<Set>::TearDownTestSuite();
        Library.reset();
    }

    static inline std::unique_ptr<TEngineSession> Library;
};
