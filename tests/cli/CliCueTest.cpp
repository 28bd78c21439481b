// corvantis-cli over albums kept as one image with a CUE sheet: the sheet
// stands for its tracks (named "{track} {title}", tagged from the sheet over
// the image's tags), each track cut from its INDEX 01 to the next track's
// and gapless, so that the decoded tracks laid end to end are the image
// sample for sample; the image is not converted whole. A sheet that gives
// no tracks fails with its reason.

#include "support/QtPrinters.h"
#include "support/CliProcess.h"
#include "support/MediaSuite.h"
#include "support/TestMedia.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <id3v2tag.h>
#include <mpegfile.h>
#include <tpropertymap.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int KRate = 44100;
constexpr std::int64_t KSamplesPerCdFrame = KRate / 75;

QStringList Tone(double seconds, const QStringList& extra = {})
{
    return QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                       QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds),
                       QStringLiteral("-ac"), QStringLiteral("2"), QStringLiteral("-metadata"),
                       QStringLiteral("ARTIST=Image Artist"), QStringLiteral("-metadata"),
                       QStringLiteral("COPYRIGHT=(c) Label")} +
           extra;
}

// Three tracks; the second has a pregap (INDEX 00), which stays in the first.
constexpr char KSheet[] = R"(REM GENRE "Jazz"
REM DATE 1999
PERFORMER "The Band"
TITLE "The Album"
FILE "album.wav" WAVE
  TRACK 01 AUDIO
    TITLE "One: Start"
    INDEX 01 00:00:00
  TRACK 02 AUDIO
    TITLE "Two"
    PERFORMER "Guest"
    ISRC GBAAA9900002
    INDEX 00 00:04:50
    INDEX 01 00:05:00
  TRACK 03 AUDIO
    TITLE "Three"
    INDEX 01 00:10:37
)";

// Two images: the first holds tracks 1 and 2, the second track 3.
constexpr char KTwoFiles[] = R"(PERFORMER "The Band"
TITLE "The Album"
FILE "side a.flac" WAVE
  TRACK 01 AUDIO
    TITLE "One: Start"
    INDEX 01 00:00:00
  TRACK 02 AUDIO
    TITLE "Two"
    INDEX 01 00:05:00
FILE "side b.flac" WAVE
  TRACK 03 AUDIO
    TITLE "Three"
    INDEX 01 00:00:00
)";

// A long image, for tracks cut into pieces on several cores.
constexpr char KLong[] = R"(TITLE "Long"
FILE "long.flac" WAVE
  TRACK 01 AUDIO
    TITLE "One: Start"
    INDEX 01 00:00:00
  TRACK 02 AUDIO
    TITLE "Two"
    INDEX 01 01:10:20
  TRACK 03 AUDIO
    TITLE "Three"
    INDEX 01 02:20:41
)";

const TMediaSet KMedia(QStringLiteral("CliCueTest"), [] {
    return std::vector<TMediaRecipe>{
        {QStringLiteral("album.flac"),
         Tone(15, {QStringLiteral("-metadata"), QStringLiteral("MUSICBRAINZ_ALBUMID=album-id"),
                   QStringLiteral("-metadata"), QStringLiteral("MUSICBRAINZ_TRACKID=whole-image-id")})},
        {QStringLiteral("side a.flac"), Tone(10.5)},
        {QStringLiteral("side b.flac"), Tone(4.5)},
        {QStringLiteral("long.flac"), Tone(210)},
        {QStringLiteral("embedded.flac"),
         Tone(15, {QStringLiteral("-metadata"), QStringLiteral("CUESHEET=") + QString::fromUtf8(KSheet)})},
    };
});

// The fields of the MP3 file's ID3v2 tag as TagLib names them.
TagLib::PropertyMap Id3v2Properties(const QString& path)
{
    TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
    return file.ID3v2Tag() ? file.ID3v2Tag()->properties() : TagLib::PropertyMap();
}

std::int64_t DecodedFrames(const std::vector<float>& samples)
{
    return std::int64_t(samples.size() / 2);
}

}  // namespace

class CliCueTest : public TMediaSuite<KMedia> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Work.isValid());
        Environment = QProcessEnvironment::systemEnvironment();
        Environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Work.filePath(QStringLiteral("config")));
    }

    QString Path(const QString& relative) const { return Work.filePath(relative); }

    void Place(const char* media, const QString& relative) const
    {
        ASSERT_TRUE(QDir().mkpath(Path(relative).section(u'/', 0, -2)));
        ASSERT_TRUE(QFile::copy(Media->Path(media), Path(relative))) << relative.toStdString();
    }

    CliRun Run(const QStringList& arguments) const { return RunCli(arguments, Environment); }

    QTemporaryDir Work;
    QProcessEnvironment Environment;
};

