// --porcelain: the lines a script reads, the same in every language.

#include "support/QtPrinters.h"
#include "support/CliProcess.h"
#include "support/MediaSuite.h"
#include "support/TestMedia.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Stands at namespace scope because the fixture takes it as a template argument. The recipe asks
// for half a second of a 440 Hz sine.
const TMediaSet KMedia(QStringLiteral("CliPorcelainTest"), [] {
    return std::vector<TMediaRecipe>{
        {QStringLiteral("tone.wav"), {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                      QStringLiteral("sine=frequency=440:duration=0.5")}}};
});

}  // namespace

class CliPorcelainTest : public TMediaSuite<KMedia> {
protected:
    QString Path(const QString& name) const { return Work.filePath(name); }
    // GoogleTest builds a new fixture for each test, so each gets its own folder, which is removed
    // with it.
    QTemporaryDir Work;
};

// One line per file in list order (one job; folders in natural order), with
// tabs and line breaks of names escaped, the failure's kind, the English
// reason under a German locale, and no progress or summary.
TEST_F(CliPorcelainTest, OneTabSeparatedLinePerFileInEveryLanguage)
{
    const QString in = Path(QStringLiteral("in"));
    const QString out = Path(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(in) && QDir().mkpath(out));
    // By plain character order "song 10" would come before "song 2"; the expected lines have 2
    // first.
    for (const char* name : {"song 10.wav", "song 2.wav", "tab\there.wav"})
        ASSERT_TRUE(QFile::copy(Media->Path(QStringLiteral("tone.wav")), in + u'/' + QString::fromUtf8(name)));
    ASSERT_TRUE(WriteFile(in + QStringLiteral("/broken.wav"), "not audio at all"));
    // Sits where the result of "song 2.wav" would go, so that "--existing skip" has something to
    // skip. Its content is compared after the run to show that it was not overwritten.
    ASSERT_TRUE(WriteFile(out + QStringLiteral("/song 2.mp3"), "kept"));
    const QString missing = Path(QStringLiteral("gone.flac"));

    QProcessEnvironment german = QProcessEnvironment::systemEnvironment();
    // LANGUAGE and LC_ALL take precedence over LANG, so one inherited from the caller could undo
    // the German setting.
    german.remove(QStringLiteral("LANGUAGE"));
    german.remove(QStringLiteral("LC_ALL"));
    german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    const CliRun run = RunCli({QStringLiteral("--porcelain"), QStringLiteral("--existing"), QStringLiteral("skip"),
                               QStringLiteral("-j1"), QStringLiteral("-o"), out, in, missing},
                              german);
    // Two failed files make the exit code 1, even though others were converted.
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    const QStringList lines = run.out.split(u'\n');
    // The final empty string comes from splitting after the last line feed. Comparing whole lists
    // also rules out extra lines. In the file names "\\t" is a backslash and a "t", while the "\t"
    // between fields is a real tab.
    const QStringList expected = {
        QStringLiteral("skipped\t%1/song 2.wav\t%2/song 2.mp3").arg(in, out),
        QStringLiteral("failed\t%1/broken.wav\tnotaudio\tIt is not an audio file, or not the kind of file its "
                       "name says.")
            .arg(in),
        QStringLiteral("converted\t%1/song 10.wav\t%2/song 10.mp3").arg(in, out),
        QStringLiteral("converted\t%1/tab\\there.wav\t%2/tab\\there.mp3").arg(in, out),
        QStringLiteral("failed\t%1\tsourcemissing\tThe file does not exist.").arg(missing),
        QString(),
    };
    EXPECT_EQ(lines, expected) << run.out.toStdString();
    EXPECT_EQ(ReadFile(out + QStringLiteral("/song 2.mp3")), QByteArray("kept"));
    // Only the printed name is escaped; the file on disk has the real tab.
    EXPECT_TRUE(ProbeMedia(out + QStringLiteral("/tab\there.mp3")).Ok);

    // The output folder is new, so nothing is skipped this time. Giving the option twice, once
    // shortened, does no harm.
    const CliRun all = RunCli({QStringLiteral("--porcelain"), QStringLiteral("--por"), QStringLiteral("-o"),
                               Path(QStringLiteral("again")), in + QStringLiteral("/song 2.wav")},
                              german);
    EXPECT_EQ(all.exitCode, 0);
    EXPECT_EQ(all.out, QStringLiteral("converted\t%1/song 2.wav\t%2/song 2.mp3\n")
                           .arg(in, Path(QStringLiteral("again"))));
}
