// The convert command: the output folder made or refused and where its text
// leads, the summary after the batch with its texts, buttons and the failed
// files with their reasons, the folders opened by "Show Files", no message
// after a cancel, an error shown, and one batch with the real engine.

#include "ui/ConvertCommand.h"
#include "ui/ElidedLabel.h"
#include "common/PathNames.h"
#include "ui/WidgetHelpers.h"
#include "engine/ConversionEngine.h"
#include "engine/EngineSession.h"
#include "support/TestMedia.h"
#include "ui/BatchTestSupport.h"
#include "ui/OpenedUrls.h"
#include "batch/FileListModel.h"
#include "common/PathNames.h"
#include "ui/UiTestSupport.h"

#include <QApplication>
#include <QDesktopServices>
#include <QProxyStyle>
#include <QBoxLayout>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLocale>
#include <QPushButton>
#include <QUrl>

#include <memory>

// The sources of the batch with the real engine, copied into each test's folder.
static const TMediaSet KMedia(QStringLiteral("ConvertCommandTest"), [] {
    // One second of a sine tone from ffmpeg's own generator. realBatchWithABrokenFile checks the
    // length of the new MP3 files against this second, so the two have to change together.
    const QStringList tone{"-f", "lavfi", "-i", "sine=frequency=440:duration=1"};
    return std::vector<TMediaRecipe>{{"one.wav", tone}, {"two.flac", tone}};
});

class ConvertCommandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void summaries_data();
    void summaries();
    void skippedSourcesLeaveTheListAndAreCounted_data();
    void skippedSourcesLeaveTheListAndAreCounted();
    void showFilesOpensEachFolderOnceInOrder();
    void showFilesOpensAtMostThreeWindows_data();
    void showFilesOpensAtMostThreeWindows();
    void nearestCommonFolder_data();
    void nearestCommonFolder();
    void cancelShowsNoMessage();
    void outputFolder_data();
    void outputFolder();
    void outputFolderTextIsTakenFromHome_data();
    void outputFolderTextIsTakenFromHome();
    void failureDetails_data();
    void failureDetails();
    void errorIsShownInsteadOfASummary();
    void buttonCaptionsAndWidths_data();
    void buttonCaptionsAndWidths();
    void realBatchWithABrokenFile_data();
    void realBatchWithABrokenFile();

private:
    // The path ends with a delimiter, so names are appended directly. It is valid only between
    // init() and cleanup(). Qt Test runs the _data functions before init(), when FFiles is still
    // null, so rows write "%root%" and the test functions put the path in.
    QString Root() const { return FFiles->Root(); }
    QStringList InRoot(const QStringList& names) const { return FFiles->InRoot(names); }

    // Made once for the whole run and only read by the tests, which copy files out of it.
    std::unique_ptr<TSuiteMedia> FMedia;
    // Replaced for each data row, so a file made by one row cannot change the names or the outcome
    // of the next.
    std::unique_ptr<TTestFolder> FFiles;
    // Being a widget, it needs a living QApplication, so the test object must be made after the
    // application in main().
    QWidget FWindow;
};

// ---------------------------------------------------------------------------

void ConvertCommandTest::initTestCase()
{
    FMedia = std::make_unique<TSuiteMedia>(KMedia);
}

void ConvertCommandTest::cleanupTestCase()
{
    FMedia.reset();
}

void ConvertCommandTest::init()
{
    FFiles = std::make_unique<TTestFolder>();
    // A failed check here makes Qt Test skip the test function for this row, so nothing runs
    // against a folder that was not made.
    QVERIFY(FFiles->IsValid());
}

void ConvertCommandTest::cleanup()
{
    FFiles.reset();
}

// ---------------------------------------------------------------------------

