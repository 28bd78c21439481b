// The windows from the keyboard, in English and in German: a mnemonic on
// every button and box of the main window, the settings dialog and the
// progress window, none used twice in a window; the window's keys press
// their buttons and are named in the buttons' tooltips; the Menu key and
// Shift+F10 open the list's context menu on the current row.

#include "batch/FileListModel.h"
#include "common/Translations.h"
#include "support/StandInConverter.h"
#include "ui/EncodingSettingsDialog.h"
#include "ui/MainForm.h"
#include "ui/Progress.h"
#include "ui/UiTestSupport.h"
#include "ui/WidgetHelpers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>
#include <QTreeView>

#include <algorithm>
#include <map>
#include <memory>

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void mnemonicsEverywhereWithoutClashes_data();
    void mnemonicsEverywhereWithoutClashes();
    void keysPressTheirButtons_data();
    void keysPressTheirButtons();
    void toolTipsNameTheKeys();
    void mnemonicsReachTheirControls_data();
    void mnemonicsReachTheirControls();
    void contextMenuKeysOpenTheMenuOnTheCurrentRow_data();
    void contextMenuKeysOpenTheMenuOnTheCurrentRow();

private:
    static void UseLanguage(const QString& language);
    static QStringList Languages();
    TIsolatedSettings FSettings;
};

namespace {

// The letter of the control's mnemonic ("" for none) and what it names.
struct TMnemonic {
    QString Letter;
    QString Control;
};

QString MnemonicLetter(const QString& text)
{
    const QKeySequence key = QKeySequence::mnemonic(text);
    return key.isEmpty() ? QString() : key.toString().section(u'+', -1).toUpper();
}

// Every button, group box and labelled control of the window with its
// mnemonic; buttons and boxes without one are named with an empty letter.
std::vector<TMnemonic> Mnemonics(const QWidget& window)
{
    std::vector<TMnemonic> found;
    for (const QAbstractButton* const button : window.findChildren<QAbstractButton*>()) {
        // The "..." beside the folder box is reached with Tab from "Other:".
        if (button->objectName() == QLatin1String("btnBrowse") || button->objectName().isEmpty())
            continue;
        found.push_back({MnemonicLetter(button->text()), button->objectName()});
    }
    for (const QGroupBox* const box : window.findChildren<QGroupBox*>())
        found.push_back({MnemonicLetter(box->title()), box->objectName()});
    for (const QLabel* const label : window.findChildren<QLabel*>())
        if (label->buddy())
            found.push_back({MnemonicLetter(label->text()), label->objectName()});
    return found;
}

}  // namespace

// The texts as written ("en"), or in a language the program is translated
// to ("de", "pt_BR"); the application owns the translators it has.
void KeyboardTest::UseLanguage(const QString& language)
{
    for (QTranslator* const translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    if (language != QLatin1String("en"))
        QVERIFY(InstallTranslations(*qApp, QStringList{language}));
}

// English and every language built into the program.
QStringList KeyboardTest::Languages()
{
    QStringList languages{QStringLiteral("en")};
    const QStringList built = QDir(QStringLiteral(":/translations")).entryList({QStringLiteral("corvantis_*.qm")});
    for (const QString& file : built)
        languages += file.mid(10, file.size() - 13);  // "corvantis_" ... ".qm"
    return languages;
}

void KeyboardTest::mnemonicsEverywhereWithoutClashes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const QString& language : Languages())
        for (const char* window : {"main", "settings", "progress"})
            QTest::addRow("%s %s", qPrintable(language), window) << language << window;
}

void KeyboardTest::mnemonicsEverywhereWithoutClashes()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    UseLanguage(language);
    TTestBatchList files({QStringLiteral("/nowhere/a.wav")});
    std::unique_ptr<QWidget> shown;
    if (window == "main")
        shown = std::make_unique<TMainForm>();
    else if (window == "settings")
        shown = std::make_unique<TMP3EncodingSettingsForm>();
    else
        shown = std::make_unique<TProgressForm>(files, TStandInConverter().Func(), true, QString());

    std::map<QString, QString> owners;
    for (const TMnemonic& mnemonic : Mnemonics(*shown)) {
        QVERIFY2(!mnemonic.Letter.isEmpty(), qPrintable(mnemonic.Control + " has no mnemonic"));
        const auto [place, fresh] = owners.emplace(mnemonic.Letter, mnemonic.Control);
        QVERIFY2(fresh, qPrintable(QStringLiteral("Alt+%1: %2 and %3").arg(mnemonic.Letter, place->second,
                                                                           mnemonic.Control)));
    }
    QVERIFY(owners.size() >= (window == "progress" ? 1u : 8u));
}

