// The progress window with a stand-in converter: each file in turn with its
// caption, what happens to converted, failed and cancelled items, the reasons
// and folders collected, the figures of the bars, cancelling, errors that
// stop the batch, and a title bar without buttons; and with several files at
// once: a row for each (scrolling when the screen has no room for them all),
// the list and the overall bar right whatever order they finish in, and a
// cancel or an error that stops them all.

#include "batch/ParallelRun.h"
#include "ui/ElidedLabel.h"
#include "common/PathNames.h"
#include "ui/Progress.h"
#include "ui/WindowPlacement.h"
#include "ui/BatchTestSupport.h"
#include "ui/UiTestSupport.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <QSet>

#include <memory>

class ProgressFormTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachFileInTurn_data();
    void eachFileInTurn();
    void outcomeOfAnItem_data();
    void outcomeOfAnItem();
    void failedFilesKeepTheirReasons();
    void progressFigures_data();
    void progressFigures();
    void cancelDuringTheSecondFile();
    void errorEndsTheBatch_data();
    void errorEndsTheBatch();
    void longNameDoesNotWidenTheWindow();
    void elidingKeepsTheRest_data();
    void elidingKeepsTheRest();
    void titleBarOffersNoButtons();
    void windowComesBackFromOtherStates_data();
    void windowComesBackFromOtherStates();

    void severalAtOnce_data();
    void severalAtOnce();
    void oneRowForEachFileWhenFewerThanJobs();
    void manyRowsScrollWithinTheScreen();
    void stopWithSeveralRunning_data();
    void stopWithSeveralRunning();
    void newestReportIsShown();

private:
    QString Root() const { return FFiles->Root(); }
    QStringList InRoot(const QStringList& names) const { return FFiles->InRoot(names); }
    void MakeFile(const QString& name, int bytes) const;
    static QSet<QString> ShownCaptions(const TProgressForm& form);

    std::unique_ptr<TTestFolder> FFiles;
};

// ---------------------------------------------------------------------------

void ProgressFormTest::init()
{
    FFiles = std::make_unique<TTestFolder>();
    QVERIFY(FFiles->IsValid());
}

void ProgressFormTest::cleanup()
{
    FFiles.reset();
}

void ProgressFormTest::MakeFile(const QString& name, int bytes) const
{
    QFile file(Root() + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(bytes, 'x')) != bytes)
        qFatal("cannot make %s", qPrintable(file.fileName()));
}

// The captions of the rows that show a file.
QSet<QString> ProgressFormTest::ShownCaptions(const TProgressForm& form)
{
    QSet<QString> shown;
    for (const TElidedLabel* const label : form.findChildren<TElidedLabel*>())
        if (!label->isHidden())
            shown += label->FullText();
    return shown;
}

// ---------------------------------------------------------------------------

void ProgressFormTest::eachFileInTurn_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<bool>>("results");
    QTest::addColumn<bool>("sameFolder");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<QStringList>("folders");

    QTest::newRow("second of three fails")
        << QStringList{"A/one.wav", "A/two.wav", "B/three.wav"} << QList<bool>{true, false, true} << true
        << "two.wav [failed]" << QStringList{"A/", "B/"};
    // Two folders where letter case tells names apart, one on Windows.
    QTest::newRow("folders differing in case")
        << QStringList{"Music/one.wav", "Other/two.ogg", "music/three.flac"} << QList<bool>{true, true, true} << true
        << ""
        << (FileNameCase() == Qt::CaseSensitive ? QStringList{"Music/", "Other/", "music/"}
                                                : QStringList{"Music/", "Other/"});
    QTest::newRow("same folder counts once")
        << QStringList{"Music/one.wav", "Other/two.ogg", "Music/three.flac"} << QList<bool>{true, true, true} << true
        << "" << QStringList{"Music/", "Other/"};
    QTest::newRow("all fail") << QStringList{"A/one.wav", "A/two.wav"} << QList<bool>{false, false} << true
                              << "one.wav [failed], two.wav [failed]" << QStringList{};
    QTest::newRow("other folder") << QStringList{"A/one.wav", "B/two.wav"} << QList<bool>{true, true} << false
                                  << "" << QStringList{"out/"};
}