void ConvertCommandTest::summaries_data()
{
    QTest::addColumn<QList<bool>>("results");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("defaultButton");  // empty: the box's own choice
    QTest::addColumn<QString>("escapeButton");
    QTest::addColumn<QStringList>("details");  // the lines, "%root%" for the test's folder

    QTest::newRow("every file converted")
        << QList<bool>{true, true, true} << int(boAllConverted) << "The conversion completed successfully."
        << int(QMessageBox::NoIcon) << QStringList{"Show &Files", "&Close"} << "Show &Files" << "&Close"
        << QStringList{};
    QTest::newRow("one of three fails") << QList<bool>{true, false, true} << int(boSomeNotConverted)
                                        << "Some files were not converted." << int(QMessageBox::Warning)
                                        << QStringList{"&OK", "Show &Details", "Show &Files"} << "&OK" << "&OK"
                                        << QStringList{"%root%two.wav — two.wav is broken."};
    // With no new MP3 file there is no folder to open, so "Show Files" is missing here, unlike in
    // the row before.
    QTest::newRow("all fail") << QList<bool>{false, false, false} << int(boNoneConverted)
                              << "Cannot convert the files." << int(QMessageBox::Warning)
                              << QStringList{"&OK", "Show &Details"} << "&OK" << "&OK"
                              << QStringList{"%root%one.wav — one.wav is broken.", "%root%two.wav — two.wav is broken.",
                                             "%root%three.wav — three.wav is broken."};
}

void ConvertCommandTest::summaries()
{
    QFETCH(QList<bool>, results);
    QFETCH(int, outcome);
    QFETCH(QString, text);
    QFETCH(int, icon);
    QFETCH(QStringList, buttons);
    QFETCH(QString, defaultButton);
    QFETCH(QString, escapeButton);
    QFETCH(QStringList, details);

    const QStringList names{"one.wav", "two.wav", "three.wav"};
    TTestBatchList list(InRoot(names));
    TStandInConverter converter;
    // Plans are keyed by the bare file name, without its folder. The empty second part means that
    // the converter does not pause on the way.
    for (int i = 0; i < names.size(); ++i)
        converter.Plan(names[i], {results[i] ? TStandInConverter::ceSucceed : TStandInConverter::ceFail, {}});
    const TOpenedUrls opened;
    TModalDriver driver;  // answers with the escape button: "Close" or OK

    // With true for the same folder the MP3 files go beside their sources, so the empty folder
    // text does not matter.
    QCOMPARE(int(ConvertFileList(FWindow, list, converter.Func(), true, QString())), outcome);

    // QCOMPARE leaves the function when it fails, so front() is never called on an empty
    // container.
    QCOMPARE(driver.Messages.size(), std::size_t(1));
    const TShownMessage& shown = driver.Messages.front();
    QCOMPARE(shown.Text, text);
    QCOMPARE(int(shown.Icon), icon);
    // Both lists are sorted, so the test checks which buttons there are and not their order.
    QStringList shownButtons = shown.Buttons;
    shownButtons.sort();
    buttons.sort();
    QCOMPARE(shownButtons, buttons);
    if (!defaultButton.isEmpty())
        QCOMPARE(shown.DefaultButton, defaultButton);
    if (!escapeButton.isEmpty())
        QCOMPARE(shown.EscapeButton, escapeButton);
    // The titles as written, and the buttons in words alone, even where the
    // style gives standard buttons icons (main() sees to that).
    QCOMPARE(shown.Title, outcome == boAllConverted ? "Information" : "Corvantis");
    QCOMPARE(shown.ButtonIcons, 0);
    QCOMPARE(shown.Details, details.join(u'\n').replace("%root%", Root()));
    QVERIFY(opened.Urls.isEmpty());
}

// With "Skip the source", a source whose MP3 file exists is not converted,
// leaves the list as a converted one does, and the summary counts it; with
// the default a taken name is numbered and the summary is as it always was.
void ConvertCommandTest::skippedSourcesLeaveTheListAndAreCounted_data()
{
    QTest::addColumn<int>("existing");  // one.mp3, two.mp3… exist beside their sources
    QTest::addColumn<bool>("skip");
    QTest::addColumn<bool>("twoFails");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("counts");
    // Listed in sorted order, because the test sorts only the buttons that were shown.
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("remaining");
    // How many sources reach the converter: the three less the skipped ones. A source that fails
    // still counts, so one skipped and one failed gives 2 calls but only 1 converted.
    QTest::addColumn<int>("calls");

    QTest::newRow("one skipped") << 1 << true << false << int(boAllConverted)
                                 << "The conversion completed successfully." << "2 converted, 1 skipped."
                                 << QStringList{"&Close", "Show &Files"} << "" << 2;
    // Skipping is no failure, so the outcome is still boAllConverted. Nothing was written, though,
    // so the message has a plain OK and no "Show Files".
    QTest::newRow("all skipped") << 3 << true << false << int(boAllConverted)
                                 << "The conversion completed successfully." << "0 converted, 3 skipped."
                                 << QStringList{"&OK"} << "" << 0;
    QTest::newRow("one skipped, one failed")
        << 1 << true << true << int(boSomeNotConverted) << "Some files were not converted."
        << "1 converted, 1 skipped, 1 failed." << QStringList{"&OK", "Show &Details", "Show &Files"} << "two.wav [failed]" << 2;
    QTest::newRow("numbered as always") << 1 << false << false << int(boAllConverted)
                                        << "The conversion completed successfully." << "3 converted."
                                        << QStringList{"&Close", "Show &Files"} << "" << 3;
}