// Each layout of an album: the folder of an image and its sheet, a sheet of
// two images, a FLAC file with its sheet inside, and a long image cut into
// pieces on several cores. Every track is as long as the sheet says, the
// tracks are the image sample for sample, and each carries its own tags.
TEST_F(CliCueTest, AnAlbumImageGivesItsTracksGapless)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> files;  // media, place
        QByteArray sheet;                                         // written as src/album.cue
        QStringList arguments;
        std::vector<const char*> images;  // decoded end to end: the tracks' whole
        std::vector<std::int64_t> frames;  // each track's, in CD frames; -1: the rest
        bool sheetTags;
    } const cases[] = {
        {"a folder of an image and its sheet", {{"album.flac", "src/album.flac"}}, KSheet,
         {QStringLiteral("src")}, {"album.flac"}, {5 * 75, 5 * 75 + 37, -1}, true},
        {"a sheet of two images",
         {{"side a.flac", "src/side a.flac"}, {"side b.flac", "src/side b.flac"}}, KTwoFiles,
         {QStringLiteral("src/album.cue"), QStringLiteral("src/side a.flac")}, {"side a.flac", "side b.flac"},
         {5 * 75, -1, -1}, false},
        {"a FLAC file with its own sheet", {{"embedded.flac", "src/embedded.flac"}}, QByteArray(),
         {QStringLiteral("src")}, {"embedded.flac"}, {5 * 75, 5 * 75 + 37, -1}, true},
        {"a long image on several cores", {{"long.flac", "src/long.flac"}}, KLong,
         {QStringLiteral("-j"), QStringLiteral("6"), QStringLiteral("src/album.cue")}, {"long.flac"},
         {70 * 75 + 20, 70 * 75 + 21, -1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(Path(QStringLiteral("src"))).removeRecursively());
        ASSERT_TRUE(QDir(Path(QStringLiteral("out"))).removeRecursively());
        for (const auto& [media, place] : c.files)
            Place(media, QString::fromUtf8(place));
        if (!c.sheet.isEmpty())
            ASSERT_TRUE(WriteFile(Path(QStringLiteral("src/album.cue")), c.sheet));

        QStringList arguments{QStringLiteral("-o"), Path(QStringLiteral("out"))};
        for (const QString& argument : c.arguments)
            arguments += argument.startsWith(QLatin1String("src")) ? Path(argument) : argument;
        const CliRun run = Run(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
        const QStringList made = QDir(Path(QStringLiteral("out"))).entryList(QDir::Files, QDir::Name);
        ASSERT_EQ(made, (QStringList{QStringLiteral("01 One_ Start.mp3"), QStringLiteral("02 Two.mp3"),
                                     QStringLiteral("03 Three.mp3")}));

        std::vector<float> joined;
        std::vector<float> image;
        QString messages;
        for (std::size_t i = 0; i < made.size(); ++i) {
            const std::vector<float> track = DecodeStrictly(Path(QStringLiteral("out/") + made[i]), &messages);
            ASSERT_FALSE(track.empty()) << messages.toStdString();
            if (c.frames[i] >= 0)
                EXPECT_EQ(DecodedFrames(track), c.frames[i] * KSamplesPerCdFrame) << i;
            joined.insert(joined.end(), track.begin(), track.end());
        }
        for (const char* name : c.images) {
            const std::vector<float> decoded = DecodeStrictly(Media->Path(name), &messages);
            image.insert(image.end(), decoded.begin(), decoded.end());
        }
        ASSERT_EQ(DecodedFrames(joined), DecodedFrames(image));
        // MP3 is lossy; no click or gap where the tracks meet.
        float worst = 0;
        for (std::size_t k = 0; k < joined.size(); ++k)
            worst = std::max(worst, std::abs(joined[k] - image[k]));
        EXPECT_LT(worst, 0.02f);

        const TProbeResult second = ProbeMedia(Path(QStringLiteral("out/02 Two.mp3")));
        EXPECT_EQ(second.Tags.value(QStringLiteral("title")).toString(), QStringLiteral("Two"));
        EXPECT_EQ(second.Tags.value(QStringLiteral("track")).toString(), QStringLiteral("2/3"));
        EXPECT_EQ(second.Tags.value(QStringLiteral("copyright")).toString(), QStringLiteral("(c) Label"));
        if (c.sheetTags) {
            EXPECT_EQ(second.Tags.value(QStringLiteral("artist")).toString(), QStringLiteral("Guest"));
            EXPECT_EQ(second.Tags.value(QStringLiteral("album")).toString(), QStringLiteral("The Album"));
            EXPECT_EQ(second.Tags.value(QStringLiteral("album_artist")).toString(), QStringLiteral("The Band"));
            EXPECT_EQ(second.Tags.value(QStringLiteral("genre")).toString(), QStringLiteral("Jazz"));
            EXPECT_EQ(second.Tags.value(QStringLiteral("date")).toString(), QStringLiteral("1999"));
            // The album's fields of the image's tags are the track's too;
            // the image's own recording's are not, the sheet's are.
            const TagLib::PropertyMap fields = Id3v2Properties(Path(QStringLiteral("out/02 Two.mp3")));
            EXPECT_EQ(fields["ISRC"].toString().to8Bit(true), "GBAAA9900002");
            EXPECT_FALSE(fields.contains("MUSICBRAINZ_TRACKID"));
            EXPECT_FALSE(fields.contains("CUESHEET"));
            // The tracks of one image are one album: its values are measured over them all.
            EXPECT_TRUE(fields.contains("REPLAYGAIN_ALBUM_GAIN"));
            EXPECT_TRUE(fields.contains("REPLAYGAIN_TRACK_GAIN"));
        }
    }
}

// Run again with --existing skip, the tracks are skipped by the names the
// pattern gives them; a name pattern makes the album's tree.
TEST_F(CliCueTest, TracksAreSkippedAndNamedLikeFiles)
{
    Place("album.flac", QStringLiteral("src/album.flac"));
    ASSERT_TRUE(WriteFile(Path(QStringLiteral("src/album.cue")), KSheet));
    const QStringList arguments{QStringLiteral("--name"), QStringLiteral("{albumartist}/{album}/{track} {title}"),
                                QStringLiteral("--existing"), QStringLiteral("skip"), QStringLiteral("-o"),
                                Path(QStringLiteral("out")), Path(QStringLiteral("src"))};
    const CliRun first = Run(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.out.toStdString() << first.err.toStdString();
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("out/The Band/The Album/02 Two.mp3"))));
    EXPECT_EQ(QDir(Path(QStringLiteral("out/The Band/The Album"))).entryList(QDir::Files).size(), 3);
    EXPECT_TRUE(first.out.contains(QStringLiteral("album.cue#02 -> ")));

    const CliRun again = Run(arguments);
    ASSERT_EQ(again.exitCode, 0) << again.out.toStdString();
    EXPECT_EQ(again.out.count(QStringLiteral("skipped: ")), 3) << again.out.toStdString();
    EXPECT_EQ(QDir(Path(QStringLiteral("out/The Band/The Album"))).entryList(QDir::Files).size(), 3);
}