void ProgressFormTest::eachFileInTurn()
{
    QFETCH(QStringList, files);
    QFETCH(QList<bool>, results);
    QFETCH(bool, sameFolder);
    QFETCH(QString, remaining);
    QFETCH(QStringList, folders);

    TTestBatchList list(InRoot(files));
    TStandInConverter converter;
    for (int i = 0; i < files.size(); ++i)
        converter.Plan(ExtractFileName(files[i]),
                       {results[i] ? TStandInConverter::ceSucceed : TStandInConverter::ceFail,
                        {TStandInConverter::Pause()}});
    TProgressForm form(list, converter.Func(), sameFolder, Root() + "out");
    form.open();

    // While a file converts, its caption is up and the list holds what the
    // files before it left.
    for (int i = 0; i < files.size(); ++i) {
        QTRY_VERIFY(converter.Paused());
        const QString expected = QStringLiteral("%1 (%2 of %3):").arg(ExtractFileName(files[i])).arg(i + 1).arg(files.size());
        QCOMPARE(Control<TElidedLabel>(form, "lblCurFile")->FullText(), expected);
        converter.Resume();
    }
    QTRY_VERIFY(!form.isVisible());

    QCOMPARE(list.State(), remaining);
    QCOMPARE(form.SuccessfulOutputFolders(), InRoot(folders));
    QVERIFY(form.Done());
    QVERIFY(!form.Cancel());
    QVERIFY(!form.Failed());
}

// What one batch does to an item, depending on how it was left by an earlier
// batch and how its conversion ends now.
void ProgressFormTest::outcomeOfAnItem_data()
{
    QTest::addColumn<bool>("failedBefore");  // marked "old reason" by an earlier batch
    QTest::addColumn<QString>("now");        // converted, failed or cancelled
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QStringList>("failedFiles");  // "name: reason" for FailedFiles()

    QTest::newRow("converted") << false << "converted" << "two.wav" << "" << QStringList{};
    QTest::newRow("failed") << false << "failed" << "one.wav [failed], two.wav" << "one.wav is broken."
                            << QStringList{"one.wav: one.wav is broken."};
    QTest::newRow("cancelled stays unmarked") << false << "cancelled" << "one.wav, two.wav" << "" << QStringList{};
    QTest::newRow("failed before, converted now") << true << "converted" << "two.wav" << "" << QStringList{};
    QTest::newRow("failed before, fails again") << true << "failed" << "one.wav [failed], two.wav"
                                                << "one.wav is broken." << QStringList{"one.wav: one.wav is broken."};
    QTest::newRow("failed before, cancelled now keeps its mark")
        << true << "cancelled" << "one.wav [failed], two.wav" << "old reason" << QStringList{};
}

void ProgressFormTest::outcomeOfAnItem()
{
    QFETCH(bool, failedBefore);
    QFETCH(QString, now);
    QFETCH(QString, state);
    QFETCH(QString, reason);
    QFETCH(QStringList, failedFiles);

    TTestBatchList list(InRoot({"one.wav", "two.wav"}));
    if (failedBefore)
        list.MarkFailed(0, QStringLiteral("old reason"));
    TStandInConverter converter;
    const TStandInConverter::TEnd end = now == "failed" ? TStandInConverter::ceFail : TStandInConverter::ceSucceed;
    converter.Plan("one.wav", {end, {TStandInConverter::Pause(), TStandInConverter::Report(1, 2)}});
    // two.wav is cancelled whatever happens to one.wav, so that it shows what
    // one.wav left behind.
    converter.Plan("two.wav",
                   {TStandInConverter::ceSucceed, {TStandInConverter::Pause(), TStandInConverter::Report(1, 2)}});
    TProgressForm form(list, converter.Func(), true, QString());
    form.open();

    QTRY_VERIFY(converter.Paused());
    if (now == "cancelled") {
        Control<QPushButton>(form, "btnCancel")->click();
        QVERIFY(form.Cancel());
    }
    converter.Resume();
    if (now != "cancelled") {
        QTRY_VERIFY(converter.Paused());
        Control<QPushButton>(form, "btnCancel")->click();
        converter.Resume();
    }
    QTRY_VERIFY(!form.isVisible());

    QCOMPARE(list.State(), state);
    if (list.State().contains("[failed]"))
        QCOMPARE(list.Reason(0), reason);
    QStringList shown;
    for (const TFailedFile& failed : form.FailedFiles())
        shown += ExtractFileName(failed.FileName) + ": " + failed.Reason;
    QCOMPARE(shown, failedFiles);
    for (const TFailedFile& failed : form.FailedFiles())
        QCOMPARE(failed.FileName, Root() + "one.wav");
}