void ConvertCommandTest::skippedSourcesLeaveTheListAndAreCounted()
{
    QFETCH(int, existing);
    QFETCH(bool, skip);
    QFETCH(bool, twoFails);
    QFETCH(int, outcome);
    QFETCH(QString, text);
    QFETCH(QString, counts);
    QFETCH(QStringList, buttons);
    QFETCH(QString, remaining);
    QFETCH(int, calls);

    const QStringList names{"one.wav", "two.wav", "three.wav"};
    // The taken names have to exist before the batch starts. With existing = 1 only one.mp3 is
    // made, so one.wav is the one source affected.
    for (int i = 0; i < existing; ++i)
        QVERIFY(WriteFile(Root() + QFileInfo(names[i]).completeBaseName() + ".mp3", "ID3"));
    TTestBatchList list(InRoot(names));
    TStandInConverter converter;
    if (twoFails)
        converter.Plan("two.wav", {TStandInConverter::ceFail, {}});
    TModalDriver driver;
    TNamingRules naming;
    naming.Existing = skip ? emSkip : emNumber;

    // The naming rules are the last argument, so those before them are written out. The empty
    // braces stand where outputFolderTextIsTakenFromHome passes its callback.
    QCOMPARE(int(ConvertFileList(FWindow, list, converter.Func(), true, QString(), {}, 1, KNotifyAfter, naming)),
             outcome);
    QCOMPARE(list.State(), remaining);
    QCOMPARE(converter.Calls().size(), calls);
    QCOMPARE(driver.Messages.size(), std::size_t(1));
    const TShownMessage& shown = driver.Messages.front();
    // The first line of the informative text holds the counts, the rest the place of the files.
    QCOMPARE(shown.Text, text);
    // The counts, and where the files went when it is one folder.
    QCOMPARE(shown.Informative.section(u'\n', 0, 0), counts);
    // All three sources lie in one folder, so its path is named. When every source was skipped
    // there are no new files, and the line is not checked.
    if (calls > 0)
        QCOMPARE(shown.Informative.section(u'\n', 1), "The MP3 files are in " + Root());
    QStringList shownButtons = shown.Buttons;
    shownButtons.sort();
    QCOMPARE(shownButtons, buttons);
    // The numbers follow the locale, which may put a separator into 1830, so the expected text is
    // built with QLocale too. No failures means no "failed" part, whereas "0 converted" is kept,
    // as the row "all skipped" shows.
    QCOMPARE(BatchCountsText(12, 1830, 0), QLocale().toString(12) + " converted, " + QLocale().toString(1830) + " skipped.");
}

void ConvertCommandTest::showFilesOpensEachFolderOnceInOrder()
{
    // Same-folder mode: the MP3 files land in three folders, two of which
    // differ only in letter case: two folders where the file system tells
    // them apart (Linux), one on Windows.
    TTestBatchList list(InRoot({"B/one.wav", "A/two.wav", "b/three.wav", "A/four.wav"}));
    TStandInConverter converter;
    const TOpenedUrls opened;
    // Yes is the button that carries the caption "Show Files".
    TModalDriver driver([](const TShownMessage&) { return QMessageBox::Yes; });

    QCOMPARE(ConvertFileList(FWindow, list, converter.Func(), true, QString()), boAllConverted);

    QCOMPARE(driver.Messages.size(), std::size_t(1));
    // Folders come in the order in which the list first names them: B, then A. four.wav adds
    // nothing, as A is already there. Where letter case does not count, b/three.wav falls under B,
    // in the spelling met first.
    QList<QUrl> folders{QUrl::fromLocalFile(Root() + "B/"), QUrl::fromLocalFile(Root() + "A/")};
    if (FileNameCase() == Qt::CaseSensitive)
        folders += QUrl::fromLocalFile(Root() + "b/");
    QCOMPARE(opened.Urls, folders);
}