// Converted again beside the image, the tracks are numbered and are still
// one album: the MP3 files of the first run are no other tracks of it.
TEST_F(CliCueTest, TracksConvertedAgainBesideTheirImageAreStillAnAlbum)
{
    Place("album.flac", QStringLiteral("src/album.flac"));
    ASSERT_TRUE(WriteFile(Path(QStringLiteral("src/album.cue")), KSheet));
    for (int run = 0; run < 2; ++run) {
        const CliRun converted = Run({Path(QStringLiteral("src/album.cue"))});
        ASSERT_EQ(converted.exitCode, 0) << converted.out.toStdString() << converted.err.toStdString();
    }
    const TagLib::PropertyMap again = Id3v2Properties(Path(QStringLiteral("src/02 Two (2).mp3")));
    EXPECT_TRUE(again.contains("REPLAYGAIN_ALBUM_GAIN"));
}

// A sheet whose image is missing, and one that is no sheet, fail with
// their reasons; the other sources of the batch are converted.
TEST_F(CliCueTest, SheetsThatGiveNoTracksFailWithTheirReason)
{
    Place("side b.flac", QStringLiteral("src/other.flac"));
    ASSERT_TRUE(WriteFile(Path(QStringLiteral("src/lost.cue")), QByteArray(KSheet).replace("album.wav", "gone.wav")));
    ASSERT_TRUE(WriteFile(Path(QStringLiteral("src/broken.cue")), "TRACK 01 AUDIO\nINDEX 01 00:00:00\n"));
    const CliRun run = Run({QStringLiteral("-o"), Path(QStringLiteral("out")), Path(QStringLiteral("src"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains(QStringLiteral("lost.cue: The image “gone.wav” that the CUE sheet names is missing.")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("broken.cue: The CUE sheet")))
        << run.out.toStdString();
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("out/other.mp3"))));
}