void ProgressFormTest::failedFilesKeepTheirReasons()
{
    TTestBatchList list(InRoot({"A/one.wav", "B/two.wav", "three.wav", "four.wav"}));
    TStandInConverter converter;
    converter.Plan("one.wav", {TStandInConverter::ceFail, {}});
    converter.Plan("two.wav", {TStandInConverter::ceFailWithoutReason, {}});
    converter.Plan("four.wav", {TStandInConverter::ceFail, {}});
    TProgressForm form(list, converter.Func(), true, QString());
    form.open();
    QTRY_VERIFY(!form.isVisible());

    QCOMPARE(list.State(), "one.wav [failed], two.wav [failed], four.wav [failed]");
    const QString general = QStringLiteral("The file could not be converted.");
    QCOMPARE(list.Reason(0), "one.wav is broken.");
    QCOMPARE(list.Reason(1), general);
    QCOMPARE(list.Reason(2), "four.wav is broken.");
    const QList<TFailedFile> failed = form.FailedFiles();
    QCOMPARE(failed.size(), 3);
    QCOMPARE(failed[0].FileName, Root() + "A/one.wav");
    QCOMPARE(failed[0].Reason, "one.wav is broken.");
    QCOMPARE(failed[1].FileName, Root() + "B/two.wav");
    QCOMPARE(failed[1].Reason, general);
    QCOMPARE(failed[2].FileName, Root() + "four.wav");
    QCOMPARE(failed[2].Reason, "four.wav is broken.");
}

void ProgressFormTest::progressFigures_data()
{
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("filesMissing");
    QTest::addColumn<int>("fileBar");  // -1: busy bar without a position
    QTest::addColumn<QString>("fileLabel");
    QTest::addColumn<int>("overall");

    // The first file has 1000 bytes and is done; the second has 3000.
    QTest::newRow("half of the second file") << qint64(50) << qint64(100) << false << 50 << "50%" << 62;
    QTest::newRow("file half rounds down to even") << qint64(1) << qint64(8) << false << 12 << "12%" << 34;
    QTest::newRow("file half rounds up to even") << qint64(3) << qint64(8) << false << 38 << "38%" << 53;
    QTest::newRow("overall half rounds down to even") << qint64(34) << qint64(100) << false << 34 << "34%" << 50;
    QTest::newRow("overall half rounds up to even") << qint64(53) << qint64(150) << false << 35 << "35%" << 52;
    QTest::newRow("size not known") << qint64(7) << qint64(0) << false << -1 << "" << 25;
    QTest::newRow("position beyond size") << qint64(150) << qint64(100) << false << 100 << "100%" << 100;
    QTest::newRow("every file missing") << qint64(50) << qint64(100) << true << 50 << "50%" << 0;
}

