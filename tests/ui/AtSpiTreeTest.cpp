// What a screen reader really finds: the windows on an X display with Qt's
// AT-SPI bridge on, their tree read from outside the program through the
// accessibility bus with pyatspi (tests/ui/atspi-tree.py), as Orca reads it.
// Run by tests/ui/atspi-session.sh, which makes the session and skips the
// test where it cannot; run by hand offscreen, every function is skipped.

#include "batch/FileListModel.h"
#include "ui/ConvertCommand.h"
#include "ui/MainForm.h"
#include "ui/Progress.h"
#include "ui/BatchTestSupport.h"
#include "ui/UiTestSupport.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProgressBar>
#include <QtTest>

#include <optional>
#include <vector>

namespace {

// One accessible object as the screen reader reads it.
struct TNode {
    int Depth = 0;
    QString Role;
    QString Name;
    QString Description;
    QStringList States;
};

using TTree = std::vector<TNode>;

// The tree of this program as AT-SPI gives it, read by another process while
// our event loop answers its questions; empty when it could not be read.
TTree ReadOwnTree()
{
    QProcess reader;
    reader.setProcessChannelMode(QProcess::SeparateChannels);
    reader.start(qEnvironmentVariable("CORVANTIS_ATSPI_PYTHON"),
                 {QStringLiteral(ATSPI_TREE_SCRIPT), QString::number(QCoreApplication::applicationPid())});
    // A guard against a reader that hangs, not a measure of speed.
    if (!WaitUntil([&] { return reader.state() == QProcess::NotRunning; }, 120)) {
        reader.kill();
        reader.waitForFinished();
        qWarning("the tree reader did not end");
        return {};
    }
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        qWarning("the tree reader failed: %s", reader.readAllStandardError().constData());
        return {};
    }
    TTree tree;
    for (const QJsonValue& value : QJsonDocument::fromJson(reader.readAllStandardOutput()).array()) {
        const QJsonObject node = value.toObject();
        QStringList states;
        for (const QJsonValue& state : node.value(QStringLiteral("states")).toArray())
            states += state.toString();
        tree.push_back({node.value(QStringLiteral("depth")).toInt(), node.value(QStringLiteral("role")).toString(),
                        node.value(QStringLiteral("name")).toString(),
                        node.value(QStringLiteral("description")).toString(), states});
    }
    return tree;
}

// The first node of `role` named `name`.
std::optional<TNode> Find(const TTree& tree, const QString& role, const QString& name)
{
    for (const TNode& node : tree)
        if (node.Role == role && node.Name == name)
            return node;
    return std::nullopt;
}

QStringList Named(const TTree& tree, const QString& role)
{
    QStringList names;
    for (const TNode& node : tree)
        if (node.Role == role)
            names += node.Name;
    return names;
}

// The names of the program's windows: the nodes right under the application.
QStringList WindowNames(const TTree& tree)
{
    QStringList names;
    for (const TNode& node : tree)
        if (node.Depth == 1)
            names += node.Role + u' ' + node.Name;
    return names;
}

// What the screen reader hears of a control, for the messages of a failure.
QString Dump(const TTree& tree)
{
    QString text;
    for (const TNode& node : tree)
        text += QString(node.Depth * 2, u' ') + node.Role + QStringLiteral(" | ") + node.Name +
                QStringLiteral(" | ") + node.Description + u'\n';
    return text;
}

}  // namespace

class AtSpiTreeTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void mainWindowControlsAndAFailedRowsReason();
    void eachBarIsNamedAfterItsFile();
    void progressWindowLeavesTheTreeWhenItCloses();

private:
    TIsolatedSettings FSettings;
};

void AtSpiTreeTest::init()
{
    if (qEnvironmentVariableIsEmpty("CORVANTIS_ATSPI_PYTHON") || QGuiApplication::platformName() != "xcb")
        QSKIP("needs the session of tests/ui/atspi-session.sh");
}

