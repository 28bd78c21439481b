// corvantis-cli over a library that is kept: run again with --existing skip
// it converts only what is new, starting no lame for the rest (counted by a
// stand-in for lame on the PATH), and --name makes a tree of safe names from
// the tags; both settings saved by the window count too.

#include "support/QtPrinters.h"
#include "support/CliProcess.h"
#include "support/MediaSuite.h"
#include "support/TestMedia.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList Tone(const QStringList& metadata)
{
    QStringList options{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("sine=frequency=440:sample_rate=44100:duration=0.5"), QStringLiteral("-c:a"),
                        QStringLiteral("flac")};
    for (const QString& field : metadata)
        options << QStringLiteral("-metadata") << field;
    return options;
}

const TMediaSet KMedia(QStringLiteral("CliLibraryTest"), [] {
    return std::vector<TMediaRecipe>{
        {QStringLiteral("tagged.flac"),
         Tone({"album_artist=AC/DC", "artist=Bon", "album=Live: 1991", "title=Who: Me?", "track=1"})},
        {QStringLiteral("second.flac"),
         Tone({"album_artist=AC/DC", "artist=Bon", "album=Live: 1991", "title=Thunder", "track=2"})},
        {QStringLiteral("untagged.flac"), Tone({})},
    };
});

}  // namespace

class CliLibraryTest : public TMediaSuite<KMedia> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Work.isValid());
        ASSERT_TRUE(QDir().mkpath(Tools()));
        // Counts each start of lame, then runs the real one.
        ASSERT_TRUE(WriteFile(Tools() + QStringLiteral("/lame"),
                              "#!/bin/sh\necho started >> \"$0.starts\"\nexec " + ProgramOnPath(QStringLiteral("lame")) +
                                  " \"$@\"\n",
                              true));
        Environment = QProcessEnvironment::systemEnvironment();
        Environment.insert(QStringLiteral("PATH"), Tools() + QStringLiteral(":/usr/bin:/bin"));
        Environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Work.filePath(QStringLiteral("config")));
    }

    QString Tools() const { return Work.filePath(QStringLiteral("tools")); }
    QString Path(const QString& relative) const { return Work.filePath(relative); }
    int LameStarts() const { return int(ReadFile(Tools() + QStringLiteral("/lame.starts")).count("started")); }

    void Place(const char* media, const QString& relative) const
    {
        const QString target = Path(relative);
        ASSERT_TRUE(QDir().mkpath(target.left(target.lastIndexOf(u'/'))));
        ASSERT_TRUE(QFile::copy(Media->Path(media), target)) << relative.toStdString();
    }

    CliRun Run(const QStringList& arguments) const { return RunCli(arguments, Environment); }

    QTemporaryDir Work;
    QProcessEnvironment Environment;
};

// A tree converted, a file added, and the tree converted again with
// --existing skip: only the new file starts a lame, the others are skipped
// with their lines, and the run succeeds. Once more: no lame at all.
TEST_F(CliLibraryTest, ARunAgainConvertsOnlyWhatIsNew)
{
    Place("tagged.flac", QStringLiteral("src/A/one.flac"));
    Place("untagged.flac", QStringLiteral("src/two.flac"));
    const QStringList arguments{QStringLiteral("-r"), QStringLiteral("--no-split"), QStringLiteral("-o"),
                                Path(QStringLiteral("out")), Path(QStringLiteral("src"))};
    const CliRun first = Run(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.out.toStdString() << first.err.toStdString();
    EXPECT_EQ(LameStarts(), 2);

    Place("second.flac", QStringLiteral("src/A/three.flac"));
    const CliRun second = Run(QStringList{QStringLiteral("--existing"), QStringLiteral("skip")} + arguments);
    EXPECT_EQ(second.exitCode, 0) << second.out.toStdString() << second.err.toStdString();
    EXPECT_EQ(LameStarts(), 3);
    EXPECT_TRUE(second.out.contains(QStringLiteral("skipped: %1: %2 exists\n")
                                        .arg(Path(QStringLiteral("src/A/one.flac")), Path(QStringLiteral("out/A/one.mp3")))))
        << second.out.toStdString();
    EXPECT_TRUE(second.out.contains(QStringLiteral("skipped: %1: %2 exists\n")
                                        .arg(Path(QStringLiteral("src/two.flac")), Path(QStringLiteral("out/two.mp3")))));
    EXPECT_TRUE(second.out.contains(QStringLiteral("converted: %1 -> %2\n")
                                        .arg(Path(QStringLiteral("src/A/three.flac")),
                                             Path(QStringLiteral("out/A/three.mp3")))));
    EXPECT_TRUE(second.out.endsWith(QStringLiteral("1 converted, 2 skipped.\n"))) << second.out.toStdString();
    EXPECT_EQ(ProbeMedia(Path(QStringLiteral("out/A/three.mp3"))).AudioStreams, 1);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("out/A/one (2).mp3"))));

    const CliRun third = Run(QStringList{QStringLiteral("--existing=skip")} + arguments);
    EXPECT_EQ(third.exitCode, 0);
    EXPECT_EQ(LameStarts(), 3);
    EXPECT_EQ(third.out.count(QStringLiteral("skipped: ")), 3);
    EXPECT_TRUE(third.out.endsWith(QStringLiteral("0 converted, 3 skipped.\n"))) << third.out.toStdString();

    // Without the option a taken name is numbered, as always.
    const CliRun numbered = Run(arguments);
    EXPECT_EQ(numbered.exitCode, 0);
    EXPECT_TRUE(numbered.out.endsWith(QStringLiteral("All 3 files converted.\n")));
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("out/A/one (2).mp3"))));
}