void ProgressFormTest::progressFigures()
{
    QFETCH(qint64, position);
    QFETCH(qint64, size);
    QFETCH(bool, filesMissing);
    QFETCH(int, fileBar);
    QFETCH(QString, fileLabel);
    QFETCH(int, overall);

    if (!filesMissing) {
        MakeFile("first.wav", 1000);
        MakeFile("second.wav", 3000);
    }
    TTestBatchList list(InRoot({"first.wav", "second.wav"}));
    TStandInConverter converter;
    converter.Plan("second.wav", {TStandInConverter::ceSucceed,
                                  {TStandInConverter::Report(position, size), TStandInConverter::Pause()}});
    TProgressForm form(list, converter.Func(), true, QString());
    form.open();
    QTRY_VERIFY(converter.Paused());

    const QProgressBar* const pbCurFile = Control<QProgressBar>(form, "pbCurFile");
    const QProgressBar* const pbOverall = Control<QProgressBar>(form, "pbOverall");
    const QString overallText = QString::number(overall) + u'%';
    // Both labels are waited for: with every file missing the overall
    // figure reads 0 % already before the report has arrived.
    QTRY_COMPARE(Control<QLabel>(form, "lblCurFilePercentage")->text(), fileLabel);
    QTRY_COMPARE(Control<QLabel>(form, "lblOverallPercentage")->text(), overallText);
    QCOMPARE(pbOverall->value(), overall);
    if (fileBar < 0) {
        QCOMPARE(pbCurFile->maximum(), 0);
    } else {
        QCOMPARE(pbCurFile->maximum(), 100);
        QCOMPARE(pbCurFile->value(), fileBar);
    }

    converter.Resume();
    QTRY_VERIFY(!form.isVisible());
    QVERIFY(form.Done());
}

void ProgressFormTest::cancelDuringTheSecondFile()
{
    TTestBatchList list(InRoot({"one.wav", "two.wav", "three.wav"}));
    TStandInConverter converter;
    converter.Plan("two.wav", {TStandInConverter::ceSucceed, {TStandInConverter::Pause(), TStandInConverter::Report(1, 2)}});
    TProgressForm form(list, converter.Func(), true, QString());
    QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
    form.open();
    QTRY_VERIFY(converter.Paused());
    QCOMPARE(Control<TElidedLabel>(form, "lblCurFile")->FullText(), "two.wav (2 of 3):");

    // Esc presses Cancel, which closes nothing; neither does a close request.
    QTest::keyClick(&form, Qt::Key_Escape);
    QTRY_VERIFY(form.Cancel());
    QVERIFY(!form.close());
    QVERIFY(form.isVisible());

    // The converter learns of it at its next report and gives up. The file
    // it stopped is not one that failed: it stays as it was.
    converter.Resume();
    QTRY_VERIFY(!form.isVisible());
    QCOMPARE(converter.Calls().size(), 2);
    QCOMPARE(list.State(), "two.wav, three.wav");
    QVERIFY(form.FailedFiles().isEmpty());
    QVERIFY(form.Cancel());
    QVERIFY(form.Done());
    QCOMPARE(form.SuccessfulOutputFolders(), QStringList{Root()});
}

void ProgressFormTest::errorEndsTheBatch_data()
{
    QTest::addColumn<int>("end");  // how two.wav ends
    QTest::addColumn<bool>("listRefuses");
    QTest::addColumn<QString>("message");  // empty: any message
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<int>("calls");

    QTest::newRow("converter throws an error") << int(TStandInConverter::ceThrowError) << false << "disk on fire"
                                               << "two.wav, three.wav" << 2;
    QTest::newRow("converter throws something else") << int(TStandInConverter::ceThrowOther) << false << ""
                                                     << "two.wav, three.wav" << 2;
    QTest::newRow("the list fails") << int(TStandInConverter::ceSucceed) << true << "the list refused"
                                    << "one.wav, two.wav, three.wav" << 1;
}

void ProgressFormTest::errorEndsTheBatch()
{
    QFETCH(int, end);
    QFETCH(bool, listRefuses);
    QFETCH(QString, message);
    QFETCH(QString, remaining);
    QFETCH(int, calls);

    TTestBatchList list(InRoot({"one.wav", "two.wav", "three.wav"}));
    list.ThrowOnRemove = listRefuses;
    TStandInConverter converter;
    converter.Plan("two.wav", {TStandInConverter::TEnd(end), {}});
    TProgressForm form(list, converter.Func(), true, QString());
    form.open();

    // The window does not stay open without a way out.
    QTRY_VERIFY(!form.isVisible());
    QVERIFY(form.Failed());
    QVERIFY(!form.Done());
    QVERIFY(!form.ErrorMessage().isEmpty());
    if (!message.isEmpty())
        QCOMPARE(form.ErrorMessage(), message);
    QCOMPARE(list.State(), remaining);
    QCOMPARE(converter.Calls().size(), calls);
}

