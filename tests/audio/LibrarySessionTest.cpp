/*
 * Checks that sessions share one running audio library, which stops with the last of them. Two
 * sessions overlap and end one after the other; after each end the test tries to open a new stream
 * and looks at one opened earlier.
 */
#include "support/QtPrinters.h"
#include "audio/AudioLibrary.h"
#include "audio/LibraryStartup.h"
#include "support/TestMedia.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

TEST(LibrarySessionTest, TheLibraryLivesAsLongAsAnySession)
{
    QTemporaryDir media;
    const QString wave = media.filePath(QStringLiteral("tone.wav"));
    ASSERT_TRUE(MakeMedia(wave, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                 QStringLiteral("sine=duration=0.2")}));
    // Frees its stream at once, so that `kept` is the only one left open between the steps.
    const auto opens = [&] {
        const HSTREAM stream = BASS_StreamCreateFile(false, wave, 0, 0, BASS_STREAM_DECODE);
        BASS_StreamFree(stream);
        return stream != 0;
    };

    // Optionals let each session end at a chosen line instead of at the end of the scope.
    std::optional<TAudioLibrarySession> first(std::in_place, QString());
    std::optional<TAudioLibrarySession> second(std::in_place, QString());
    const HSTREAM kept = BASS_StreamCreateFile(false, wave, 0, 0, BASS_STREAM_DECODE);
    ASSERT_NE(kept, 0u);
    first.reset();
    EXPECT_TRUE(opens()) << "one session gone, the other still opens streams";
    BASS_CHANNELINFO info;
    EXPECT_TRUE(BASS_ChannelGetInfo(kept, &info)) << "and its streams stay";
    second.reset();
    EXPECT_FALSE(opens()) << "the last session stops the library";
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_INIT);
    EXPECT_FALSE(BASS_ChannelGetInfo(kept, &info)) << "stopping releases every stream";
}
