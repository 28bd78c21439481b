/*
 * Checks how a pattern such as {artist}/{title} and a file's tags become a relative .mp3 path.
 * Slashes in the pattern make folders, while those in a tag value are replaced, and a part left
 * empty is dropped. If nothing remains for the file name, the source's own name is used. Each part
 * is then held to 255 bytes, and the validity check judges the pattern alone, before any tags are
 * known.
 */
#include "support/QtPrinters.h"
#include "batch/NamePattern.h"
#include "common/Utf8Text.h"

#include <gtest/gtest.h>

namespace {

// Artist and album artist differ so that a mix-up shows, and track 3 shows the padding to 03. The
// genre is an ID3 number in brackets, expected to come out as Rock.
TNameFields Album()
{
    TNameFields fields;
    fields.Name = QStringLiteral("01 - take");
    fields.Tags.Artist = QStringLiteral("Ana Ruiz");
    fields.Tags.AlbumArtist = QStringLiteral("Various");
    fields.Tags.Album = QStringLiteral("Night Songs");
    fields.Tags.Title = QStringLiteral("Blue Hour");
    fields.Tags.TrackNumber = 3;
    fields.Tags.DiscNumber = 2;
    fields.Tags.Year = 2011;
    fields.Tags.Genre = QStringLiteral("(17)");
    return fields;
}

// Takes the fields by value, so the full set stays intact for the other variants.
TNameFields Without(TNameFields fields, void (*clear)(TTags&))
{
    clear(fields.Tags);
    return fields;
}

}  // namespace

TEST(NamePatternTest, FieldsFoldersAndMissingFields)
{
    const TNameFields full = Album();
    const TNameFields noTrack = Without(full, [](TTags& t) { t.TrackNumber = 0; });
    const TNameFields noAlbum = Without(full, [](TTags& t) { t.Album.clear(); });
    const TNameFields noArtists = Without(full, [](TTags& t) { t.Artist.clear(); t.AlbumArtist.clear(); });
    const TNameFields noAlbumArtist = Without(full, [](TTags& t) { t.AlbumArtist.clear(); });
    const TNameFields bare = Without(full, [](TTags& t) { t = TTags{}; });
    // A missing field takes its separators along: without an album, "{artist} - {album} - {title}"
    // keeps one dash, and an empty folder vanishes. A missing album artist falls back to the
    // artist. An unknown field stays as written, and {track:1} sets the width to one digit.
    struct Case {
        const char* pattern;
        const TNameFields* fields;
        const char* name;
    } const cases[] = {
        {"{name}", &full, "01 - take.mp3"},
        {"{albumartist}/{album}/{track} {title}", &full, "Various/Night Songs/03 Blue Hour.mp3"},
        {"{albumartist}/{album}/{track} {title}", &noAlbumArtist, "Ana Ruiz/Night Songs/03 Blue Hour.mp3"},
        {"{albumartist}/{album}/{track} {title}", &noAlbum, "Various/03 Blue Hour.mp3"},
        {"{track} {title}", &noTrack, "Blue Hour.mp3"},
        {"{track:1}. {title}", &full, "3. Blue Hour.mp3"},
        {"{disc}-{track} {artist} - {title}", &full, "2-03 Ana Ruiz - Blue Hour.mp3"},
        {"{artist} - {album} - {title}", &noAlbum, "Ana Ruiz - Blue Hour.mp3"},
        {"{artist} - {title}", &noArtists, "Blue Hour.mp3"},
        {"{title} ({year})", &full, "Blue Hour (2011).mp3"},
        {"{title} ({year})", &bare, "01 - take.mp3"},
        {"{genre}/{year}/{title}", &full, "Rock/2011/Blue Hour.mp3"},
        {"{artist}/{album}", &bare, "01 - take.mp3"},
        {"{nofield} {title}", &full, "{nofield} Blue Hour.mp3"},
        {"Music/{artist}/{title}", &full, "Music/Ana Ruiz/Blue Hour.mp3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameFromPattern(QString::fromUtf8(c.pattern), *c.fields), QString::fromUtf8(c.name)) << c.pattern;
}

TEST(NamePatternTest, TagValuesAreDataNeverFoldersOrUnsafeNames)
{
    // Dots and spaces at the ends of a value go, so "../../etc/passwd" loses its first two dots
    // and its slashes become underscores. Windows reserves device names in either case and with an
    // extension too, so the underscore goes before the dot: com1_.txt.
    struct Case {
        const char* artist;
        const char* title;
        const char* name;  // of "{artist}/{title}"
    } const cases[] = {
        {"AC/DC", "Back: In \"Black\"?", "AC_DC/Back_ In _Black__.mp3"},
        {"..", "../../etc/passwd", "_.._etc_passwd.mp3"},  // a folder of dots only is left out
        {" .Dots and spaces. ", "...", "Dots and spaces/source.mp3"},
        {"CON", "nul", "CON_/nul_.mp3"},
        {"com1.txt", "LPT9", "com1_.txt/LPT9_.mp3"},
        {"Tab\there", "Line\nbreak", "Tab_here/Line_break.mp3"},
        {"a*b|c<d>e\\f", "ok", "a_b_c_d_e_f/ok.mp3"},
    };
    for (const Case& c : cases) {
        TNameFields fields;
        fields.Name = QStringLiteral("source");
        fields.Tags.Artist = QString::fromUtf8(c.artist);
        fields.Tags.Title = QString::fromUtf8(c.title);
        EXPECT_EQ(NameFromPattern(QStringLiteral("{artist}/{title}"), fields), QString::fromUtf8(c.name)) << c.artist;
    }
}

TEST(NamePatternTest, PartsAreCutTo255BytesOnACharacterKeepingTheExtension)
{
    TNameFields fields;
    fields.Name = QStringLiteral("source");
    // 600 bytes in all; 255 is odd, so the cut falls at 127 characters or 254 bytes.
    fields.Tags.Artist = QString(300, QChar(0x00e9));  // two bytes each in UTF-8
    fields.Tags.Title = QString(300, QChar(u'x'));
    const QStringList parts = NameFromPattern(QStringLiteral("{artist}/{title}"), fields).split(u'/');
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(Utf8Size(parts[0]), 254);  // 127 whole characters
    EXPECT_EQ(parts[0], QString(127, QChar(0x00e9)));
    // 251 letters and the four bytes of .mp3: the title is cut, not the extension.
    EXPECT_EQ(Utf8Size(parts[1]), 255);
    EXPECT_TRUE(parts[1].endsWith(QStringLiteral("x.mp3")));
}

TEST(NamePatternTest, ValidPatterns)
{
    for (const char* good : {"{name}", "{artist}/{album}/{track} {title}", "x", ". {title}"})
        EXPECT_TRUE(IsValidNamePattern(QString::fromUtf8(good))) << good;
    // Empty parts and parts that are only . or .. are refused, while ". {title}" above passes
    // because more follows the dot.
    for (const char* bad : {"", "  ", "/{title}", "{album}/", "{album}//{title}", "../{title}", "{artist}/./{title}"})
        EXPECT_FALSE(IsValidNamePattern(QString::fromUtf8(bad))) << bad;
}