void ProgressFormTest::longNameDoesNotWidenTheWindow()
{
    const QString longName = QString(300, u'n') + QStringLiteral(".wav");
    TTestBatchList shortList(InRoot({"a.wav"}));
    TTestBatchList longList(InRoot({longName}));
    TStandInConverter converter;
    converter.Plan("a.wav", {TStandInConverter::ceSucceed, {TStandInConverter::Pause()}});
    converter.Plan(longName, {TStandInConverter::ceSucceed, {TStandInConverter::Pause()}});

    // The caption is up before the conversion starts.
    TProgressForm shortForm(shortList, converter.Func(), true, QString());
    shortForm.open();
    TProgressForm longForm(longList, converter.Func(), true, QString());
    longForm.open();

    // The name gives way to the counter, and the tool tip names the file in full.
    const auto* const label = Control<TElidedLabel>(longForm, "lblCurFile");
    QCOMPARE(label->FullText(), longName + QStringLiteral(" (1 of 1):"));
    QVERIFY(label->text().endsWith(QStringLiteral(" (1 of 1):")));
    QVERIFY(label->text().contains(QChar(0x2026)));
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
    QCOMPARE(label->toolTip(), Root() + longName);
    QCOMPARE(Control<TElidedLabel>(shortForm, "lblCurFile")->toolTip(), Root() + "a.wav");
    QCOMPARE(longForm.width(), shortForm.width());

    converter.Resume();
    converter.Resume();
    QTRY_VERIFY(!shortForm.isVisible() && !longForm.isVisible());
}

// A text that does not fit loses the middle of the part that may be cut (a
// file name), never the rest (its counter); without such a part, its end.
void ProgressFormTest::elidingKeepsTheRest_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("elidable");
    QTest::addColumn<int>("width");  // in widths of "x"; 0: only the rest, less than it needs
    QTest::addColumn<QString>("kept");  // what the result ends with
    QTest::addColumn<bool>("cut");

    QTest::newRow("fits") << "song.wav (2 of 5):" << "song.wav" << 40 << "song.wav (2 of 5):" << false;
    QTest::newRow("long name") << QString(200, u'n') + ".wav (12 of 340):" << QString(200, u'n') + ".wav" << 40
                               << ".wav (12 of 340):" << true;
    QTest::newRow("name that also stands in the counter") << "10 (10 of 10):" << "10" << 0 << " (10 of 10):" << true;
    QTest::newRow("no room for the name") << QString(50, u'n') + " (3 of 12):" << QString(50, u'n') << 0
                                          << " (3 of 12):" << true;
    QTest::newRow("no part to cut") << QString(200, u'n') << "" << 40 << QString(QChar(0x2026)) << true;
    QTest::newRow("part not in the text") << QString(200, u'n') << "other" << 40 << QString(QChar(0x2026)) << true;
}

void ProgressFormTest::elidingKeepsTheRest()
{
    QFETCH(QString, text);
    QFETCH(QString, elidable);
    QFETCH(int, width);
    QFETCH(QString, kept);
    QFETCH(bool, cut);
    const QFontMetrics metrics(QApplication::font());
    const int pixels = width * metrics.horizontalAdvance(u'x');

    const QString shown = ElideWithin(metrics, text, elidable, pixels);

    QVERIFY2(shown.endsWith(kept), qPrintable(shown));
    QCOMPARE(shown.contains(QChar(0x2026)), cut);
    if (width > 0)
        QVERIFY(metrics.horizontalAdvance(shown) <= pixels);
}

// Title and Cancel only: the window manager is offered no button to close,
// minimise or maximise the window, and the window keeps its size.
void ProgressFormTest::titleBarOffersNoButtons()
{
    TTestBatchList list(InRoot({"one.wav"}));
    TStandInConverter converter;
    converter.Plan("one.wav", {TStandInConverter::ceSucceed, {TStandInConverter::Pause()}});
    TProgressForm form(list, converter.Func(), true, QString());
    form.open();
    QTRY_VERIFY(converter.Paused());

    const Qt::WindowFlags buttons = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                  | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint
                                  | Qt::WindowContextHelpButtonHint;
    // As the widget has them, and as they went to the platform window.
    for (const Qt::WindowFlags flags : {form.windowFlags(), form.windowHandle()->flags()}) {
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QCOMPARE(flags & buttons, Qt::WindowFlags());
    }
    QCOMPARE(form.windowTitle(), "Converting");
    QCOMPARE(form.minimumSize(), form.maximumSize());

    converter.Resume();
    QTRY_VERIFY(!form.isVisible());
}

