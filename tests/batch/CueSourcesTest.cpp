// CUE sheets as sources: a listed sheet stands for its tracks and its image
// is left out, a FLAC file with a sheet of its own (a CUESHEET block or a
// CUESHEET comment) stands for its tracks, and a sheet that gives no tracks
// stays listed as itself, to fail with its reason.

#include "batch/CueSources.h"
#include "support/QtPrinters.h"
#include "support/TestMedia.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

QStringList ToneInput(double seconds)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds),
            QStringLiteral("-ac"), QStringLiteral("2")};
}

QByteArray BigEndian(std::uint64_t value, int size)
{
    QByteArray bytes(size, '\0');
    for (int i = size - 1; i >= 0; --i, value >>= 8)
        bytes[i] = char(value & 0xFF);
    return bytes;
}

// A CUESHEET block of CD tracks starting at `starts` (samples; the track
// after the first has a pregap: INDEX 00 before INDEX 01), with the lead-out
// at `total`.
QByteArray CueSheetBlock(const std::vector<std::uint64_t>& starts, std::uint64_t total)
{
    QByteArray block(128, '\0');      // catalogue number
    block += BigEndian(88200, 8);     // lead-in
    block += QByteArray(1, '\x80');   // a CD
    block += QByteArray(258, '\0');
    block += char(starts.size() + 1);
    const auto track = [&block](std::uint64_t offset, int number, const std::vector<std::uint64_t>& indexes) {
        block += BigEndian(offset, 8);
        block += char(number);
        block += QByteArray(12, '\0');  // ISRC
        block += QByteArray(14, '\0');  // audio, no pre-emphasis
        block += char(indexes.size());
        for (std::size_t k = 0; k < indexes.size(); ++k) {
            block += BigEndian(indexes[k], 8);
            block += char(indexes.size() == 1 ? 1 : k);  // INDEX 00, then 01
            block += QByteArray(3, '\0');
        }
    };
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (i == 0)
            track(starts[i], 1, {0});
        else
            track(starts[i] - 588 * 75, int(i + 1), {0, 588 * 75});  // a second of pregap
    }
    track(total, 170, {});
    return block;
}

// Writes `block` as a metadata block of type `type` right after the
// STREAMINFO block of the FLAC file.
bool InsertFlacBlock(const QString& path, int type, const QByteArray& block)
{
    QByteArray flac = ReadFile(path);
    if (!flac.startsWith("fLaC") || flac.size() < 42)
        return false;
    const bool streamInfoLast = (std::uint8_t(flac[4]) & 0x80) != 0;
    flac[4] = char(flac[4] & 0x7F);
    QByteArray header(1, char((streamInfoLast ? 0x80 : 0) | type));
    header += BigEndian(std::uint64_t(block.size()), 3);
    flac.insert(4 + 4 + 34, header + block);
    return WriteFile(path, flac);
}

constexpr char KSheet[] = R"(PERFORMER "Band"
TITLE "Album"
FILE "album.wav" WAVE
  TRACK 01 AUDIO
    TITLE "One"
    INDEX 01 00:00:00
  TRACK 02 AUDIO
    TITLE "Two"
    INDEX 00 00:01:00
    INDEX 01 00:01:50
)";

struct TListed {
    QString Name;  // the file, or "sheet#NN" for a track
    QString Image;
};

std::vector<TListed> Listed(const std::vector<TFolderFile>& files, const QString& folder)
{
    std::vector<TListed> listed;
    for (const TFolderFile& file : files) {
        const QString name = QDir(folder).relativeFilePath(file.File);
        if (file.Track)
            listed.push_back({QDir(folder).relativeFilePath(TrackSourceName(*file.Track)), name});
        else
            listed.push_back({name, QString()});
    }
    return listed;
}

}  // namespace

