// What a screen reader finds in the windows: every control of the main
// window, the settings dialog, the progress window and the summary named
// (QAccessible, as the AT-SPI bridge reads it), each file's bar named after
// its file and figure, a failed row's reason as its description, and the
// progress window gone from the tree before the summary comes.

#include "batch/FileListModel.h"
#include "ui/EncodingSettingsDialog.h"
#include "ui/ConvertCommand.h"
#include "ui/MainForm.h"
#include "ui/Progress.h"
#include "ui/SummaryBox.h"
#include "ui/BatchTestSupport.h"
#include "ui/UiTestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QTreeView>
#include <QtTest>

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlIsNamed();
    void failedRowTellsItsReason();
    void barsAreNamedAfterTheirFiles();
    void progressWindowIsGoneBeforeTheSummary();

private:
    TIsolatedSettings FSettings;
};

namespace {

QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* const face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The controls of the window that take input or show a figure, each with
// its accessible name; the unnamed ones listed.
QStringList UnnamedControls(QWidget& window)
{
    QStringList unnamed;
    for (QWidget* const widget : window.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget)
                          || qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)
                          || qobject_cast<QProgressBar*>(widget) || qobject_cast<QAbstractItemView*>(widget);
        // The line edit inside a spin box or combo box is named by its owner,
        // a list's header by its columns.
        if (!control || qobject_cast<QHeaderView*>(widget) || qobject_cast<QAbstractSpinBox*>(widget->parentWidget())
            || qobject_cast<QComboBox*>(widget->parentWidget()) || widget->isHidden())
            continue;
        if (AccessibleName(widget).trimmed().isEmpty())
            unnamed += widget->objectName() + u' ' + QString::fromLatin1(widget->metaObject()->className());
    }
    return unnamed;
}

}  // namespace

void AccessibilityTest::everyControlIsNamed()
{
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(UnnamedControls(form).join(", "), QString());
    QCOMPARE(AccessibleName(Control<QTreeView>(form, "lstFilesToConvert")), "Files to convert");
    QCOMPARE(AccessibleName(Control<QWidget>(form, "btnBrowse")), "Choose the output folder");

    TMP3EncodingSettingsForm settings;
    settings.show();
    QVERIFY(QTest::qWaitForWindowExposed(&settings));
    QCOMPARE(UnnamedControls(settings).join(", "), QString());

    TSummaryBox box(QMessageBox::Warning, "Corvantis", "Some files were not converted.", nullptr);
    box.SetCounts("1 converted, 1 failed.");
    box.SetFailedFiles({{"/music/a.wav", "The file does not exist."}});
    box.AddButton(QMessageBox::Ok, "&OK");
    box.show();
    box.DetailsButton()->click();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(UnnamedControls(box).join(", "), QString());
}

void AccessibilityTest::failedRowTellsItsReason()
{
    TFileListModel files;
    files.Add("/music/a.wav");
    files.Add("/music/b.ogg");
    files.MarkFailed(1, "It cannot be decoded.");
    for (const int column : {flcName, flcLocation}) {
        QCOMPARE(files.index(0, column).data(Qt::AccessibleDescriptionRole), QVariant());
        QCOMPARE(files.index(1, column).data(Qt::AccessibleDescriptionRole).toString(), "It cannot be decoded.");
    }
}

void AccessibilityTest::barsAreNamedAfterTheirFiles()
{
    QTemporaryDir root;
    TTestBatchList list({root.filePath("a.flac")});
    TStandInConverter converter;
    converter.Plan("a.flac", {TStandInConverter::ceSucceed, {TStandInConverter::Report(12, 25), TStandInConverter::Hold()}});
    TProgressForm form(list, converter.Func(), true, QString());
    form.open();
    QTRY_VERIFY(converter.Held("a.flac"));
    QTRY_COMPARE(AccessibleName(Control<QProgressBar>(form, "pbCurFile")), "a.flac, 48%");
    QVERIFY(AccessibleName(Control<QProgressBar>(form, "pbOverall")).startsWith("Overall progress"));
    QCOMPARE(UnnamedControls(form).join(", "), QString());
    converter.Release("a.flac");
    QTRY_VERIFY(!form.isVisible());
}

// When the summary shows, no progress window is left among the program's
// windows, where a screen reader would find it at its last figure.
void AccessibilityTest::progressWindowIsGoneBeforeTheSummary()
{
    QTemporaryDir root;
    TTestBatchList list({root.filePath("a.wav")});
    TStandInConverter converter;
    int progressWindows = -1;
    TModalDriver driver([&](const TShownMessage&) {
        progressWindows = 0;
        for (QWidget* const window : QApplication::topLevelWidgets())
            progressWindows += qobject_cast<TProgressForm*>(window) ? 1 : 0;
        return QMessageBox::No;
    });
    QWidget window;
    ConvertFileList(window, list, converter.Func(), true, QString());
    QCOMPARE(driver.Messages.size(), std::size_t(1));
    QCOMPARE(progressWindows, 0);
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
