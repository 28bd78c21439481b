/*
 * Parses cue sheets held in memory and checks what comes out: track bounds, tags, text encodings,
 * refusals and the step from CD frames to samples. One album sheet with two image files serves the
 * tests of bounds and tags, and the other inputs are written in the tests that use them.
 * ParseCueSheet comes first, and its sheet is then handed to CueTrackTags with a track's index and
 * the tags of the image.
 */
#include "support/QtPrinters.h"
#include "tags/CueSheet.h"

#include <gtest/gtest.h>

namespace {

// Two images, a pregap (INDEX 00) in each, remarks libcue leaves to us.
constexpr char KAlbum[] = R"(REM GENRE "Art Rock"
REM DATE 1999-04-12
REM DISCNUMBER 2
REM TOTALDISCS 3
PERFORMER "The Band"
TITLE "Album"
FILE "side a.flac" WAVE
  TRACK 01 AUDIO
    TITLE "One"
    INDEX 01 00:00:00
  TRACK 02 AUDIO
    TITLE "Two"
    PERFORMER "Guest"
    INDEX 00 01:00:00
    INDEX 01 01:02:00
  TRACK 03 AUDIO
    TITLE "Three"
    INDEX 01 02:00:00
FILE "side b.wav" WAVE
  TRACK 04 AUDIO
    TITLE "Four"
    INDEX 00 00:00:00
    INDEX 01 00:01:00
  TRACK 05 AUDIO
    TITLE "Fünf"
    INDEX 01 00:30:37
)";

}  // namespace

// A track ends where the next one in the same file starts, so the last track of each file has no
// end in the sheet and gets -1.
TEST(CueSheetTest, TracksRunFromTheirIndexToTheNextInTheirFile)
{
    const std::optional<TCueSheet> sheet = ParseCueSheet(QByteArray(KAlbum));
    ASSERT_TRUE(sheet);
    struct Expected {
        const char* file;
        // In CD frames, 75 to the second: INDEX 01 01:02:00 is 62 * 75 = 4650, and 00:30:37 is 30
        // * 75 + 37 = 2287.
        std::int64_t start, end;
        const char* title;
    } const expected[] = {
        {"side a.flac", 0, 62 * 75, "One"},  // to track 2's INDEX 01: its pregap stays in track 1
        {"side a.flac", 62 * 75, 120 * 75, "Two"},
        {"side a.flac", 120 * 75, -1, "Three"},
        {"side b.wav", 0, 30 * 75 + 37, "Four"},  // a file's first track holds its lead-in
        {"side b.wav", 30 * 75 + 37, -1, "Fünf"},
    };
    // Must stop the test on a mismatch, since the loop indexes the tracks by the expected count.
    ASSERT_EQ(sheet->Tracks.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const TCueTrack& track = sheet->Tracks[i];
        EXPECT_EQ(track.Number, std::int32_t(i + 1));
        EXPECT_EQ(track.File, QString::fromUtf8(expected[i].file)) << i;
        EXPECT_EQ(track.StartFrame, expected[i].start) << i;
        EXPECT_EQ(track.EndFrame, expected[i].end) << i;
        EXPECT_EQ(track.Title, QString::fromUtf8(expected[i].title)) << i;
    }
}

TEST(CueSheetTest, TrackTagsComeFromTheSheetOverTheImage)
{
    const std::optional<TCueSheet> sheet = ParseCueSheet(QByteArray(KAlbum));
    ASSERT_TRUE(sheet);
    TTags image;
    image.Title = QStringLiteral("Whole image");
    image.Copyright = QStringLiteral("(c) Label");
    image.Genre = QStringLiteral("Rock");
    // The index counts from 0, so 1 is track 2. Its own PERFORMER becomes the artist, and the
    // album's performer moves to AlbumArtist.
    const TTags two = CueTrackTags(*sheet, 1, image);
    EXPECT_EQ(two.Title, QStringLiteral("Two"));
    EXPECT_EQ(two.Artist, QStringLiteral("Guest"));
    EXPECT_EQ(two.AlbumArtist, QStringLiteral("The Band"));
    EXPECT_EQ(two.Album, QStringLiteral("Album"));
    EXPECT_EQ(two.TrackNumber, 2);
    // The sheet states no track count; 5 is the number of its tracks over both files.
    EXPECT_EQ(two.TrackCount, 5);
    EXPECT_EQ(two.Year, 1999);
    EXPECT_EQ(two.Month, 4);
    EXPECT_EQ(two.Day, 12);
    EXPECT_EQ(two.Genre, QStringLiteral("Art Rock"));
    EXPECT_EQ(two.DiscNumber, 2);
    EXPECT_EQ(two.DiscCount, 3);
    EXPECT_EQ(two.Copyright, QStringLiteral("(c) Label"));  // the image's own tags beneath
    // Track 1 names no performer, so the album's stands in.
    EXPECT_EQ(CueTrackTags(*sheet, 0, image).Artist, QStringLiteral("The Band"));
}

TEST(CueSheetTest, EncodingsAndBrokenSheets)
{
    // Latin-1 as written on Windows, and UTF-8 behind a byte-order mark.
    const QByteArray latin1 = "TITLE \"Caf\xe9\"\nFILE \"a.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n";
    const std::optional<TCueSheet> fromLatin1 = ParseCueSheet(latin1);
    ASSERT_TRUE(fromLatin1);
    EXPECT_EQ(fromLatin1->Title, QStringLiteral(u"Café"));
    // Only the title line is encoded anew; the lines after it are plain ASCII and are reused from
    // the Latin-1 sheet.
    const std::optional<TCueSheet> withMark = ParseCueSheet("\xEF\xBB\xBF" + QStringLiteral(u"TITLE \"Café\"\n").toUtf8() +
                                                             latin1.mid(latin1.indexOf('\n') + 1));
    ASSERT_TRUE(withMark);
    EXPECT_EQ(withMark->Title, QStringLiteral(u"Café"));

    // Refused are an empty text, a text without cue commands, a track before any FILE and a data
    // track. Each must also give a reason in the error text.
    for (const char* broken : {"", "not a sheet at all", "TRACK 01 AUDIO\n INDEX 01 00:00:00\n",
                               "FILE \"a.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n"}) {
        QString error;
        EXPECT_FALSE(ParseCueSheet(QByteArray(broken), &error)) << broken;
        EXPECT_FALSE(error.isEmpty()) << broken;
    }
}

// One frame is the rate divided by 75: 588 samples at 44100, 640 at 48000 (so 3 frames are 1920)
// and 294 at 22050. The second check goes a minute further, to 4501 frames, where a rounded factor
// would show.
TEST(CueSheetTest, CdFramesAreWholeSamplesAtCdRates)
{
    EXPECT_EQ(CueFrameToSample(1, 44100), 588);
    EXPECT_EQ(CueFrameToSample(75 * 60 + 1, 44100), 44100 * 60 + 588);
    EXPECT_EQ(CueFrameToSample(3, 48000), 1920);
    EXPECT_EQ(CueFrameToSample(1, 22050), 294);
}