// A window manager that minimises or maximises the window all the same
// (openbox keeps those buttons on every dialog) sees it come back.
void ProgressFormTest::windowComesBackFromOtherStates_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("minimised") << int(Qt::WindowMinimized);
    QTest::newRow("maximised") << int(Qt::WindowMaximized);
    QTest::newRow("full screen") << int(Qt::WindowFullScreen);
    QTest::newRow("minimised from maximised") << int(Qt::WindowMinimized | Qt::WindowMaximized);
}

void ProgressFormTest::windowComesBackFromOtherStates()
{
    QFETCH(int, state);
    TTestBatchList list(InRoot({"one.wav"}));
    TStandInConverter converter;
    converter.Plan("one.wav", {TStandInConverter::ceSucceed, {TStandInConverter::Pause()}});
    TProgressForm form(list, converter.Func(), true, QString());
    form.open();
    QTRY_VERIFY(converter.Paused());
    const QSize size = form.size();

    form.setWindowState(Qt::WindowStates(state));
    QTRY_COMPARE(form.windowState(), Qt::WindowNoState);
    QVERIFY(form.isVisible());
    QCOMPARE(form.size(), size);

    converter.Resume();
    QTRY_VERIFY(!form.isVisible());
    QVERIFY(form.Done());
}

// ---------------------------------------------------------------------------
// Several files at once.

// Three at a time out of five files; each reports a quarter done, waits until
// the test lets it go, reports the whole, and then ends as planned.
void ProgressFormTest::severalAtOnce_data()
{
    QTest::addColumn<QString>("finishOrder");
    QTest::addColumn<QStringList>("failing");

    QTest::newRow("in list order") << "a b c d e" << QStringList{};
    QTest::newRow("last started first") << "c b a e d" << QStringList{};
    QTest::newRow("failures out of order") << "b d a c e" << QStringList{"a.wav", "b.wav"};
    QTest::newRow("only failures") << "c a b e d" << QStringList{"a.wav", "b.wav", "c.wav", "d.wav", "e.wav"};
}