// A tree of album folders converted: one window per folder while they are
// few; beyond three, one window for them all: the output folder chosen, or
// the folder that holds them all.
void ConvertCommandTest::showFilesOpensAtMostThreeWindows_data()
{
    QTest::addColumn<int>("folders");
    QTest::addColumn<bool>("sameFolder");
    QTest::addColumn<QStringList>("opened");  // "%root%" for the test's folder

    QTest::newRow("two beside their sources") << 2 << true << QStringList{"%root%lib/A0/", "%root%lib/A1/"};
    QTest::newRow("three beside their sources")
        << 3 << true << QStringList{"%root%lib/A0/", "%root%lib/A1/", "%root%lib/A2/"};
    // Four is the first number above the limit, so the one window shows lib/, the nearest folder
    // that holds A0 to A3.
    QTest::newRow("four beside their sources") << 4 << true << QStringList{"%root%lib/"};
    QTest::newRow("twenty beside their sources") << 20 << true << QStringList{"%root%lib/"};
    // Below the limit the subfolders made in the output folder are opened, not the output folder
    // itself.
    QTest::newRow("two into one output folder") << 2 << false << QStringList{"%root%out/A0/", "%root%out/A1/"};
    QTest::newRow("twenty into one output folder") << 20 << false << QStringList{"%root%out/"};
}

void ConvertCommandTest::showFilesOpensAtMostThreeWindows()
{
    QFETCH(int, folders);
    QFETCH(bool, sameFolder);
    QFETCH(QStringList, opened);

    TFileListModel list;
    // The second argument of Add is the subfolder kept below an output folder: lib/A0/song.wav
    // becomes a file in out/A0/. As every source is named song.wav, they would compete for one
    // name without it.
    for (int i = 0; i < folders; ++i)
        list.Add(Root() + QStringLiteral("lib/A%1/song.wav").arg(i), QStringLiteral("A%1").arg(i));
    TStandInConverter converter;
    const TOpenedUrls urls;
    TModalDriver driver([](const TShownMessage&) { return QMessageBox::Yes; });

    // The output folder is passed in every row. Those with sameFolder expect folders below lib/,
    // which shows that it is ignored there.
    QCOMPARE(ConvertFileList(FWindow, list, converter.Func(), sameFolder, Root() + "out"), boAllConverted);

    QStringList shown;
    for (const QUrl& url : urls.Urls)
        shown += url.toLocalFile();
    QCOMPARE(shown, opened.replaceInStrings("%root%", Root()));
}

void ConvertCommandTest::nearestCommonFolder_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("common");
    const bool caseCounts = FileNameCase() == Qt::CaseSensitive;
    QTest::newRow("none") << QStringList{} << "";
    QTest::newRow("one") << QStringList{"/m/a/"} << "/m/a/";
    QTest::newRow("siblings") << QStringList{"/m/x/a/", "/m/x/b/", "/m/x/c/d/"} << "/m/x/";
    // The outer folder counts as holding itself, so the answer is /m/x/ and not its parent.
    QTest::newRow("one inside the other") << QStringList{"/m/x/a/", "/m/x/"} << "/m/x/";
    QTest::newRow("only the root") << QStringList{"/m/a/", "/n/a/"} << "/";
    // Whole folder names are compared, not characters: the paths share the text "/m/ab", yet the
    // common folder is /m/.
    QTest::newRow("a name that begins another") << QStringList{"/m/ab/", "/m/abc/"} << "/m/";
    // Where case does not count, A and a are one folder, and the spelling of the first path is
    // returned.
    QTest::newRow("letter case") << QStringList{"/m/A/x/", "/m/a/y/"} << (caseCounts ? "/m/" : "/m/A/");
}

void ConvertCommandTest::nearestCommonFolder()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, common);
    QCOMPARE(NearestCommonFolder(folders), common);
    // At most three are shown as they are.
    QCOMPARE(FoldersToShow(folders, QString()), folders.size() <= 3 ? folders : QStringList{common});
}