// A key of the main window and the dialog it opens, by its title.
void KeyboardTest::keysPressTheirButtons_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("opened");

    const QKeySequence open(QKeySequence::Open);
    QTest::newRow("en Ctrl+O") << "en" << open << "Add Files";
    QTest::newRow("en Insert") << "en" << QKeySequence(Qt::Key_Insert) << "Add Files";
    QTest::newRow("en Ctrl+Shift+O") << "en" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O) << "Add Folder";
    QTest::newRow("en F1") << "en" << QKeySequence(Qt::Key_F1) << "Information";
    QTest::newRow("en Alt+A") << "en" << QKeySequence(Qt::ALT | Qt::Key_A) << "Add Files";
    QTest::newRow("en Alt+D") << "en" << QKeySequence(Qt::ALT | Qt::Key_D) << "Add Folder";
    QTest::newRow("en Alt+S") << "en" << QKeySequence(Qt::ALT | Qt::Key_S) << "MP3 Encoding Settings";
    QTest::newRow("en Alt+B") << "en" << QKeySequence(Qt::ALT | Qt::Key_B) << "Information";
    QTest::newRow("de Ctrl+O") << "de" << open << "Dateien hinzufügen";
    QTest::newRow("de Alt+H") << "de" << QKeySequence(Qt::ALT | Qt::Key_H) << "Dateien hinzufügen";
    QTest::newRow("de Alt+O") << "de" << QKeySequence(Qt::ALT | Qt::Key_O) << "Ordner hinzufügen";
    QTest::newRow("de Alt+S") << "de" << QKeySequence(Qt::ALT | Qt::Key_S) << "MP3-Kodiereinstellungen";
    QTest::newRow("de Alt+B") << "de" << QKeySequence(Qt::ALT | Qt::Key_B) << "Information";
}

void KeyboardTest::keysPressTheirButtons()
{
    QFETCH(QString, language);
    QFETCH(QKeySequence, key);
    QFETCH(QString, opened);
    UseLanguage(language);
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const TDialogWatcher watcher;
    QTest::keySequence(&form, key);
    QTRY_COMPARE(watcher.Titles, QStringList{opened});
}

// Ctrl+Return converts only when there is something to convert; Ctrl+Q
// closes the window. The tooltips name the keys.
void KeyboardTest::toolTipsNameTheKeys()
{
    UseLanguage(QStringLiteral("en"));
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QString open = QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText);
    QCOMPARE(Control<QPushButton>(form, "btnAddFiles")->toolTip(),
             PlainCaption(Control<QPushButton>(form, "btnAddFiles")->text()) + " (" + open + ")");
    for (const auto& [name, key] : std::map<const char*, QString>{{"btnAddFolder", "Ctrl+Shift+O"},
                                                                 {"btnRemove", "Del"},
                                                                 {"btnConvert", "Ctrl+Return"},
                                                                 {"btnAbout", "F1"}})
        QVERIFY2(Control<QPushButton>(form, name)->toolTip().endsWith(" (" + key + ")"),
                 qPrintable(Control<QPushButton>(form, name)->toolTip()));

    const TDialogWatcher watcher;
    QTest::keyClick(&form, Qt::Key_Return, Qt::ControlModifier);  // nothing listed: nothing happens
    QTest::qWait(50);
    QCOMPARE(watcher.Titles, QStringList());
    const QList<QKeySequence> quit = QKeySequence::keyBindings(QKeySequence::Quit);
    QTest::keySequence(&form, quit.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : quit.first());
    QTRY_VERIFY(!form.isVisible());
}