void ProgressFormTest::severalAtOnce()
{
    QFETCH(QString, finishOrder);
    QFETCH(QStringList, failing);

    // Sizes whose quarters give whole percentages of the 10,000 bytes.
    const QList<std::pair<QString, int>> files{
        {"a.wav", 800}, {"b.wav", 1600}, {"c.wav", 2400}, {"d.wav", 2000}, {"e.wav", 3200}};
    QStringList names;
    TStandInConverter converter;
    for (const auto& [name, bytes] : files) {
        MakeFile(name, bytes);
        names += name;
        converter.Plan(name, {failing.contains(name) ? TStandInConverter::ceFail : TStandInConverter::ceSucceed,
                              {TStandInConverter::Report(1, 4), TStandInConverter::Hold(),
                               TStandInConverter::Report(4, 4)}});
    }
    TTestBatchList list(InRoot(names));
    TProgressForm form(list, converter.Func(), true, QString(), nullptr, 3);
    form.open();
    const QSize size = form.size();

    // What the list and the bars should show: the files in list order with
    // their marks, the bytes of the finished files and a quarter of each
    // running one.
    QStringList expectedList = names;
    QStringList running;
    QSet<QString> captions;
    int started = 0;
    int doneBytes = 0;
    const auto startNext = [&] {
        if (started == files.size())
            return;
        running += files[started].first;
        captions += QStringLiteral("%1 (%2 of 5):").arg(files[started].first).arg(started + 1);
        ++started;
    };
    const auto expectedOverall = [&] {
        int bytes = doneBytes;
        for (const auto& [name, size] : files)
            if (running.contains(name))
                bytes += size / 4;
        return QString::number(bytes / 100) + u'%';
    };
    for (int i = 0; i < 3; ++i)
        startNext();

    for (const QString& letter : finishOrder.split(u' ')) {
        for (const QString& name : running)
            QTRY_VERIFY2(converter.Held(name), qPrintable(name));
        QCOMPARE(ShownCaptions(form), captions);
        QTRY_COMPARE(Control<QLabel>(form, "lblOverallPercentage")->text(), expectedOverall());
        QCOMPARE(form.size(), size);

        const QString name = letter + ".wav";
        QVERIFY2(running.contains(name), qPrintable(name));
        converter.Release(name);
        running.removeOne(name);
        captions.remove(QStringLiteral("%1 (%2 of 5):").arg(name).arg(names.indexOf(name) + 1));
        const int index = int(expectedList.indexOf(name));
        if (failing.contains(name))
            expectedList[index] += " [failed]";
        else
            expectedList.removeAt(index);
        for (const auto& [file, bytes] : files)
            if (file == name)
                doneBytes += bytes;
        // It leaves the list, or is marked, as soon as it ends.
        QTRY_COMPARE(list.State(), expectedList.join(", "));
        startNext();
    }
    QTRY_VERIFY(!form.isVisible());

    QVERIFY(form.Done());
    QCOMPARE(converter.Calls().size(), 5);
    QStringList failed;
    for (const TFailedFile& file : form.FailedFiles()) {
        failed += ExtractFileName(file.FileName);
        QCOMPARE(file.Reason, ExtractFileName(file.FileName) + " is broken.");
    }
    QCOMPARE(failed, failing);  // in list order, whatever order they failed in
    for (int i = 0; i < list.Count(); ++i)
        QCOMPARE(list.Reason(i), list.Caption(i) + " is broken.");
    QCOMPARE(form.SuccessfulOutputFolders(), failing.size() == 5 ? QStringList{} : QStringList{Root()});
}

// As the last files end, the rows they leave are emptied and the window
// keeps its size; a batch of fewer files than conversions at once has a row
// for each file.
// More rows than the screen has room for: the window stays on the screen
// with its frame and keeps Cancel in sight; the rows scroll.
void ProgressFormTest::manyRowsScrollWithinTheScreen()
{
    QStringList names;
    for (int i = 1; i <= KMaxJobs; ++i)
        names += QStringLiteral("%1.wav").arg(i);
    TTestBatchList list(InRoot(names));
    TStandInConverter converter;
    for (const QString& name : names)
        converter.Plan(name, {TStandInConverter::ceSucceed, {TStandInConverter::Hold()}});
    TProgressForm form(list, converter.Func(), true, QString(), nullptr, KMaxJobs);
    form.open();
    QTRY_VERIFY(converter.Held(names.constLast()));

    const QRect available = form.screen()->availableGeometry();
    const QMargins frame = LikelyFrame(form.fontMetrics().height());
    QVERIFY(form.height() + frame.top() + frame.bottom() <= available.height());
    const auto* const cancel = Control<QPushButton>(form, "btnCancel");
    QVERIFY(form.rect().contains(QRect(cancel->mapTo(&form, QPoint(0, 0)), cancel->size())));
    QVERIFY(Control<QScrollArea>(form, "RowsArea")->verticalScrollBar()->maximum() > 0);

    for (const QString& name : names)
        converter.Release(name);
    QTRY_VERIFY(!form.isVisible());
}

void ProgressFormTest::oneRowForEachFileWhenFewerThanJobs()
{
    TTestBatchList list(InRoot({"one.wav", "two.wav"}));
    TStandInConverter converter;
    for (const char* name : {"one.wav", "two.wav"})
        converter.Plan(name, {TStandInConverter::ceSucceed, {TStandInConverter::Hold()}});
    TProgressForm form(list, converter.Func(), true, QString(), nullptr, 8);
    form.open();
    QTRY_VERIFY(converter.Held("one.wav") && converter.Held("two.wav"));
    QCOMPARE(form.findChildren<QProgressBar*>().size(), 3);  // two files and the whole batch
    QCOMPARE(ShownCaptions(form), (QSet<QString>{"one.wav (1 of 2):", "two.wav (2 of 2):"}));
    const QSize size = form.size();

    converter.Release("one.wav");
    QTRY_COMPARE(list.State(), "two.wav");
    QCOMPARE(ShownCaptions(form), QSet<QString>{"two.wav (2 of 2):"});
    QVERIFY(Control<QProgressBar>(form, "pbCurFile")->isHidden());
    QVERIFY(!Control<QProgressBar>(form, "pbCurFile2")->isHidden());
    QCOMPARE(form.size(), size);

    converter.Release("two.wav");
    QTRY_VERIFY(!form.isVisible());
    QVERIFY(form.Done());
}