void ConvertCommandTest::cancelShowsNoMessage()
{
    // Cancel while the last file converts; the converter does not report
    // again, so every file is converted, and still nothing is said.
    TTestBatchList list(InRoot({"one.wav", "two.wav", "three.wav"}));
    TStandInConverter converter;
    // The pause holds the converter inside the last file, so the cancel is sure to arrive while
    // the batch still runs.
    converter.Plan("three.wav", {TStandInConverter::ceSucceed, {TStandInConverter::Pause()}});
    const TOpenedUrls opened;
    TModalDriver driver({}, [&converter](QWidget& modal) {
        // The driver may call this before three.wav is reached; until then there is nothing to do.
        if (!converter.Paused())
            return;
        // An elided label may show a shortened text, so the full one is compared.
        QCOMPARE(Control<TElidedLabel>(modal, "lblCurFile")->FullText(), "three.wav (3 of 3):");
        // The click comes before Resume(). The other way round, the file could finish and the
        // batch end as an ordinary success before the cancel was seen.
        Control<QPushButton>(modal, "btnCancel")->click();
        converter.Resume();
    });

    QCOMPARE(ConvertFileList(FWindow, list, converter.Func(), true, QString()), boCancelled);

    // Converted files leave the list, so an empty list proves that all three were converted,
    // although the outcome is boCancelled.
    QCOMPARE(list.Count(), 0);
    QCOMPARE(driver.Messages.size(), std::size_t(0));
    QVERIFY(opened.Urls.isEmpty());
}

void ConvertCommandTest::outputFolder_data()
{
    QTest::addColumn<bool>("sameFolder");
    QTest::addColumn<QString>("folder");  // "%root%" stands for the test's folder
    // Empty where no folder is expected; the check for it is then left out.
    QTest::addColumn<QString>("made");    // the folder that exists afterwards
    QTest::addColumn<bool>("batchRuns");

    QTest::newRow("nested folders are made") << false << "%root%out/deep/er" << "%root%out/deep/er" << true;
    QTest::newRow("trailing delimiter") << false << "%root%out/deep/" << "%root%out/deep" << true;
    QTest::newRow("existing folder") << false << "%root%" << "%root%" << true;
    QTest::newRow("empty text") << false << "" << "" << false;
    QTest::newRow("blank text") << false << "   " << "" << false;
    // blocker is a plain file, so no folder can be made below it.
    QTest::newRow("below a file") << false << "%root%blocker/out" << "" << false;
    // This is the same impossible folder as in the row before. The batch runs all the same,
    // because the text is not used when the files go beside their sources.
    QTest::newRow("same folder looks at no folder") << true << "%root%blocker/out" << "" << true;
}

void ConvertCommandTest::outputFolder()
{
    QFETCH(bool, sameFolder);
    QFETCH(QString, folder);
    QFETCH(QString, made);
    QFETCH(bool, batchRuns);

    QFile blocker(Root() + "blocker");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    folder.replace("%root%", Root());
    made.replace("%root%", Root());

    TTestBatchList list(InRoot({"one.wav"}));
    TStandInConverter converter;
    const TOpenedUrls opened;
    TModalDriver driver;

    const TBatchOutcome outcome = ConvertFileList(FWindow, list, converter.Func(), sameFolder, folder);

    // One message in either case: the summary after a batch, or the refusal in its place.
    QCOMPARE(driver.Messages.size(), std::size_t(1));
    if (batchRuns) {
        QCOMPARE(outcome, boAllConverted);
        QCOMPARE(converter.Calls().size(), 1);
    } else {
        QCOMPARE(outcome, boNoOutputFolder);
        QCOMPARE(driver.Messages.front().Text, "Cannot create the output folder.");
        QCOMPARE(driver.Messages.front().Icon, QMessageBox::Warning);
        // The refusal comes before any work: the converter was not called and one.wav stands in
        // the list without a "[failed]" mark.
        QVERIFY(converter.Calls().isEmpty());
        QCOMPARE(list.State(), "one.wav");
    }
    if (!made.isEmpty())
        QVERIFY(QFileInfo(made).isDir());
    // The file in the way must not have been replaced by a folder.
    QVERIFY(QFileInfo(Root() + "blocker").isFile());
}