void AtSpiTreeTest::mainWindowControlsAndAFailedRowsReason()
{
    TMainForm form;
    form.AddPath("/music/a.flac");
    form.AddPath("/music/broken.ogg");
    form.Files().MarkFailed(1, "It cannot be decoded.");
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const TTree tree = ReadOwnTree();
    QVERIFY2(!tree.empty(), "no tree");
    const QString dump = Dump(tree);
    QVERIFY2(Find(tree, "tree", "Files to convert"), qPrintable(dump));
    QVERIFY2(Find(tree, "push button", "Choose the output folder"), qPrintable(dump));
    QVERIFY2(Find(tree, "push button", "Convert to MP3"), qPrintable(dump));
    // A button that a screen reader would read out as "..." or not at all.
    for (const QString& name : Named(tree, "push button"))
        QVERIFY2(!name.trimmed().isEmpty() && name != "...", qPrintable(dump));
    // The failed row's cells carry its reason; the other row's say nothing.
    const std::optional<TNode> failed = Find(tree, "table cell", "broken.ogg");
    QVERIFY2(failed, qPrintable(dump));
    QCOMPARE(failed->Description, "It cannot be decoded.");
    const std::optional<TNode> fine = Find(tree, "table cell", "a.flac");
    QVERIFY2(fine, qPrintable(dump));
    QCOMPARE(fine->Description, QString());
}

void AtSpiTreeTest::eachBarIsNamedAfterItsFile()
{
    QTemporaryDir root;
    TTestBatchList list({root.filePath("a.flac"), root.filePath("b.ogg")});
    TStandInConverter converter;
    converter.Plan("a.flac", {TStandInConverter::ceSucceed, {TStandInConverter::Report(12, 25), TStandInConverter::Hold()}});
    converter.Plan("b.ogg", {TStandInConverter::ceSucceed, {TStandInConverter::Report(3, 4), TStandInConverter::Hold()}});
    TProgressForm form(list, converter.Func(), true, QString(), nullptr, 2);
    form.open();
    QTRY_VERIFY(converter.Held("a.flac") && converter.Held("b.ogg"));
    QTRY_COMPARE(Control<QProgressBar>(form, "pbCurFile")->accessibleName(), "a.flac, 48%");

    const TTree tree = ReadOwnTree();
    QVERIFY2(!tree.empty(), "no tree");
    const QString dump = Dump(tree);
    const QStringList bars = Named(tree, "progress bar");
    QVERIFY2(bars.contains("a.flac, 48%"), qPrintable(dump));
    QVERIFY2(bars.contains("b.ogg, 75%"), qPrintable(dump));
    QVERIFY2(std::any_of(bars.cbegin(), bars.cend(), [](const QString& name) { return name.startsWith("Overall progress, "); }),
             qPrintable(dump));
    // No bar that only says its figure.
    for (const QString& name : bars)
        QVERIFY2(name.contains(", "), qPrintable(dump));
    converter.Release("a.flac");
    converter.Release("b.ogg");
    QTRY_VERIFY(!form.isVisible());
}

// From the summary, the screen reader finds the summary and the window it
// belongs to, and no progress window left at its last figure.
void AtSpiTreeTest::progressWindowLeavesTheTreeWhenItCloses()
{
    QTemporaryDir root;
    TTestBatchList list({root.filePath("a.wav"), root.filePath("b.wav")});
    TStandInConverter converter;
    converter.Plan("a.wav", {TStandInConverter::ceSucceed, {TStandInConverter::Report(99, 100)}});
    converter.Plan("b.wav", {TStandInConverter::ceFail, {TStandInConverter::Report(1, 2)}});
    TMainForm window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    TTree atTheSummary;
    TModalDriver driver([&](const TShownMessage&) {
        atTheSummary = ReadOwnTree();
        return QMessageBox::Ok;
    });
    ConvertFileList(window, list, converter.Func(), true, QString());
    QCOMPARE(driver.Messages.size(), std::size_t(1));
    QVERIFY2(!atTheSummary.empty(), "no tree");
    const QStringList windows = WindowNames(atTheSummary);
    QVERIFY2(windows.contains("frame Corvantis"), qPrintable(windows.join(", ")));
    QVERIFY2(windows.filter("Converting").isEmpty(), qPrintable(Dump(atTheSummary)));
    QVERIFY2(Named(atTheSummary, "progress bar").isEmpty(), qPrintable(Dump(atTheSummary)));
    QVERIFY2(windows.size() == 2, qPrintable(windows.join(", ")));  // the window and its summary
}

QTEST_MAIN(AtSpiTreeTest)
#include "AtSpiTreeTest.moc"