// A cancel, or an error in one conversion, stops every conversion that runs
// (each at its next report), starts no other, and the window closes once
// they have all ended. c.wav ends without another report, and is converted.
void ProgressFormTest::stopWithSeveralRunning_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("remaining");

    QTest::newRow("cancel") << "cancel" << "a.wav, b.wav, d.wav, e.wav";
    QTest::newRow("error") << "error" << "a.wav, b.wav, d.wav, e.wav";
}

void ProgressFormTest::stopWithSeveralRunning()
{
    QFETCH(QString, how);
    QFETCH(QString, remaining);

    TTestBatchList list(InRoot({"a.wav", "b.wav", "c.wav", "d.wav", "e.wav"}));
    TStandInConverter converter;
    const TStandInConverter::TStep hold = TStandInConverter::Hold();
    const TStandInConverter::TStep report = TStandInConverter::Report(2, 4);
    converter.Plan("a.wav", {TStandInConverter::ceSucceed, {report, hold, report}});
    converter.Plan("b.wav", {how == "error" ? TStandInConverter::ceThrowError : TStandInConverter::ceSucceed,
                             {report, hold, report}});
    converter.Plan("c.wav", {TStandInConverter::ceSucceed, {report, hold}});
    TProgressForm form(list, converter.Func(), true, QString(), nullptr, 3);
    form.open();
    for (const char* name : {"a.wav", "b.wav", "c.wav"})
        QTRY_VERIFY(converter.Held(name));

    if (how == "cancel") {
        Control<QPushButton>(form, "btnCancel")->click();
        QVERIFY(form.Cancel());
    } else {
        converter.Release("b.wav");  // it throws; the others go on until their next report
        QTRY_VERIFY(form.Failed());
    }
    converter.Release("c.wav");
    QTRY_COMPARE(list.Count(), 4);
    QVERIFY(form.isVisible());  // a.wav still runs
    converter.Release("a.wav");
    if (how == "cancel")
        converter.Release("b.wav");
    QTRY_VERIFY(!form.isVisible());

    QCOMPARE(converter.Calls().size(), 3);
    QCOMPARE(list.State(), remaining);
    QVERIFY(form.FailedFiles().isEmpty());
    QCOMPARE(form.Done(), how == "cancel");
    QCOMPARE(form.Failed(), how == "error");
    QCOMPARE(form.Cancel(), how == "cancel");
    if (how == "error")
        QCOMPARE(form.ErrorMessage(), "disk on fire");
}

// However many reports come between two looks of the window, the newest is
// the one it shows.
void ProgressFormTest::newestReportIsShown()
{
    TTestBatchList list(InRoot({"one.wav"}));
    TStandInConverter converter;
    TStandInConverter::TPlan plan{TStandInConverter::ceSucceed, {}};
    for (int percent = 1; percent <= 73; ++percent)
        plan.Steps += TStandInConverter::Report(percent, 100);
    plan.Steps += TStandInConverter::Hold();
    converter.Plan("one.wav", plan);
    TProgressForm form(list, converter.Func(), true, QString(), nullptr, 2);
    form.open();
    QTRY_VERIFY(converter.Held("one.wav"));

    QTRY_COMPARE(Control<QLabel>(form, "lblCurFilePercentage")->text(), "73%");
    QCOMPARE(Control<QProgressBar>(form, "pbCurFile")->value(), 73);

    converter.Release("one.wav");
    QTRY_VERIFY(!form.isVisible());
}

QTEST_MAIN(ProgressFormTest)
#include "ProgressFormTest.moc"