TEST(CueSourcesTest, SheetsStandForTheirTracks)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const auto path = [&](const char* name) { return folder + u'/' + QString::fromUtf8(name); };
    ASSERT_TRUE(MakeMedia(path("album.flac"), ToneInput(3)));  // the sheet names album.wav
    ASSERT_TRUE(MakeMedia(path("other.flac"), ToneInput(1)));
    ASSERT_TRUE(WriteFile(path("album.cue"), KSheet));
    ASSERT_TRUE(WriteFile(path("broken.cue"), "FILE \"x.wav\" WAVE\n  TRACK 01 AUDIO\n  INDEX 01 oops\n"));
    ASSERT_TRUE(WriteFile(path("lost.cue"), QByteArray(KSheet).replace("album.wav", "gone.wav")));

    struct Case {
        const char* name;
        std::vector<const char*> files;
        std::vector<std::pair<const char*, const char*>> listed;  // name, image
    } const cases[] = {
        {"image before its sheet", {"album.flac", "other.flac", "album.cue"},
         {{"other.flac", ""}, {"album.cue#01", "album.flac"}, {"album.cue#02", "album.flac"}}},
        {"sheet alone", {"album.cue"}, {{"album.cue#01", "album.flac"}, {"album.cue#02", "album.flac"}}},
        {"sheets that give no tracks stay", {"broken.cue", "lost.cue", "other.flac"},
         {{"broken.cue", ""}, {"lost.cue", ""}, {"other.flac", ""}}},
    };
    for (const Case& c : cases) {
        std::vector<TFolderFile> files;
        for (const char* name : c.files)
            files.push_back({path(name), QStringLiteral("Sub"), {}});
        const std::vector<TListed> listed = Listed(ExpandCueSheets(files), folder);
        ASSERT_EQ(listed.size(), c.listed.size()) << c.name;
        for (std::size_t i = 0; i < listed.size(); ++i) {
            EXPECT_EQ(listed[i].Name, QString::fromUtf8(c.listed[i].first)) << c.name << ' ' << i;
            EXPECT_EQ(listed[i].Image, QString::fromUtf8(c.listed[i].second)) << c.name << ' ' << i;
        }
    }
    // Where a sheet's FILE leads: below its folder, a full name, a Windows
    // folder of the ripping machine, another letter case or extension.
    ASSERT_TRUE(QDir().mkpath(path("CD1")));
    ASSERT_TRUE(MakeMedia(path("CD1/Side A.flac"), ToneInput(1)));
    const QString sheet = path("album.cue");
    for (const auto& [named, found] : std::vector<std::pair<QString, QString>>{
             {QStringLiteral("CD1/Side A.flac"), path("CD1/Side A.flac")},
             {QStringLiteral("CD1\\Side A.flac"), path("CD1/Side A.flac")},
             {path("other.flac"), path("other.flac")},
             {QStringLiteral("C:\\Rip\\other.wav"), path("other.flac")},
             {QStringLiteral("ALBUM.FLAC"), path("album.flac")},
             {QStringLiteral("gone.wav"), QString()},
         })
        EXPECT_EQ(FindCueImage(sheet, named), found) << named.toStdString();

    const std::vector<TFolderFile> tracks = ReadSheetTracks(path("album.cue"), QStringLiteral("Sub"));
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[1].SubFolder, QStringLiteral("Sub"));
    EXPECT_EQ(TrackCaption(*tracks[1].Track), QStringLiteral("02 Two — album.cue"));
    EXPECT_NE(ListKey(tracks[0]), ListKey(tracks[1]));
    EXPECT_NE(ListKey(tracks[0]), ListKey({path("album.flac"), QString(), {}}));
}

// The sheet of a FLAC file: a CUESHEET block (sample offsets, INDEX 01 after
// a pregap), a CUESHEET comment (with titles), or a block of one track,
// which is a file ripped on its own and stays whole.
TEST(CueSourcesTest, FlacFilesWithSheetsOfTheirOwn)
{
    QTemporaryDir dir;
    const QString block = dir.filePath(QStringLiteral("block.flac"));
    const QString comment = dir.filePath(QStringLiteral("comment.flac"));
    const QString single = dir.filePath(QStringLiteral("single.flac"));
    ASSERT_TRUE(MakeMedia(block, ToneInput(6)));
    ASSERT_TRUE(InsertFlacBlock(block, 5, CueSheetBlock({0, 588 * 75 * 2, 588 * 75 * 4 + 588 * 10}, 44100 * 6)));
    ASSERT_TRUE(MakeMedia(comment, ToneInput(3) << QStringLiteral("-metadata")
                                                << QStringLiteral("CUESHEET=") + QString::fromUtf8(KSheet)));
    ASSERT_TRUE(MakeMedia(single, ToneInput(2)));
    ASSERT_TRUE(InsertFlacBlock(single, 5, CueSheetBlock({0}, 44100 * 2)));

    const std::optional<TCueSheet> fromBlock = ReadFlacCueSheet(block);
    ASSERT_TRUE(fromBlock);
    ASSERT_EQ(fromBlock->Tracks.size(), 3u);
    const std::int64_t starts[] = {0, 75 * 2, 75 * 4 + 10};  // INDEX 01, in CD frames
    const std::int64_t ends[] = {75 * 2, 75 * 4 + 10, -1};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(fromBlock->Tracks[i].Number, std::int32_t(i + 1));
        EXPECT_EQ(fromBlock->Tracks[i].StartFrame, starts[i]) << i;
        EXPECT_EQ(fromBlock->Tracks[i].EndFrame, ends[i]) << i;
        EXPECT_EQ(fromBlock->Tracks[i].File, block);
    }

    const std::optional<TCueSheet> fromComment = ReadFlacCueSheet(comment);
    ASSERT_TRUE(fromComment);
    ASSERT_EQ(fromComment->Tracks.size(), 2u);
    EXPECT_EQ(fromComment->Tracks[1].Title, QStringLiteral("Two"));
    EXPECT_EQ(fromComment->Tracks[1].StartFrame, 75 + 50);
    EXPECT_EQ(fromComment->Tracks[1].File, comment);

    EXPECT_FALSE(ReadFlacCueSheet(single));
    const std::vector<TListed> listed =
        Listed(ExpandCueSheets({{block, QString(), {}}, {single, QString(), {}}}), dir.path());
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0].Name, QStringLiteral("block.flac#01"));
    EXPECT_EQ(listed[2].Image, QStringLiteral("block.flac"));
    EXPECT_EQ(listed[3].Name, QStringLiteral("single.flac"));
}