// The text of the box names a folder from the home folder, never from the
// working folder: "~/MusicOut" once made a folder named "~" where the program
// was started, and "Show Files" opened nothing.
void ConvertCommandTest::outputFolderTextIsTakenFromHome_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("inHome");  // the folder below home that is made and used
    QTest::addColumn<bool>("made");

    QTest::newRow("tilde and a folder") << "~/MusicOut" << "MusicOut" << true;
    // An empty inHome means the home folder itself, which already exists.
    QTest::newRow("tilde alone") << "~" << "" << true;
    QTest::newRow("relative text") << "MusicOut" << "MusicOut" << true;
    QTest::newRow("relative path") << "mp3/out" << "mp3/out" << true;
    QTest::newRow("below a file in home") << "~/blocker/out" << "blocker/out" << false;
}

void ConvertCommandTest::outputFolderTextIsTakenFromHome()
{
    QFETCH(QString, text);
    QFETCH(QString, inHome);
    QFETCH(bool, made);

    // Home and the working folder are two separate folders, so a path resolved against the wrong
    // one shows up as an entry in working.
    const QString home = Root() + "home";
    const QString working = Root() + "working";
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(working));
    QFile blocker(home + "/blocker");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Both settings belong to the whole process and outlive this test, so the old values are kept
    // to be put back.
    const QByteArray homeBefore = qgetenv("HOME");
    const QString workingBefore = QDir::currentPath();
    qputenv("HOME", home.toLocal8Bit());
    QVERIFY(QDir::setCurrent(working));

    // The path expected in use ends with one delimiter: "MusicOut" gives home/MusicOut/, and an
    // empty inHome gives home/ without a doubled slash.
    const QString folder = inHome.isEmpty() ? home + '/' : home + '/' + inHome + '/';
    TTestBatchList list(InRoot({"one.wav"}));
    TStandInConverter converter;
    const TOpenedUrls opened;
    TModalDriver driver([](const TShownMessage&) { return QMessageBox::Yes; });
    QStringList inUse;
    const TBatchOutcome outcome = ConvertFileList(FWindow, list, converter.Func(), false, text,
                                                  [&inUse](const QString& used) { inUse += used; });

    // Put back before the first check on the result. A failing check leaves the function at once,
    // and later tests would then run with a home and a working folder inside this row's test
    // folder.
    QDir::setCurrent(workingBefore);
    qputenv("HOME", homeBefore);
    QVERIFY(QDir(working).isEmpty());  // nothing was made where the program runs
    if (!made) {
        QCOMPARE(outcome, boNoOutputFolder);
        // The callback hears only of a folder that is really used, so a refusal leaves it
        // uncalled.
        QVERIFY(inUse.isEmpty());
        QVERIFY(converter.Calls().isEmpty());
        return;
    }
    QCOMPARE(outcome, boAllConverted);
    QVERIFY(QFileInfo(folder).isDir());
    // It is told once, and gets the resolved path rather than the text that was typed.
    QCOMPARE(inUse, QStringList{folder});
    QCOMPARE(converter.Calls(), QStringList{"one.wav -> " + folder + "one.mp3"});
    QCOMPARE(opened.Urls, QList<QUrl>{QUrl::fromLocalFile(folder)});
}

void ConvertCommandTest::failureDetails_data()
{
    QTest::addColumn<QStringList>("files");  // name|reason
    QTest::addColumn<QString>("details");

    QTest::newRow("none") << QStringList{} << "";
    QTest::newRow("one") << QStringList{"/music/a.wav|The file does not exist."}
                         << "/music/a.wav — The file does not exist.";
    // The order of the failures is kept and not sorted by name: b.ogg stays before a.wav.
    QTest::newRow("two in order")
        << QStringList{"/music/b.ogg|It cannot be decoded: no codec.", "/music/a.wav|The file does not exist."}
        << "/music/b.ogg — It cannot be decoded: no codec.\n/music/a.wav — The file does not exist.";
    // Filling a text with chained arg() calls would replace the %1 that came in with the file
    // name. Names and reasons have to come out unchanged.
    QTest::newRow("placeholders in names stay") << QStringList{"/music/%2 %1.wav|Odd %1."}
                                                << "/music/%2 %1.wav — Odd %1.";
}

void ConvertCommandTest::failureDetails()
{
    QFETCH(QStringList, files);
    QFETCH(QString, details);
    QList<TFailedFile> failed;
    // Only the first bar separates: everything after it is the reason.
    for (const QString& file : files)
        failed += TFailedFile{file.section(u'|', 0, 0), file.section(u'|', 1)};
    QCOMPARE(FailureDetails(failed), details);
}