// Names from the tags: the album artist and album make folders in place of
// the kept sub-folder, "/" and ":" and "?" in tag values become "_", a file
// without tags keeps its name; run again with skip, the names tested are
// the pattern's.
TEST_F(CliLibraryTest, NamesFromTagsMakeATreeOfSafeNames)
{
    Place("tagged.flac", QStringLiteral("src/sub/one.flac"));
    Place("second.flac", QStringLiteral("src/sub/two.flac"));
    Place("untagged.flac", QStringLiteral("src/sub/bare.flac"));
    const QStringList arguments{QStringLiteral("-r"), QStringLiteral("--name"),
                                QStringLiteral("{albumartist}/{album}/{track} {title}"), QStringLiteral("-o"),
                                Path(QStringLiteral("out")), Path(QStringLiteral("src"))};
    const CliRun run = Run(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    const QString album = Path(QStringLiteral("out/AC_DC/Live_ 1991/"));
    EXPECT_TRUE(QFile::exists(album + QStringLiteral("01 Who_ Me_.mp3"))) << run.out.toStdString();
    EXPECT_TRUE(QFile::exists(album + QStringLiteral("02 Thunder.mp3")));
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("out/bare.mp3"))));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("out/sub"))));
    const TProbeResult probed = ProbeMedia(album + QStringLiteral("01 Who_ Me_.mp3"));
    EXPECT_EQ(probed.Tags.value(QStringLiteral("title")).toString(), QStringLiteral("Who: Me?"));  // the tag as it was
    EXPECT_EQ(probed.Tags.value(QStringLiteral("album_artist")).toString(), QStringLiteral("AC/DC"));

    const CliRun again = Run(QStringList{QStringLiteral("--existing"), QStringLiteral("skip")} + arguments);
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_TRUE(again.out.contains(QStringLiteral("skipped: %1: %2 exists\n")
                                       .arg(Path(QStringLiteral("src/sub/one.flac")), album + QStringLiteral("01 Who_ Me_.mp3"))))
        << again.out.toStdString();
    EXPECT_TRUE(again.out.endsWith(QStringLiteral("0 converted, 3 skipped.\n"))) << again.out.toStdString();
}

// The window's saved settings count, and the options override them; a
// pattern that cannot be used is refused as bad usage.
TEST_F(CliLibraryTest, SavedSettingsCountAndOptionsOverrideThem)
{
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("config/Veltrane"))));
    ASSERT_TRUE(WriteFile(Path(QStringLiteral("config/Veltrane/Corvantis.conf")),
                          "[General]\nExistingFiles=1\nNamePattern={track} {title}\n"));
    Place("tagged.flac", QStringLiteral("src/one.flac"));
    const QStringList arguments{QStringLiteral("-o"), Path(QStringLiteral("out")), Path(QStringLiteral("src"))};
    ASSERT_EQ(Run(arguments).exitCode, 0);
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("out/01 Who_ Me_.mp3"))));
    const CliRun skipped = Run(arguments);
    EXPECT_TRUE(skipped.out.endsWith(QStringLiteral("0 converted, 1 skipped.\n"))) << skipped.out.toStdString();
    const CliRun numbered = Run(QStringList{QStringLiteral("--existing"), QStringLiteral("number"),
                                            QStringLiteral("--name"), QStringLiteral("{name}")} +
                                arguments);
    EXPECT_EQ(numbered.exitCode, 0);
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("out/one.mp3")))) << numbered.out.toStdString();

    for (const QStringList& bad : {QStringList{QStringLiteral("--name"), QStringLiteral("{album}/")},
                                   QStringList{QStringLiteral("--name="), Path(QStringLiteral("src"))},
                                   QStringList{QStringLiteral("--existing"), QStringLiteral("overwrite")}}) {
        const CliRun refused = Run(bad + arguments);
        EXPECT_EQ(refused.exitCode, 2) << bad.join(u' ').toStdString();
        EXPECT_TRUE(refused.err.contains(QStringLiteral("--"))) << refused.err.toStdString();
    }
    EXPECT_TRUE(Run({QStringLiteral("--name"), QStringLiteral("/{title}"), Path(QStringLiteral("src"))})
                    .err.contains(QStringLiteral("the pattern must not begin with \"/\"")));
}
