// Album values in a batch: the files of a folder that the batch converts
// whole get the album's ReplayGain values, measured over those of them that
// were converted, before they take their names; a folder the batch does not
// convert whole gets track values only; a cancel leaves no file waiting.

#include "support/QtPrinters.h"
#include "batch/AlbumFolders.h"
#include "batch/BatchRun.h"
#include "engine/ConversionEngine.h"
#include "support/AudioLibrarySuite.h"
#include "support/ScratchMount.h"
#include "support/StandInConverter.h"
#include "support/Mp3Tags.h"
#include "support/TestMedia.h"

#include <QDir>
#include <QFile>

#include <id3v2tag.h>
#include <mpegfile.h>
#include <textidentificationframe.h>

#include <gtest/gtest.h>

#include <map>

namespace {

// Lists hidden and system entries and folders too, so that a temporary file or private folder left
// behind makes an exact comparison with the expected names fail.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Pink noise of about the same loudness in each file (so that the blocks
// across their meeting in ffmpeg's measure of them end to end barely count).
bool MakeTrack(const QString& path, int seed, double decibels)
{
    // The seed gives each file a noise of its own and the volume filter shifts its level: seed 4
    // with -1.5 ends in "seed=4:duration=4,volume=-1.5dB".
    return MakeMedia(path, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("anoisesrc=color=pink:amplitude=0.25:seed=%1:duration=4,volume=%2dB")
                                .arg(seed)
                                .arg(decibels),
                            QStringLiteral("-ac"), QStringLiteral("2"), QStringLiteral("-ar"), QStringLiteral("44100")});
}

// The encoding settings are the same for every test here; only the ReplayGain mode varies.
TBatchConverter Engine(TReplayGainMode replayGain)
{
    TConversionEngine engine;
    engine.SetEncodingSettings({memCBR, 128, 0, false, replayGain});
    return EngineConverter(engine);
}

// What a test needs to know of a batch once it is over. Failed holds file names without their
// folders, so they compare with plain literals.
struct TRun {
    int Converted = 0;
    QStringList Failed;
};

// Runs one batch from start to finish and gathers its outcome. `onStart` is called at each
// FileStarted signal with the run itself, which lets a test step in midway, for example to cancel.
// If the batch does not finish in time, the failure is recorded and the counts reached so far are
// still returned.
TRun RunBatch(const QStringList& sources, const TBatchConverter& converter, const QString& output, int jobs,
              const std::function<void(TBatchRun&, const TWorkItem&)>& onStart = {})
{
    TTestBatchList list(sources);
    TBatchRun run(list, converter, output.isEmpty(), output, jobs);
    if (onStart)
        QObject::connect(&run, &TBatchRun::FileStarted, &run,
                         [&](int, const TWorkItem& item) { onStart(run, item); });
    bool finished = false;
    // Connected before Start, so that the signal cannot be missed however soon the batch ends.
    QObject::connect(&run, &TBatchRun::Finished, &run, [&] { finished = true; });
    run.Start();
    EXPECT_TRUE(WaitUntil([&] { return finished; }, 120));
    TRun result;
    result.Converted = run.ConvertedCount();
    for (const TFailedFile& failed : run.FailedFiles())
        result.Failed += ExtractFileName(failed.FileName);
    return result;
}

}  // namespace

class AlbumGainTest : public TAudioLibrarySuite<AlbumGainTest> {};