void ConvertCommandTest::errorIsShownInsteadOfASummary()
{
    TTestBatchList list(InRoot({"one.wav", "two.wav", "three.wav"}));
    TStandInConverter converter;
    // A thrown error ends the whole batch, unlike ceFail, which marks one file and goes on.
    converter.Plan("two.wav", {TStandInConverter::ceThrowError, {}});
    TModalDriver driver;

    QCOMPARE(ConvertFileList(FWindow, list, converter.Func(), true, QString()), boError);

    QCOMPARE(driver.Messages.size(), std::size_t(1));
    QCOMPARE(driver.Messages.front().Text, "disk on fire");
    QCOMPARE(driver.Messages.front().Icon, QMessageBox::Critical);
    // one.wav was converted and has left. two.wav, at which the error came, stays without a
    // "[failed]" mark, and three.wav was not reached.
    QCOMPARE(list.State(), "two.wav, three.wav");
}

void ConvertCommandTest::buttonCaptionsAndWidths_data()
{
    QTest::addColumn<QString>("firstCaption");
    QTest::addColumn<QString>("secondCaption");
    QTest::addColumn<bool>("bothPresent");

    QTest::newRow("usual captions") << "Show Files" << "Close" << true;
    QTest::newRow("long first caption") << "Show every folder that received files" << "Close" << true;
    QTest::newRow("long second caption") << "Show" << "Close this window and do nothing more" << true;
    // With one button absent neither caption is set: the first keeps its "Yes".
    QTest::newRow("second button missing") << "Show Files" << "Close" << false;
}

void ConvertCommandTest::buttonCaptionsAndWidths()
{
    QFETCH(QString, firstCaption);
    QFETCH(QString, secondCaption);
    QFETCH(bool, bothPresent);

    QWidget dialog;
    auto* const layout = new QHBoxLayout(&dialog);
    auto* const first = new QPushButton(QStringLiteral("Yes"), &dialog);
    auto* const second = new QPushButton(QStringLiteral("No"), &dialog);
    layout->addWidget(first);
    layout->addWidget(second);
    const QFontMetrics metrics(dialog.font());

    // Captions are set before the dialog is shown, so the layout already works with the new sizes.
    SetButtonCaptions(metrics, first, bothPresent ? second : nullptr, firstCaption, secondCaption);
    dialog.show();
    // The widths are read only after the window is exposed, when the layout has placed the
    // buttons.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    if (!bothPresent) {
        QCOMPARE(first->text(), "Yes");
        return;
    }
    QCOMPARE(first->text(), firstCaption);
    QCOMPARE(second->text(), secondCaption);
    // Each button must have room for the longer of the two captions, not just for its own.
    const int needed = std::max(MeasureText(metrics, firstCaption), MeasureText(metrics, secondCaption));
    QVERIFY(first->width() >= needed);
    QVERIFY(second->width() >= needed);
    // Equal widths are required only if a button's own size hint is too small for the longer
    // caption. With "Show" beside a long second caption the first button has to grow to match; if
    // both hints suffice, the widths may differ.
    if (first->sizeHint().width() < needed || second->sizeHint().width() < needed)
        QCOMPARE(first->width(), second->width());
}

void ConvertCommandTest::realBatchWithABrokenFile_data()
{
    QTest::addColumn<bool>("lameMissing");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<QStringList>("detailed");  // the files named in the details, in order

    QTest::newRow("tools at hand") << false << int(boSomeNotConverted) << "Some files were not converted."
                                   << "broken.ogg [failed], gone.wav [failed]"
                                   << QStringList{"broken.ogg", "gone.wav"};
    // Without lame the two sound sources fail as well, so all four files stay in the list, in its
    // order.
    QTest::newRow("lame missing") << true << int(boNoneConverted) << "Cannot convert the files."
                                  << "one.wav [failed], broken.ogg [failed], gone.wav [failed], two.flac [failed]"
                                  << QStringList{"one.wav", "broken.ogg", "gone.wav", "two.flac"};
}