// Mnemonics that act at once: the box ticks, the radio buttons choose, the
// label's mnemonic goes to the list.
void KeyboardTest::mnemonicsReachTheirControls_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("include");  // the letters of "Include sub-folders", "Same", "Other:", the list
    QTest::addColumn<QString>("same");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("list");
    QTest::newRow("en") << "en" << "I" << "M" << "O" << "L";
    QTest::newRow("de") << "de" << "U" << "Q" << "R" << "D";
    // The other languages: the letters their texts give.
    for (const QString& language : Languages())
        if (language != QLatin1String("en") && language != QLatin1String("de"))
            QTest::newRow(qPrintable(language)) << language << QString() << QString() << QString() << QString();
}

void KeyboardTest::mnemonicsReachTheirControls()
{
    QFETCH(QString, language);
    QFETCH(QString, include);
    QFETCH(QString, same);
    QFETCH(QString, other);
    QFETCH(QString, list);
    UseLanguage(language);
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    if (include.isEmpty()) {
        include = MnemonicLetter(Control<QCheckBox>(form, "chkIncludeSubFolders")->text());
        same = MnemonicLetter(Control<QAbstractButton>(form, "rbSameFolder")->text());
        other = MnemonicLetter(Control<QAbstractButton>(form, "rbOtherFolder")->text());
        const auto labels = form.findChildren<QLabel*>();
        const auto listLabel = std::find_if(labels.begin(), labels.end(), [&form](const QLabel* label) {
            return label->buddy() == &form.FileList();
        });
        QVERIFY(listLabel != labels.end());
        list = MnemonicLetter((*listLabel)->text());
    }
    // QTest types Latin-1 keys only; a Cyrillic or Greek letter goes in as
    // its key with the letter as text, as a keyboard of that script sends it.
    const auto alt = [&form](const QString& letter) {
        const QKeyCombination key = QKeySequence(QStringLiteral("Alt+") + letter)[0];
        if (key.key() < 0x100)
            QTest::keySequence(&form, QKeySequence(key));
        else
            QTest::sendKeyEvent(QTest::Click, &form, key.key(), letter.toLower(), Qt::AltModifier);
    };
    alt(include);
    QTRY_VERIFY(Control<QCheckBox>(form, "chkIncludeSubFolders")->isChecked());
    alt(other);
    QTRY_VERIFY(Control<QAbstractButton>(form, "rbOtherFolder")->isChecked());
    QVERIFY(Control<QWidget>(form, "edOutputFolder")->isEnabled());
    alt(same);
    QTRY_VERIFY(Control<QAbstractButton>(form, "rbSameFolder")->isChecked());
    QVERIFY(!Control<QWidget>(form, "edOutputFolder")->isEnabled());
    alt(list);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&form.FileList()));
}

void KeyboardTest::contextMenuKeysOpenTheMenuOnTheCurrentRow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

void KeyboardTest::contextMenuKeysOpenTheMenuOnTheCurrentRow()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    UseLanguage(QStringLiteral("en"));
    TMainForm form({QStringLiteral("/m/1.mp3"), QStringLiteral("/m/2.mp3"), QStringLiteral("/m/3.mp3")});
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTreeView& list = form.FileList();
    list.setFocus();
    list.selectionModel()->setCurrentIndex(form.Files().index(1, flcName), QItemSelectionModel::NoUpdate);
    QMenu* const menu = Control<QMenu>(form, "PopupMenu");
    QTest::keyClick(&list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(menu->isVisible());
    // On the row, which is selected now, so that the menu's commands act on it.
    const QRect row = list.visualRect(form.Files().index(1, flcName));
    const QRect rowOnScreen(list.viewport()->mapToGlobal(row.topLeft()), row.size());
    QVERIFY(menu->geometry().top() >= rowOnScreen.top());
    QVERIFY(menu->geometry().top() <= rowOnScreen.bottom() + 1);
    QCOMPARE(list.selectionModel()->selectedRows().size(), 1);
    QCOMPARE(list.selectionModel()->selectedRows().first().row(), 1);
    QVERIFY(Control<QAction>(form, "mniPlay")->isEnabled());
    menu->close();
}

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
