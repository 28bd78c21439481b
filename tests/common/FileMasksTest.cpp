/*
 * Checks two sets of helpers on file names: matching a name against a list of masks separated by
 * semicolons, and cutting a path into folder, name and extension. The mask cases are rows of a
 * table, and each row runs as a test of its own, so one wrong row does not hide the others. The
 * path cases are plain calls and need no fixture.
 */
#include "support/QtPrinters.h"
#include "common/PathNames.h"
#include "common/FileMasks.h"


#include <gtest/gtest.h>

struct MaskCase {
    const char* name;
    const char* masks;
    bool expected;
};

class MatchesMaskListTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MatchesMaskListTest, MatchesWholeName)
{
    const MaskCase& c = GetParam();
    // Both texts are decoded from UTF-8, so "\xC3\xA9" reaches the matcher as one accented letter
    // and not as two bytes.
    EXPECT_EQ(MatchesMaskList(QString::fromUtf8(c.name), QString::fromUtf8(c.masks)), c.expected)
        << c.name << " against " << c.masks;
}

// "*abd" against "abcabd" needs a second try: the '*' first stops before "abc", fails at 'c', and
// must then take in "abc" to match.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchesMaskListTest,
    ::testing::Values(
        MaskCase{"C:\\Music\\SONG.Mp3", "*.wav;*.mp3", true},
        MaskCase{"C:\\Music\\SONG.Mp3", "*.wav", false},
        MaskCase{"/music/song.mp3", "*.mp3;", true},          // a trailing separator changes nothing
        MaskCase{"clip.rmvb", "*.rm", false},                 // the mask covers the whole name
        MaskCase{"clip.rm", "*.rm", true},
        MaskCase{"/a/b.c/track", "*.mp3", false},
        MaskCase{"song.mp3", "", false},                      // no masks: nothing matches
        MaskCase{"", "*.wav;;*.mp3", true},                   // an empty mask matches only an empty name
        MaskCase{"x.wav", "*.wav;;*.mp3", true},
        MaskCase{"/dir.avi/x", "*.avi", false},               // '*' spans delimiters, but the end decides
        MaskCase{"/dir/a.avi", "/*/?.avi", true},
        MaskCase{"/dir/ab.avi", "/*/?.avi", false},
        MaskCase{"track7.mp3", "track[0-9].mp3", true},
        MaskCase{"trackx.mp3", "track[0-9].mp3", false},
        MaskCase{"trackx.mp3", "track[!0-9].mp3", true},
        MaskCase{"TRACKB.MP3", "track[abc].mp3", true},       // sets ignore ASCII case too
        MaskCase{"track[.mp3", "track[.mp3", false},          // an unclosed set matches nothing
        MaskCase{"\xC3\x89T\xC3\x89.MP3", "\xC3\xA9t\xC3\xA9.mp3", false},  // accented letters keep their case
        MaskCase{"\xC3\xA9t\xC3\xA9.MP3", "\xC3\xA9T\xC3\xA9.mp3", true},
        MaskCase{"aaa", "*a*a*a*", true},
        MaskCase{"abcabd", "*abd", true},
        MaskCase{"song.mp3.part", "*.mp3", false}));

TEST(PathNamesTest, SplitsFolderAndFileName)
{
    EXPECT_EQ(ExtractFileName(QStringLiteral("/a.b/name.x.wav")), QStringLiteral("name.x.wav"));
    EXPECT_EQ(ExtractFilePath(QStringLiteral("/a.b/name.x.wav")), QStringLiteral("/a.b/"));
    // The extension keeps its dot and starts at the last one. A dot in the folder does not count,
    // so "/a.b/track" has none.
    EXPECT_EQ(ExtractFileExt(QStringLiteral("/a.b/name.x.wav")), QStringLiteral(".wav"));
    EXPECT_EQ(ExtractFileExt(QStringLiteral("/a.b/track")), QString());
    EXPECT_EQ(IncludeTrailingPathDelimiter(QStringLiteral("/out")), QStringLiteral("/out/"));
    EXPECT_EQ(IncludeTrailingPathDelimiter(QStringLiteral("/out/")), QStringLiteral("/out/"));
}
