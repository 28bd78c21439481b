// The progress window as a view of its batch run, with a stand-in converter:
// each file in turn with its caption, the figures of the bars, the ways of
// cancelling (Cancel, Esc, the close box), an error that closes it, and a
// title bar without buttons; and with several files at once: a row for each
// (scrolling when the screen has no room for them all), rows that follow the
// files in hand, and the newest report shown. What the batch does to the
// list, in any finish order, is tested at the batch level (BatchRunTest).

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
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <QSet>

#include <memory>

class ProgressFormTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachFileInTurn();
    void progressFigures_data();
    void progressFigures();
    void cancelDuringTheSecondFile_data();
    void cancelDuringTheSecondFile();
    void errorClosesTheWindow();
    void longNameDoesNotWidenTheWindow();
    void elidingKeepsTheRest_data();
    void elidingKeepsTheRest();
    void titleBarOffersNoButtons();
    void windowComesBackFromOtherStates_data();
    void windowComesBackFromOtherStates();

    void rowsFollowTheFilesInHand();
    void oneRowForEachFileWhenFewerThanJobs();
    void manyRowsScrollWithinTheScreen();
    void newestReportIsShown();
    void rowsCloseUpAsTheLastFilesEnd();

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

// While a file converts, its caption is up; the list loses the converted
// files.
void ProgressFormTest::eachFileInTurn()
{
    const QStringList files{"A/one.wav", "A/two.wav", "B/three.wav"};
    TTestBatchList list(InRoot(files));
    TStandInConverter converter;
    for (const QString& file : files)
        converter.Plan(ExtractFileName(file), {TStandInConverter::ceSucceed, {TStandInConverter::Pause()}});
    TProgressForm form(list, converter.Func(), true, QString());
    form.open();

    for (int i = 0; i < files.size(); ++i) {
        QTRY_VERIFY(converter.Paused());
        const QString expected = QStringLiteral("%1 (%2 of %3):").arg(ExtractFileName(files[i])).arg(i + 1).arg(files.size());
        QCOMPARE(Control<TElidedLabel>(form, "lblCurFile")->FullText(), expected);
        QCOMPARE(Control<TElidedLabel>(form, "lblCurFile")->toolTip(), Root() + files[i]);
        converter.Resume();
    }
    QTRY_VERIFY(!form.isVisible());

    QCOMPARE(list.Count(), 0);
    QCOMPARE(form.SuccessfulOutputFolders(), InRoot({"A/", "B/"}));
    QVERIFY(form.Done());
    QVERIFY(!form.Cancel());
    QVERIFY(!form.Failed());
}

// The bar and percentage of the file in hand show its converter's report;
// the whole batch's bar shows the run's figure.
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
    QTest::newRow("size not known") << qint64(7) << qint64(0) << false << -1 << "" << 25;
    // The batch is not done before its last file ends.
    QTest::newRow("position beyond size") << qint64(150) << qint64(100) << false << 100 << "100%" << 99;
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
    form.Run().SetPlayTimeProbe(TStandInPlayTimes().Probe());  // the sizes weigh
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

// Cancel, Esc and a request to close the window (the close box that window
// managers draw whatever the window asks for, Alt+F4) all cancel; the
// window stays until the conversion has stopped, then closes.
void ProgressFormTest::cancelDuringTheSecondFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("close box") << "close";
}

void ProgressFormTest::cancelDuringTheSecondFile()
{
    QFETCH(QString, how);
    TTestBatchList list(InRoot({"one.wav", "two.wav", "three.wav"}));
    TStandInConverter converter;
    converter.Plan("two.wav", {TStandInConverter::ceSucceed, {TStandInConverter::Pause(), TStandInConverter::Report(1, 2)}});
    TProgressForm form(list, converter.Func(), true, QString());
    QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
    form.open();
    QTRY_VERIFY(converter.Paused());
    QCOMPARE(Control<TElidedLabel>(form, "lblCurFile")->FullText(), "two.wav (2 of 3):");

    if (how == "Cancel")
        Control<QPushButton>(form, "btnCancel")->click();
    else if (how == "Esc")
        QTest::keyClick(&form, Qt::Key_Escape);
    else
        QVERIFY(!form.close());  // refused for now: the window goes with the batch
    QTRY_VERIFY(form.Cancel());
    QVERIFY(form.isVisible());

    // The converter learns of it at its next report and gives up. The file
    // it stopped is not one that failed: it stays as it was.
    converter.Resume();
    QTRY_VERIFY(!form.isVisible());
    QCOMPARE(converter.Calls().size(), 2);
    QCOMPARE(list.State(), "two.wav, three.wav");
    QVERIFY(form.FailedFiles().isEmpty());
    QVERIFY(form.Done());
}

