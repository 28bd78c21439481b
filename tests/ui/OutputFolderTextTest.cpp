// The text of the output-folder box as a folder: the home folder for "~" and
// for relative texts, absolute texts tidied, always a trailing delimiter.

#include "ui/OutputFolderText.h"

#include <QtTest>

// Checks OutputFolderFromText by comparing its result, character for character, with a folder
// written out in a table. Qt Test fills the table through folderFromText_data, then calls
// folderFromText once per row, so a failure carries the row's name. The home folder is an
// argument, which lets the expected folders be fixed strings.
class OutputFolderTextTest : public QObject {
    Q_OBJECT

private slots:
    void folderFromText_data();
    void folderFromText();
};

void OutputFolderTextTest::folderFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("folder");

    const QString home = QStringLiteral("/home/ann");
    QTest::newRow("tilde alone") << "~" << home << "/home/ann/";
    QTest::newRow("tilde and delimiter") << "~/" << home << "/home/ann/";
    QTest::newRow("folder in home") << "~/MusicOut" << home << "/home/ann/MusicOut/";
    QTest::newRow("deeper, trailing delimiter") << "~/a/b/" << home << "/home/ann/a/b/";
    // The delimiter that home already ends with must not be doubled in the joined path.
    QTest::newRow("home with a trailing delimiter") << "~/MusicOut" << "/home/ann/" << "/home/ann/MusicOut/";
    QTest::newRow("relative name goes into home") << "MusicOut" << home << "/home/ann/MusicOut/";
    QTest::newRow("relative path goes into home") << "out/mp3" << home << "/home/ann/out/mp3/";
    QTest::newRow("dot") << "." << home << "/home/ann/";
    QTest::newRow("dot dot leaves home") << "../shared" << home << "/home/shared/";
    QTest::newRow("tilde then dot dot") << "~/../bob" << home << "/home/bob/";
    // Only "~" alone or directly before a delimiter means home.
    QTest::newRow("tilde and a name is a plain name") << "~bob/Music" << home << "/home/ann/~bob/Music/";
    QTest::newRow("tilde later is a plain name") << "Music/~" << home << "/home/ann/Music/~/";
    QTest::newRow("tilde with a space after") << "~ x" << home << "/home/ann/~ x/";
    QTest::newRow("absolute") << "/data/mp3 out" << home << "/data/mp3 out/";
    QTest::newRow("absolute with a delimiter") << "/data/mp3 out/" << home << "/data/mp3 out/";
    // The double delimiter collapses, "." drops out and "b/.." cancels, which leaves /data/a/c.
    QTest::newRow("absolute tidied") << "/data//a/./b/../c" << home << "/data/a/c/";
    QTest::newRow("root") << "/" << home << "/";
    QTest::newRow("blanks around") << "  ~/MusicOut \t" << home << "/home/ann/MusicOut/";
    // Qt reserves a leading colon for resource paths; here it is an ordinary character.
    QTest::newRow("colon name is relative") << ":music" << home << "/home/ann/:music/";
    // No text gives no folder: neither home nor a lone delimiter.
    QTest::newRow("empty") << "" << home << "";
    QTest::newRow("blank") << "   " << home << "";
}

void OutputFolderTextTest::folderFromText()
{
    QFETCH(QString, text);
    QFETCH(QString, home);
    QFETCH(QString, folder);
    QCOMPARE(OutputFolderFromText(text, home), folder);
}

QTEST_MAIN(OutputFolderTextTest)
#include "OutputFolderTextTest.moc"