// Compares the values written to the MP3 files with ffmpeg's own measure of the sources, both for
// each track and for the three as one album.
TEST_F(AlbumGainTest, TheFilesOfAFolderConvertedWholeGetTheAlbumsValues)
{
    TTestFolder folder;
    const QString album = folder.Root() + QStringLiteral("album/");
    const QString output = folder.Root() + QStringLiteral("out/");
    ASSERT_TRUE(QDir().mkpath(album) && QDir().mkpath(output));
    const QStringList names{QStringLiteral("01.flac"), QStringLiteral("02.flac"), QStringLiteral("03.flac")};
    QStringList sources;
    for (int i = 0; i < names.size(); ++i) {
        sources += album + names[i];
        // The tracks get seeds 3, 4 and 5 at 0, -1.5 and -3 dB. Their loudness differs by far more
        // than the tolerance of 0.1, so a track value written in place of the album's would show.
        ASSERT_TRUE(MakeTrack(sources.back(), 3 + i, -1.5 * i));
    }
    const TRun run = RunBatch(sources, Engine(rgMeasure), output, 3);
    EXPECT_EQ(run.Converted, 3);
    EXPECT_EQ(Entries(output), QStringList({QStringLiteral("01.mp3"), QStringLiteral("02.mp3"), QStringLiteral("03.mp3")}));

    // One measure over all three sources together, the reference for the album's gain and peak.
    const std::optional<TFFmpegLoudness> whole = FFmpegLoudness(sources);
    ASSERT_TRUE(whole);
    // Empty until the first file has been read; from then on it holds the previous file's album
    // gain, which the next one must match as text.
    std::optional<QString> albumGain;
    double largestPeak = 0;
    QString albumPeak;
    for (int i = 0; i < names.size(); ++i) {
        const std::map<QString, QString> frames = Mp3ReplayGainFrames(output + QStringLiteral("0%1.mp3").arg(i + 1));
        // Exactly the four frames looked up below: gain and peak, each for the track and for the
        // album.
        ASSERT_EQ(frames.size(), 4u) << i;
        const std::optional<TFFmpegLoudness> own = FFmpegLoudness({sources[i]});
        ASSERT_TRUE(own);
        // ReplayGain is taken relative to -18 LUFS: a track measured at -20 LUFS should get -18 -
        // (-20) = +2 dB.
        EXPECT_NEAR(GainOf(frames.at(QStringLiteral("REPLAYGAIN_TRACK_GAIN"))), -18 - own->Lufs, 0.1) << i;
        // Takes the peaks as the MP3 files state them, not as ffmpeg measures them. That is why
        // the final comparison with the album's peak can be exact, without a tolerance.
        largestPeak = std::max(largestPeak, frames.at(QStringLiteral("REPLAYGAIN_TRACK_PEAK")).toDouble());
        EXPECT_NEAR(GainOf(frames.at(QStringLiteral("REPLAYGAIN_ALBUM_GAIN"))), -18 - whole->Lufs, 0.1) << i;
        EXPECT_NEAR(frames.at(QStringLiteral("REPLAYGAIN_ALBUM_PEAK")).toDouble(), whole->Peak, 0.001) << i;
        // One album value for all of them.
        if (albumGain)
            EXPECT_EQ(frames.at(QStringLiteral("REPLAYGAIN_ALBUM_GAIN")), *albumGain) << i;
        albumGain = frames.at(QStringLiteral("REPLAYGAIN_ALBUM_GAIN"));
        albumPeak = frames.at(QStringLiteral("REPLAYGAIN_ALBUM_PEAK"));
    }
    // The album's peak is its loudest track's.
    EXPECT_EQ(albumPeak.toDouble(), largestPeak);
}