// The window does not stay open without a way out.
void ProgressFormTest::errorClosesTheWindow()
{
    TTestBatchList list(InRoot({"one.wav", "two.wav", "three.wav"}));
    TStandInConverter converter;
    converter.Plan("two.wav", {TStandInConverter::ceThrowError, {}});
    TProgressForm form(list, converter.Func(), true, QString());
    form.open();

    QTRY_VERIFY(!form.isVisible());
    QVERIFY(form.Failed());
    QVERIFY(!form.Done());
    QCOMPARE(form.ErrorMessage(), "disk on fire");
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

// Three at a time out of five files: the rows show the files in hand in
// the batch's order, whatever order they finish in, and the window keeps its
// size while three are in hand.
void ProgressFormTest::rowsFollowTheFilesInHand()
{
    const QStringList names{"a.wav", "b.wav", "c.wav", "d.wav", "e.wav"};
    TStandInConverter converter;
    for (const QString& name : names)
        converter.Plan(name, {TStandInConverter::ceSucceed,
                              {TStandInConverter::Report(1, 4), TStandInConverter::Hold(),
                               TStandInConverter::Report(4, 4)}});
    TTestBatchList list(InRoot(names));
    TProgressForm form(list, converter.Func(), true, QString(), nullptr, 3);
    form.open();
    const QSize size = form.size();

    QStringList running;
    QSet<QString> captions;
    int started = 0;
    int finished = 0;
    const auto startNext = [&] {
        if (started == names.size())
            return;
        running += names[started];
        captions += QStringLiteral("%1 (%2 of 5):").arg(names[started]).arg(started + 1);
        ++started;
    };
    for (int i = 0; i < 3; ++i)
        startNext();
    for (const char* const letter : {"c", "b", "a", "e", "d"}) {
        for (const QString& name : running)
            QTRY_VERIFY2(converter.Held(name), qPrintable(name));
        QCOMPARE(ShownCaptions(form), captions);
        // Its size while three are in hand; lower as the last ones end.
        if (running.size() == 3)
            QTRY_COMPARE(form.size(), size);
        else
            QTRY_VERIFY(form.height() < size.height());
        // From the top down in the order of the batch ("(2 of 5)" above
        // "(3 of 5)"): the names go in that order too.
        QStringList fromTop;
        for (const QString suffix : {"", "2", "3"})
            if (const auto* const caption = Control<TElidedLabel>(form, qPrintable("lblCurFile" + suffix));
                !caption->isHidden())
                fromTop += caption->FullText();
        QStringList ordered = fromTop;
        ordered.sort();
        QCOMPARE(fromTop, ordered);

        const QString name = QString::fromLatin1(letter) + ".wav";
        converter.Release(name);
        running.removeOne(name);
        captions.remove(QStringLiteral("%1 (%2 of 5):").arg(name).arg(names.indexOf(name) + 1));
        ++finished;
        QTRY_COMPARE(list.Count(), 5 - finished);  // it leaves the list as soon as it ends
        startNext();
    }
    QTRY_VERIFY(!form.isVisible());
    QVERIFY(form.Done());
}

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
    QTRY_VERIFY(form.height() + frame.top() + frame.bottom() <= available.height());
    const auto* const cancel = Control<QPushButton>(form, "btnCancel");
    QVERIFY(form.rect().contains(QRect(cancel->mapTo(&form, QPoint(0, 0)), cancel->size())));
    QTRY_VERIFY(Control<QScrollArea>(form, "RowsArea")->verticalScrollBar()->maximum() > 0);

    for (const QString& name : names)
        converter.Release(name);
    QTRY_VERIFY(!form.isVisible());
}