void ConvertCommandTest::realBatchWithABrokenFile()
{
    QFETCH(bool, lameMissing);
    QFETCH(int, outcome);
    QFETCH(QString, text);
    QFETCH(QString, remaining);
    QFETCH(QStringList, detailed);

    // Declared before the engine, so it is destroyed after it.
    const TEngineSession library(QCoreApplication::applicationDirPath());
    for (const QString name : {"one.wav", "two.flac"}) {
        const QString made = FMedia->File(name);
        QVERIFY2(!made.isEmpty(), qPrintable(name));
        // Copied, so that the shared media stay as they are for the next row.
        QVERIFY(QFile::copy(made, Root() + name));
    }
    QFile broken(Root() + "broken.ogg");
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // An Ogg stream begins with "OggS"; 4096 equal bytes contain no such start, so the file exists
    // but cannot be decoded.
    broken.write(QByteArray(4096, '\x5a'));
    broken.close();

    // gone.wav was listed and has vanished since.
    TTestBatchList list(InRoot({"one.wav", "broken.ogg", "gone.wav", "two.flac"}));
    TConversionEngine engine;
    engine.SetEncodingSettings({memAuto, 320, 0, false});  // lame's slowest algorithms are not the subject
    TModalDriver driver;
    const QByteArray path = qgetenv("PATH");
    // The test's folder holds no programs, so a search along PATH finds no lame there.
    if (lameMissing)
        qputenv("PATH", Root().toLocal8Bit());
    const TBatchOutcome result = ConvertFileList(FWindow, list, EngineConverter(engine), false, Root() + "out");
    // Restored before the checks, since a failing one would leave the changed PATH to whatever
    // runs next.
    qputenv("PATH", path);

    QCOMPARE(int(result), outcome);
    QCOMPARE(driver.Messages.size(), std::size_t(1));
    QCOMPARE(driver.Messages.front().Text, text);
    QCOMPARE(list.State(), remaining);
    // Each failed file has a line of its own: its full name, then the
    // engine's reason.
    const QStringList lines = driver.Messages.front().Details.split(u'\n');
    // The loop indexes detailed by line number, so the sizes have to agree first.
    QCOMPARE(lines.size(), detailed.size());
    for (int i = 0; i < lines.size(); ++i) {
        const QString start = Root() + detailed[i] + " — ";
        // More than five characters must follow the dash, so an empty or token reason does not
        // pass.
        QVERIFY2(lines[i].startsWith(start) && lines[i].size() > start.size() + 5, qPrintable(lines[i]));
        // Only failed files are left in the list, so row i and line i are the same file. With the
        // tools at hand row 0 is broken.ogg, because one.wav has left.
        QCOMPARE(list.Reason(i), lines[i].mid(start.size()));
    }
    // Holds in both rows: a vanished source is reported as such even when lame is missing too.
    QVERIFY(lines.contains(Root() + "gone.wav — The file does not exist."));
    for (const QString& name : QStringList{"one.mp3", "two.mp3"}) {
        const TProbeResult probe = ProbeMedia(Root() + "out/" + name);
        if (lameMissing) {
            // A failed conversion must leave no partial MP3 file in the output folder.
            QVERIFY(!QFileInfo::exists(Root() + "out/" + name));
        } else {
            QVERIFY2(probe.Ok && probe.AudioCodec == "mp3", qPrintable(name));
            // MP3 frames have a fixed length and the encoder adds padding, so the file is not
            // exactly one second long.
            QVERIFY(qAbs(probe.Duration - 1.0) < 0.2);
        }
    }
    QVERIFY(QFileInfo(Root() + "broken.ogg").isFile());  // nothing is deleted
}

// A style that gives the standard buttons of dialogs their icons.
class TButtonIconStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // Dialog button boxes ask the style this before giving standard buttons icons. With 1 as
        // the answer, the check in summaries() for no icons means something under any platform
        // style; all other hints go to the base style.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// QTEST_MAIN, and "--make-media FOLDER" for the test run (see TestMedia.h).
int main(int argc, char* argv[])
{
    // Asked before the QApplication is made, so a run that only makes media needs no display.
    if (const std::optional<int> status = MakeMediaIfAsked(argc, argv))
        return *status;
    QApplication app(argc, argv);
    // Fonts are measured at 96 dpi whatever the screen, which keeps the button widths comparable
    // between machines.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // Standard buttons with icons, as some desktops' styles have them.
    app.setStyle(new TButtonIconStyle);
    ConvertCommandTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "ConvertCommandTest.moc"