// Runs each case in a folder of its own and checks, for each MP3 file, whether track and album
// gains are there; their size is not looked at.
TEST_F(AlbumGainTest, OnlyAFolderConvertedWholeIsAnAlbum)
{
    const struct {
        const char* name;
        QStringList inFolder;     // made in the folder
        QStringList inBatch;      // of them, given to the batch
        QString besides;          // another file in the folder, not a source of the batch
        TReplayGainMode mode;
        QStringList withAlbum;    // the MP3 files that get album values
        QStringList withTrack;    // those that get track values
        // Also decides which failures are expected: a number below that of the batch's files means
        // that broken.flac, and nothing else, has to fail.
        int converted;
    } cases[] = {
        {"the whole folder", {"a.flac", "b.flac"}, {"a.flac", "b.flac"}, {}, rgMeasure,
         {"a.mp3", "b.mp3"}, {"a.mp3", "b.mp3"}, 2},
        {"a source left out: track values only", {"a.flac", "b.flac", "c.flac"}, {"a.flac", "b.flac"}, {}, rgMeasure,
         {}, {"a.mp3", "b.mp3"}, 2},
        {"an earlier run's MP3 file beside its source is no other track", {"a.flac", "b.flac"}, {"a.flac", "b.flac"},
         "a (2).mp3", rgMeasure, {"a.mp3", "b.mp3"}, {"a.mp3", "b.mp3"}, 2},
        {"a file that is no source does not count", {"a.flac", "b.flac"}, {"a.flac", "b.flac"}, "cover.jpg",
         rgMeasure, {"a.mp3", "b.mp3"}, {"a.mp3", "b.mp3"}, 2},
        {"a source that fails: the album of the others", {"a.flac", "b.flac"}, {"a.flac", "b.flac", "broken.flac"},
         "broken.flac", rgMeasure, {"a.mp3", "b.mp3"}, {"a.mp3", "b.mp3"}, 2},
        {"keep: nothing measured", {"a.flac", "b.flac"}, {"a.flac", "b.flac"}, {}, rgKeep, {}, {}, 2},
        {"none: nothing measured", {"a.flac", "b.flac"}, {"a.flac", "b.flac"}, {}, rgNone, {}, {}, 2},
    };
    for (const auto& c : cases) {
        // A new folder for each case, since files left from an earlier one would count as sources
        // that the batch leaves out.
        TTestFolder folder;
        const QString output = folder.Root() + QStringLiteral("out/");
        ASSERT_TRUE(QDir().mkpath(output));
        int seed = 1;
        for (const QString& name : c.inFolder)
            ASSERT_TRUE(MakeTrack(folder.Root() + name, seed++, 0));
        // The file holds plain text whatever its extension. So broken.flac looks like a source by
        // its name but cannot be decoded, while the other names only test what the folder check
        // counts.
        if (!c.besides.isEmpty())
            ASSERT_TRUE(WriteFile(folder.Root() + c.besides, "not a sound"));
        const TRun run = RunBatch(folder.InRoot(c.inBatch), Engine(c.mode), output, 2);
        // Goes through the files that are there, so a missing MP3 file is not noticed in this
        // loop; the count of converted files after it catches that.
        for (const QString& mp3 : Entries(output)) {
            const std::map<QString, QString> frames = Mp3ReplayGainFrames(output + mp3);
            EXPECT_EQ(frames.count(QStringLiteral("REPLAYGAIN_TRACK_GAIN")), c.withTrack.contains(mp3) ? 1u : 0u)
                << c.name << ": " << mp3.toStdString();
            EXPECT_EQ(frames.count(QStringLiteral("REPLAYGAIN_ALBUM_GAIN")), c.withAlbum.contains(mp3) ? 1u : 0u)
                << c.name << ": " << mp3.toStdString();
        }
        EXPECT_EQ(run.Converted, c.converted) << c.name;
        // With three files in the batch and two converted, the list must be broken.flac alone;
        // with two of two it must be empty.
        EXPECT_EQ(run.Failed, c.converted < c.inBatch.size() ? QStringList{QStringLiteral("broken.flac")} : QStringList())
            << c.name;
    }
}