// A batch of fewer files than conversions at once has a row for each file;
// as the last files end, the rows below move up and the window keeps its size.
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
    // The file still in hand moves up into the first row: no gap above it.
    QCOMPARE(Control<TElidedLabel>(form, "lblCurFile")->FullText(), "two.wav (2 of 2):");
    QVERIFY(!Control<QProgressBar>(form, "pbCurFile")->isHidden());
    QVERIFY(Control<QProgressBar>(form, "pbCurFile2")->isHidden());
    // The window loses the empty row's height, and only that.
    const int rowHeight = Control<QWidget>(form, "pnlCurFile")->height();
    QTRY_COMPARE(form.height(), size.height() - rowHeight - form.findChild<QScrollArea*>()->widget()->layout()->spacing());
    QCOMPARE(form.width(), size.width());

    converter.Release("two.wav");
    QTRY_VERIFY(!form.isVisible());
    QVERIFY(form.Done());
}

// However many reports come between two looks of the window, the newest is
// the one it shows.
void ProgressFormTest::newestReportIsShown()
{
    TTestBatchList list(InRoot({"one.wav"}));
    TStandInConverter converter;
    converter.Plan("one.wav", TStandInConverter::BurstThenHold(73));
    TProgressForm form(list, converter.Func(), true, QString(), nullptr, 2);
    form.open();
    QTRY_VERIFY(converter.Held("one.wav"));

    QTRY_COMPARE(Control<QLabel>(form, "lblCurFilePercentage")->text(), "73%");
    QCOMPARE(Control<QProgressBar>(form, "pbCurFile")->value(), 73);

    converter.Release("one.wav");
    QTRY_VERIFY(!form.isVisible());
}

// The last three files at once: as each ends, the rows of those still in
// hand close up from the top, each with its caption, bar and figure, and
// no row is left blank between them.
void ProgressFormTest::rowsCloseUpAsTheLastFilesEnd()
{
    const QStringList names{"a.wav", "b.wav", "c.wav"};
    TStandInConverter converter;
    for (int quarters = 1; quarters <= 3; ++quarters)
        converter.Plan(names[quarters - 1], {TStandInConverter::ceSucceed,
                                             {TStandInConverter::Report(quarters, 4), TStandInConverter::Hold()}});
    TTestBatchList list(InRoot(names));
    TProgressForm form(list, converter.Func(), true, QString(), nullptr, 3);
    form.open();
    const QSize size = form.size();
    QTRY_VERIFY(converter.Held("a.wav") && converter.Held("b.wav") && converter.Held("c.wav"));
    // The rows from the top down: caption and figure, "-" for an empty row.
    const auto rows = [&form] {
        QStringList shown;
        for (const QString suffix : {"", "2", "3"}) {
            const auto* const caption = Control<TElidedLabel>(form, qPrintable("lblCurFile" + suffix));
            const auto* const figure = Control<QLabel>(form, qPrintable("lblCurFilePercentage" + suffix));
            const auto* const bar = Control<QProgressBar>(form, qPrintable("pbCurFile" + suffix));
            shown += caption->isHidden() ? QStringLiteral("-")
                                         : caption->FullText() + u' ' + figure->text() + u' '
                                               + QString::number(bar->value());
        }
        return shown;
    };
    QTRY_COMPARE(rows(), (QStringList{"a.wav (1 of 3): 25% 25", "b.wav (2 of 3): 50% 50", "c.wav (3 of 3): 75% 75"}));

    converter.Release("b.wav");
    QTRY_COMPARE(rows(), (QStringList{"a.wav (1 of 3): 25% 25", "c.wav (3 of 3): 75% 75", "-"}));
    // The window fits the rows in use: it shrinks as they close up.
    QTRY_VERIFY(form.height() < size.height());
    const int twoRows = form.height();
    converter.Release("a.wav");
    QTRY_COMPARE(rows(), (QStringList{"c.wav (3 of 3): 75% 75", "-", "-"}));
    QTRY_VERIFY(form.height() < twoRows);
    QCOMPARE(form.width(), size.width());
    converter.Release("c.wav");
    QTRY_VERIFY(!form.isVisible());
}

QTEST_MAIN(ProgressFormTest)
#include "ProgressFormTest.moc"
