// The progress window with a stand-in converter: each file in turn with its
// caption, what happens to converted, failed and cancelled items, the reasons
// and folders collected, the figures of the bars, cancelling, errors that
// stop the batch, and a title bar without buttons.

#include "ui/ElidedLabel.h"
#include "common/PathNames.h"
#include "ui/Progress.h"
#include "ui/BatchTestSupport.h"
#include "ui/UiTestSupport.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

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
    void titleBarOffersNoButtons();
    void windowComesBackFromOtherStates_data();
    void windowComesBackFromOtherStates();

private:
    QString Root() const { return FFiles->Root(); }
    QStringList InRoot(const QStringList& names) const { return FFiles->InRoot(names); }
    void MakeFile(const QString& name, int bytes) const;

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

    const auto* const label = Control<TElidedLabel>(longForm, "lblCurFile");
    QCOMPARE(label->FullText(), longName + QStringLiteral(" (1 of 1):"));
    QVERIFY(label->text().endsWith(QChar(0x2026)));
    QCOMPARE(longForm.width(), shortForm.width());

    converter.Resume();
    converter.Resume();
    QTRY_VERIFY(!shortForm.isVisible() && !longForm.isVisible());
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

QTEST_MAIN(ProgressFormTest)
#include "ProgressFormTest.moc"