// Cancels a batch of three while its second file is starting, at a moment when the first is done
// but its album is not complete.
TEST_F(AlbumGainTest, ACancelLeavesNoFileWaitingForItsAlbum)
{
    // On a disk without unnamed files too, where a waiting file lies in a
    // private folder of ours.
    TFatMount fat;
    TTestFolder plain;
    // Without the FAT mount the second root is an empty string and is skipped, so the test still
    // covers the ordinary folder.
    for (const QString& root : {plain.Root(), fat.IsMounted() ? fat.Path() + u'/' : QString()}) {
        if (root.isEmpty())
            continue;
        const QString album = root + QStringLiteral("album/");
        const QString output = root + QStringLiteral("out/");
        ASSERT_TRUE(QDir().mkpath(album) && QDir().mkpath(output));
        QStringList sources;
        for (const char* name : {"1.flac", "2.flac", "3.flac"}) {
            sources += album + QString::fromLatin1(name);
            // The source has just been added, so the size serves as the seed: 1, 2 and 3.
            ASSERT_TRUE(MakeTrack(sources.back(), int(sources.size()), 0));
        }
        // One at a time: the first has ended, and waits, when the second starts.
        const TRun run = RunBatch(sources, Engine(rgMeasure), output, 1, [](TBatchRun& batch, const TWorkItem& item) {
            // Numbers count from one. With a single job the first file has ended by now, and
            // neither the second nor the third may leave an MP3 file.
            if (item.Number == 2)
                batch.Cancel();
        });
        // The file that had ended is kept, with its own values alone; nothing else is left.
        EXPECT_EQ(run.Converted, 1) << root.toStdString();
        // Files stopped or never begun because of the cancel are not reported as failed.
        EXPECT_TRUE(run.Failed.isEmpty()) << root.toStdString();
        // Entries lists hidden names and folders too, so this also proves that the private folder
        // of a waiting file is gone.
        EXPECT_EQ(Entries(output), QStringList{QStringLiteral("1.mp3")}) << root.toStdString();
        const std::map<QString, QString> frames = Mp3ReplayGainFrames(output + QStringLiteral("1.mp3"));
        EXPECT_EQ(frames.count(QStringLiteral("REPLAYGAIN_TRACK_GAIN")), 1u) << root.toStdString();
        EXPECT_EQ(frames.count(QStringLiteral("REPLAYGAIN_ALBUM_GAIN")), 0u) << root.toStdString();
    }
}

// Tests the folder check by itself, without a conversion. The two files named "02 song" differ
// only in extension and stand for one track, so the folder holds two tracks, and a batch with "01
// intro.flac" and either form of the second is whole.
TEST(AlbumFoldersTest, AFolderIsWholeWhenEverySourceInItIsInTheBatch)
{
    TTestFolder folder;
    // Every file holds just "x", so the answer has to come from the names, not from what is in the
    // files.
    for (const char* name : {"01 intro.flac", "02 song.ogg", "02 song.mp3", "cover.jpg", ".hidden.flac", "notes.txt"})
        ASSERT_TRUE(WriteFile(folder.Root() + QString::fromLatin1(name), "x"));
    ASSERT_TRUE(QDir().mkpath(folder.Root() + QStringLiteral("sub")));
    // A source by its name, but one level down: if sub-folders were searched, it would be missing
    // from every batch below and no case could be whole.
    ASSERT_TRUE(WriteFile(folder.Root() + QStringLiteral("sub/03.flac"), "x"));
    const struct {
        const char* name;
        QStringList batch;
        // For the letter-case row the answer follows FileNameCase: true where file names compare
        // without regard to case, false elsewhere.
        bool whole;
    } cases[] = {
        {"every source; a sub-folder, hidden files and others do not count", {"01 intro.flac", "02 song.ogg"}, true},
        {"the other form of a track counts as that track", {"01 intro.flac", "02 song.mp3"}, true},
        {"letter case as file names compare", {"01 INTRO.flac", "02 song.ogg"}, FileNameCase() == Qt::CaseInsensitive},
        {"one left out", {"01 intro.flac"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsWholeFolderInBatch(folder.Root(), c.batch), c.whole) << c.name;
    // This folder was never made. It must not pass as whole merely because no source can be found
    // in it that the batch lacks.
    EXPECT_FALSE(IsWholeFolderInBatch(folder.Root() + QStringLiteral("gone/"), {QStringLiteral("a.flac")}));
    // The key depends on the folder alone: two files with different names and extensions give the
    // same one, and neither has to exist.
    EXPECT_EQ(SourceFolderKey(folder.Root() + QStringLiteral("a.flac")),
              SourceFolderKey(folder.Root() + QStringLiteral("b.ogg")));
}
