// The main window: its state on a first start, how it reads and writes its
// settings, the output-folder controls and the folder its text names, the
// buttons that open the settings dialog, the folder chooser and the about
// box, the number of files a batch converts at once, and its size and place
// on a small screen with a large font.

#include "batch/ParallelRun.h"
#include "common/FileNameBytes.h"
#include "ui/AboutBox.h"
#include "ui/ConversionSummary.h"
#include "ui/ElidedLabel.h"
#include "batch/FileListModel.h"
#include "ui/MainForm.h"
#include "ui/MainSettings.h"
#include "ui/Progress.h"
#include "ui/WindowPlacement.h"
#include "ui/BatchTestSupport.h"
#include "ui/UiTestSupport.h"
#include "ui/WidgetHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// QSettings builds the file's path from these two names, ending in Veltrane/Corvantis.conf. Each
// call makes a new object, so the tests read what has been stored and not a state kept from
// before. QSettings cannot be copied; returning it like this creates it directly at the caller.
QSettings ProgramSettings()
{
    return QSettings(QStringLiteral("Veltrane"), QStringLiteral("Corvantis"));
}

// The value that a setting now has in the window, written the way the
// settings file holds it.
QString Shown(const TMainForm& form, const QString& name)
{
    const TEncodingSettings encoding = form.Engine().EncodingSettings();
    if (name == "SameFolder")
        return Control<QRadioButton>(form, "rbSameFolder")->isChecked() ? "1" : "0";
    if (name == "OutputFolder")
        return Control<QLineEdit>(form, "edOutputFolder")->text();
    if (name == "Mode")
        return QString::number(int(encoding.Mode));
    if (name == "Bitrate")
        return QString::number(encoding.Bitrate);
    if (name == "Quality")
        return QString::number(encoding.Quality);
    if (name == "BestAlgorithms")
        return encoding.BestAlgorithms ? "1" : "0";
    if (name == "Jobs")
        return QString::number(form.Jobs());
    if (name == "SplitLongFiles")
        return form.Engine().SplitLongFiles() ? "1" : "0";
    if (name == "IncludeSubFolders")
        return Control<QCheckBox>(form, "chkIncludeSubFolders")->isChecked() ? "1" : "0";
    if (name == "ExistingFiles")
        return QString::number(form.Naming().Existing);
    if (name == "NamePattern")
        return form.Naming().Pattern;
    return QStringLiteral("no such setting");
}

const QStringList kSettingNames = {"SameFolder",     "OutputFolder",      "Mode",          "Bitrate",
                                   "Quality",        "BestAlgorithms",    "Jobs",          "SplitLongFiles",
                                   "IncludeSubFolders", "ExistingFiles", "NamePattern"};

// The output-folder controls: which radio button, and whether the folder can be edited.
QString OutputFolderState(const TMainForm& form)
{
    const QLineEdit* const edit = Control<QLineEdit>(form, "edOutputFolder");
    const bool browse = Control<QToolButton>(form, "btnBrowse")->isEnabled();
    // A default-made QPalette is the application's palette. If the box has its Base colour it
    // looks like an input field; otherwise it counts as having the colour of the surface around
    // it.
    const bool inputColour = edit->palette().color(QPalette::Base) == QPalette().color(QPalette::Base);
    return QStringLiteral("%1, edit %2 %3, browse %4")
        .arg(Control<QRadioButton>(form, "rbSameFolder")->isChecked() ? "same" : "other")
        .arg(edit->isEnabled() ? "on" : "off")
        .arg(inputColour ? "input colour" : "surface colour")
        .arg(browse ? "on" : "off");
}

// The bars of the first progress window shown while it lives, counted as the
// window shows, however soon its batch ends.
class TProgressBarCount : public QObject {
public:
    // A filter on the application sees the events of its widgets, which is needed because the
    // progress window is made and gone again within the click on Convert. The counter must
    // therefore exist before that click.
    TProgressBarCount() { qApp->installEventFilter(this); }
    ~TProgressBarCount() override { qApp->removeEventFilter(this); }

    // -1 means that no progress window has been shown yet, which keeps that case apart from a
    // window without bars.
    int Bars = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The test for a negative count keeps the number from the first window shown, and later
        // ones do not change it.
        if (event->type() == QEvent::Show && Bars < 0)
            if (const auto* const form = qobject_cast<TProgressForm*>(watched))
                Bars = int(form->findChildren<QProgressBar*>().size());
        // Lets the event go on to the window, which would otherwise not get its Show event.
        return false;
    }
};

}  // namespace

class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void firstStartWithoutSettings();
    void readingRules_data();
    void readingRules();
    void unusableSettingsFileStillStarts();
    void settingsFileThatIsNoFileIsIgnored_data();
    void settingsFileThatIsNoFileIsIgnored();
    void outputFolderControlsFollowTheRadioButtons();
    void convertShowsTheFolderItUses_data();
    void convertShowsTheFolderItUses();
    void browseOpensAtAnExistingFolderOnly_data();
    void browseOpensAtAnExistingFolderOnly();
    void settingsButtonEditsTheEngine();
    void settingsButtonChoosesFilesAtOnce();
    void settingsButtonChoosesTheNaming();
    void settingsAreWrittenAsTheyAreChosen_data();
    void settingsAreWrittenAsTheyAreChosen();
    void geometryIsRestoredAndFitted_data();
    void geometryIsRestoredAndFitted();
    void fileDialogsStartInTheFolderLastUsed();
    void summaryText_data();
    void summaryText();
    void summaryLineFollowsTheWindow();
    void convertRunsTheStoredNumberAtOnce_data();
    void convertRunsTheStoredNumberAtOnce();
    void aboutText_data();
    void aboutText();
    void aboutBoxShowsTheCompiledVersion();
    void placeOnScreen_data();
    void placeOnScreen();
    void fitsASmallScreenWithALargeFont();
    void bannerGivesWayOnAShortScreen_data();
    void bannerGivesWayOnAShortScreen();

private:
    void WriteSettingsFile(const QString& lines) const;

    TIsolatedSettings FSettings;
};

// Runs before each test function and each data row, so that the settings one row has saved on
// closing do not become the start of the next.
void MainFormTest::init()
{
    FSettings.Clear();
}

// Must be called before the window is made, since the constructor reads the settings. QSettings
// keeps names without a group under [General], so "Jobs=3" has to stand below that heading to be
// found as "Jobs".
void MainFormTest::WriteSettingsFile(const QString& lines) const
{
    // The folder of the settings file may not exist yet, and opening a file for writing does not
    // make it.
    QDir().mkpath(QFileInfo(FSettings.SettingsFile()).absolutePath());
    QFile file(FSettings.SettingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\n" + lines.toUtf8() + "\n");
}

// ---------------------------------------------------------------------------
// Settings.

void MainFormTest::firstStartWithoutSettings()
{
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation) + u'/';
    auto form = std::make_unique<TMainForm>();
    QCOMPARE(form->windowTitle(), QStringLiteral("Corvantis"));
    QCOMPARE(StripMnemonics(Control<QLabel>(*form, "lblFilesToConvert")->text()),
             QStringLiteral("Files to convert:"));
    QCOMPARE(StripMnemonics(Control<QPushButton>(*form, "btnConvert")->text()), QStringLiteral("Convert to MP3"));
    QCOMPARE(OutputFolderState(*form), QStringLiteral("same, edit off surface colour, browse off"));
    QCOMPARE(Shown(*form, "OutputFolder"), music);
    const TEncodingSettings encoding = form->Engine().EncodingSettings();
    QCOMPARE(encoding.Mode, memAuto);
    QCOMPARE(encoding.Bitrate, 320);
    QCOMPARE(encoding.Quality, 0);
    QCOMPARE(encoding.BestAlgorithms, true);
    for (const char* name : {"btnConvert", "btnRemove"})
        QVERIFY(!Control<QPushButton>(*form, name)->isEnabled());
    QCOMPARE(form->Files().Count(), 0);
    QVERIFY(!QFile::exists(FSettings.SettingsFile()));

    form.reset();
    const QSettings saved = ProgramSettings();
    QStringList stored;
    for (const QString& name : kSettingNames)
        stored += name + u'=' + saved.value(name, QStringLiteral("(missing)")).toString();
    QCOMPARE(stored, (QStringList{"SameFolder=1", "OutputFolder=" + music, "Mode=0", "Bitrate=320", "Quality=0",
                                  "BestAlgorithms=1", "Jobs=0", "SplitLongFiles=1", "IncludeSubFolders=0",
                                  "ExistingFiles=0", "NamePattern={name}"}));
}

void MainFormTest::readingRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");     // as written in the settings file
    QTest::addColumn<QString>("shown");      // the value the window takes
    QTest::addColumn<QString>("savedBack");  // the value written at exit
    QTest::newRow("same folder off") << "SameFolder" << "0" << "0" << "0";
    QTest::newRow("same folder not a number") << "SameFolder" << "abc" << "1" << "1";
    QTest::newRow("same folder empty") << "SameFolder" << "" << "1" << "1";
    QTest::newRow("bitrate as text") << "Bitrate" << "192" << "192" << "192";
    QTest::newRow("bitrate not a number") << "Bitrate" << "fast" << "320" << "320";
    QTest::newRow("bitrate beyond 32 bits") << "Bitrate" << "99999999999" << "320" << "320";
    QTest::newRow("mode VBR") << "Mode" << "2" << "2" << "2";
    QTest::newRow("mode out of range is kept") << "Mode" << "7" << "7" << "7";
    QTest::newRow("quality") << "Quality" << "5" << "5" << "5";
    QTest::newRow("quality with trailing letters") << "Quality" << "5x" << "0" << "0";
    QTest::newRow("best algorithms off") << "BestAlgorithms" << "0" << "0" << "0";
    QTest::newRow("best algorithms any other number") << "BestAlgorithms" << "2" << "1" << "1";
    QTest::newRow("output folder empty") << "OutputFolder" << "" << "" << "";
    QTest::newRow("output folder") << "OutputFolder" << "/data/mp3 out/" << "/data/mp3 out/" << "/data/mp3 out/";
    QTest::newRow("output folder with a comma") << "OutputFolder" << "/data/a, b/" << "/data/a, b/" << "/data/a, b/";
    QTest::newRow("jobs") << "Jobs" << "4" << "4" << "4";
    QTest::newRow("jobs automatic") << "Jobs" << "0" << "0" << "0";
    QTest::newRow("jobs not a number") << "Jobs" << "many" << "0" << "0";
    QTest::newRow("jobs beyond 32 is kept, and means automatic") << "Jobs" << "40" << "40" << "40";
    QTest::newRow("every core for long files off") << "SplitLongFiles" << "0" << "0" << "0";
    QTest::newRow("every core for long files not a number") << "SplitLongFiles" << "no" << "1" << "1";
    QTest::newRow("include sub-folders") << "IncludeSubFolders" << "1" << "1" << "1";
    QTest::newRow("include sub-folders not a number") << "IncludeSubFolders" << "yes" << "0" << "0";
    QTest::newRow("existing files skipped") << "ExistingFiles" << "1" << "1" << "1";
    QTest::newRow("existing files, an unknown choice numbers") << "ExistingFiles" << "2" << "0" << "0";
    QTest::newRow("name pattern") << "NamePattern" << "{albumartist}/{album}/{track} {title}"
                                  << "{albumartist}/{album}/{track} {title}" << "{albumartist}/{album}/{track} {title}";
    QTest::newRow("name pattern that cannot be used") << "NamePattern" << "{album}/" << "{name}" << "{name}";
}

void MainFormTest::readingRules()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, savedBack);
    WriteSettingsFile(name + u'=' + stored);
    {
        const TMainForm form;
        QCOMPARE(Shown(form, name), shown);
        // Everything else keeps its default.
        const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation) + u'/';
        const QStringList defaults = {"1", music, "0", "320", "0", "1", "0", "1", "0", "0", "{name}"};
        for (qsizetype i = 0; i < kSettingNames.size(); ++i)
            if (kSettingNames[i] != name)
                QCOMPARE(Shown(form, kSettingNames[i]), defaults[i]);
    }
    QCOMPARE(ProgramSettings().value(name).toString(), savedBack);
}

void MainFormTest::unusableSettingsFileStillStarts()
{
    // A folder where the settings file should be: nothing can be read or
    // written. (In a folder of its own: QSettings keeps what it failed to
    // write in memory, for the rest of the process.)
    const QTemporaryDir unusable;
    const QString file = unusable.filePath(QStringLiteral("Veltrane/Corvantis.conf"));
    // Makes a folder with the settings file's own name, so opening it as a file must fail.
    QVERIFY(QDir().mkpath(file));
    // Points the settings at the other folder for the window's whole life, including the saving
    // when it closes. The usual folder is set again afterwards, as the later tests share this
    // process.
    TIsolatedSettings::UseFolder(unusable.path());
    {
        // The path given here is added to the list, so the count of 1 shows that the window works
        // as usual without its settings.
        const TMainForm form({QStringLiteral("/music/song.mp3")});
        QCOMPARE(OutputFolderState(form), QStringLiteral("same, edit off surface colour, browse off"));
        QCOMPARE(form.Engine().EncodingSettings().Bitrate, 320);
        QCOMPARE(form.Files().Count(), 1);
    }
    TIsolatedSettings::UseFolder(FSettings.Path());
    // Closing must not have replaced the folder with a file.
    QVERIFY(QFileInfo(file).isDir());
}

// A named pipe or a device at the settings file's name (or at its lock
// file's) would keep the window from ever starting or closing: it is passed
// over, the window starts with the defaults and writes nothing there.
void MainFormTest::settingsFileThatIsNoFileIsIgnored_data()
{
    QTest::addColumn<QString>("suffix");  // after the settings file's name
    QTest::addColumn<bool>("pipe");       // a named pipe, else a link to a device
    QTest::newRow("pipe") << "" << true;
    QTest::newRow("device") << "" << false;
    QTest::newRow("pipe at the lock file") << ".lock" << true;
}

void MainFormTest::settingsFileThatIsNoFileIsIgnored()
{
    QFETCH(QString, suffix);
    QFETCH(bool, pipe);
    // The system calls below take the name as bytes, not as a QString.
    const QByteArray entry = FileNameBytes(FSettings.SettingsFile() + suffix);
    QVERIFY(QDir().mkpath(QFileInfo(FSettings.SettingsFile()).absolutePath()));
    // Both calls return 0 on success. Opening a pipe waits for someone at its other end, and
    // /dev/zero can be read without end, so touching either would hang the test.
    QCOMPARE(pipe ? ::mkfifo(entry.constData(), 0600) : ::symlink("/dev/zero", entry.constData()), 0);
    {
        TMainForm form({QStringLiteral("/music/song.mp3")});
        QCOMPARE(OutputFolderState(form), QStringLiteral("same, edit off surface colour, browse off"));
        QCOMPARE(form.Engine().EncodingSettings().Bitrate, 320);
        QCOMPARE(form.Files().Count(), 1);
        // Changes a setting, so that there is something to write while the pipe or the device is
        // in the way.
        Control<QRadioButton>(form, "rbOtherFolder")->click();
    }  // closing writes the settings: nothing is written to a pipe or a device
    struct stat status {};
    // lstat looks at the link itself, where stat would follow it to the device. The entry must
    // still be the pipe or link that was put there.
    QCOMPARE(::lstat(entry.constData(), &status), 0);
    QVERIFY(pipe ? S_ISFIFO(status.st_mode) : S_ISLNK(status.st_mode));
    // The settings file and its lock file belong together. With one of them blocked, the other
    // must not have been made either.
    const QString other = suffix.isEmpty() ? FSettings.SettingsFile() + QStringLiteral(".lock") : FSettings.SettingsFile();
    QVERIFY(!QFileInfo::exists(other));
    // Frees the name for the tests that follow. For a link, this removes the link and not the
    // device.
    QFile::remove(FileNameFromBytes(entry));
}

void MainFormTest::outputFolderControlsFollowTheRadioButtons()
{
    WriteSettingsFile(QStringLiteral("SameFolder=0\nOutputFolder=/data/out/"));
    const TMainForm form;
    QCOMPARE(OutputFolderState(form), QStringLiteral("other, edit on input colour, browse on"));
    Control<QRadioButton>(form, "rbSameFolder")->click();
    QCOMPARE(OutputFolderState(form), QStringLiteral("same, edit off surface colour, browse off"));
    Control<QRadioButton>(form, "rbOtherFolder")->click();
    QCOMPARE(OutputFolderState(form), QStringLiteral("other, edit on input colour, browse on"));
    // Switching to the same folder and back must leave the typed folder as it was, since its box
    // is just disabled in between.
    QCOMPARE(Shown(form, "OutputFolder"), QStringLiteral("/data/out/"));
}

// The Convert button with the real engine, on a file that has gone: the text
// of the box is taken from the home folder, and once the batch starts with
// the folder the box shows it in full. The failed file says why.
void MainFormTest::convertShowsTheFolderItUses_data()
{
    QTest::addColumn<bool>("sameFolder");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");    // afterwards; "%home%" for the home folder
    QTest::addColumn<QString>("message");

    QTest::newRow("tilde") << false << "~/MusicOut" << "%home%/MusicOut/" << "Cannot convert the files.";
    // A relative folder is taken from the home folder, not from where the program runs.
    QTest::newRow("relative") << false << "MusicOut" << "%home%/MusicOut/" << "Cannot convert the files.";
    // The double slash and the "a/.." are removed from the text alone, so it does not matter that
    // no folder "a" exists.
    QTest::newRow("absolute, tidied") << false << "%home%//a/../MusicOut" << "%home%/MusicOut/"
                                      << "Cannot convert the files.";
    // "blocker" is a plain file, so no folder can be made below it. The batch does not start, and
    // the text stays as it was typed.
    QTest::newRow("folder cannot be made") << false << "~/blocker/out" << "~/blocker/out"
                                           << "Cannot create the output folder.";
    // With the output next to each source file the box is not used, so its text is not worked out
    // either.
    QTest::newRow("same folder leaves the text") << true << "~/MusicOut" << "~/MusicOut"
                                                 << "Cannot convert the files.";
}

void MainFormTest::convertShowsTheFolderItUses()
{
    QFETCH(bool, sameFolder);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, message);

    const QTemporaryDir scratch;
    const QString home = scratch.filePath(QStringLiteral("home"));
    const QString working = scratch.filePath(QStringLiteral("working"));
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(working));
    QFile blocker(home + QStringLiteral("/blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    text.replace(QStringLiteral("%home%"), home);
    shown.replace(QStringLiteral("%home%"), home);
    // Qt takes the home folder from HOME on Unix. Both this and the working folder belong to the
    // whole process, so the old values are kept and set again below.
    const QByteArray homeBefore = qgetenv("HOME");
    const QString workingBefore = QDir::currentPath();
    qputenv("HOME", home.toLocal8Bit());
    // An empty folder apart from the home folder: an output folder made in the wrong place would
    // turn up here.
    QVERIFY(QDir::setCurrent(working));

    // This file is never made, so the batch fails on it at once and no sound file is needed.
    const QString gone = scratch.filePath(QStringLiteral("gone.wav"));
    {
        TMainForm form({gone});
        Control<QRadioButton>(form, sameFolder ? "rbSameFolder" : "rbOtherFolder")->click();
        Control<QLineEdit>(form, "edOutputFolder")->setText(text);
        // Must be there before the click, which returns after the batch has ended and its message
        // has been answered.
        TModalDriver driver;
        Control<QPushButton>(form, "btnConvert")->click();

        QCOMPARE(Shown(form, "OutputFolder"), shown);
        QCOMPARE(driver.Messages.size(), std::size_t(1));
        QCOMPARE(driver.Messages.front().Text, message);
        const TFileListModel& files = form.Files();
        // With a usable folder the batch ran, so the file carries its reason and the failed image.
        // When the folder could not be made, no file was tried, and the image must still be the
        // ordinary one.
        if (message == "Cannot convert the files.") {
            QCOMPARE(driver.Messages.front().Details, gone + QStringLiteral(" — The file does not exist."));
            QCOMPARE(files.ToolTip(0), gone + QStringLiteral("\nThe file does not exist."));
            QCOMPARE(int(files.Image(0)), int(liFailed));
        } else {
            QCOMPARE(int(files.Image(0)), int(liAudio));
        }
    }
    QDir::setCurrent(workingBefore);
    qputenv("HOME", homeBefore);

    QVERIFY(QDir(working).isEmpty());  // nothing was made where the program runs
    // Applies to the rows whose text became a full path. "~/blocker/out" starts with a tilde, so
    // the row that makes no folder is left out.
    if (!sameFolder && shown.startsWith(u'/'))
        QVERIFY(QFileInfo(shown).isDir());
    // The folder in use is what the settings keep.
    QCOMPARE(ProgramSettings().value("OutputFolder").toString(), shown);
}

// ---------------------------------------------------------------------------
// Buttons that open other windows.

void MainFormTest::browseOpensAtAnExistingFolderOnly_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("existing folder") << true;
    QTest::newRow("folder gone") << false;
}

void MainFormTest::browseOpensAtAnExistingFolderOnly()
{
    QFETCH(bool, exists);
    const QTemporaryDir parent;
    const QString folder = parent.filePath(QStringLiteral("chosen before"));
    if (exists)
        QVERIFY(QDir().mkpath(folder));
    WriteSettingsFile(QStringLiteral("SameFolder=0\nOutputFolder=") + folder);
    const TMainForm form;
    QString openedAt;
    QString prompt;
    bool foldersOnly = false;
    // Runs while the click on Browse is still waiting for the dialog, so what it sees is copied
    // out for the checks below. It accepts nothing, which makes this the cancelled case.
    const TDialogWatcher watcher([&](QDialog& dialog) {
        if (auto* const files = qobject_cast<QFileDialog*>(&dialog)) {
            openedAt = files->directory().absolutePath();
            foldersOnly = files->fileMode() == QFileDialog::Directory;
            prompt = files->labelText(QFileDialog::FileName);
        }
    });
    Control<QToolButton>(form, "btnBrowse")->click();
    // "Output folder:" is the prompt; the title is the dialog's own.
    QCOMPARE(prompt, QStringLiteral("Output folder:"));
    QCOMPARE(watcher.Titles, QStringList{"Find Directory"});
    QVERIFY(foldersOnly);
    // One line for both rows: an existing folder must be where the dialog opens, and a folder that
    // is gone must not be.
    QCOMPARE(openedAt == folder, exists);
    // Cancelled: the text stays.
    QCOMPARE(Shown(form, "OutputFolder"), folder);
}

void MainFormTest::settingsButtonEditsTheEngine()
{
    {
        const TMainForm form;
        const TDialogWatcher watcher([](QDialog& dialog) {
            Control<QRadioButton>(dialog, "rbCBR")->click();
            QComboBox* const bitrate = Control<QComboBox>(dialog, "cmbBitrate");
            bitrate->setCurrentIndex(bitrate->findText(QStringLiteral("192 kbit/s")));
            QMetaObject::invokeMethod(&dialog, &QDialog::accept, Qt::QueuedConnection);
        });
        Control<QPushButton>(form, "btnAdvanced")->click();
        QCOMPARE(watcher.Titles, QStringList{"MP3 Encoding Settings"});
        QCOMPARE(form.Engine().EncodingSettings().Mode, memCBR);
        QCOMPARE(form.Engine().EncodingSettings().Bitrate, 192);
    }
    QCOMPARE(ProgramSettings().value("Mode").toString(), QStringLiteral("1"));
    QCOMPARE(ProgramSettings().value("Bitrate").toString(), QStringLiteral("192"));
}

// The dialog offers the stored number of files at once, and OK keeps the
// choice, which is saved with the other settings.
void MainFormTest::settingsButtonChoosesFilesAtOnce()
{
    WriteSettingsFile(QStringLiteral("Jobs=3"));
    {
        const TMainForm form;
        QString shown;
        const TDialogWatcher watcher([&shown](QDialog& dialog) {
            QSpinBox* const jobs = Control<QSpinBox>(dialog, "cmbJobs");
            shown = jobs->text();
            jobs->setValue(6);
            QMetaObject::invokeMethod(&dialog, &QDialog::accept, Qt::QueuedConnection);
        });
        Control<QPushButton>(form, "btnAdvanced")->click();
        QCOMPARE(shown, QStringLiteral("3"));
        QCOMPARE(form.Jobs(), 6);
        QCOMPARE(form.Engine().EncodingSettings().Mode, memAuto);
    }
    QCOMPARE(ProgramSettings().value("Jobs").toString(), QStringLiteral("6"));
}

// "When an MP3 file of that name exists" and "File names": shown as stored,
// the example name follows the pattern as it is typed (made-up tags with an
// empty list), a pattern that cannot be used disables OK and says why, and
// what OK takes is saved and shown in the line under the list.
void MainFormTest::settingsButtonChoosesTheNaming()
{
    WriteSettingsFile(QStringLiteral("ExistingFiles=1"));
    {
        TMainForm form;
        QStringList seen;
        const TDialogWatcher watcher([&seen](QDialog& dialog) {
            QComboBox* const existing = Control<QComboBox>(dialog, "cmbExistingFiles");
            QLineEdit* const pattern = Control<QLineEdit>(dialog, "edNamePattern");
            const QLabel* const example = Control<QLabel>(dialog, "lblNamePreview");
            const QPushButton* const ok = Control<QPushButton>(dialog, "btnOK");
            seen << existing->currentText() << pattern->text() << example->text();
            pattern->setText(QStringLiteral("{artist}/{album}/{track} {title}"));
            seen << example->text();
            pattern->setText(QStringLiteral("{album}/"));
            seen << example->text() << (ok->isEnabled() ? "OK on" : "OK off");
            pattern->setText(QStringLiteral("{artist}/{track} {title}"));
            seen << (ok->isEnabled() ? "OK on" : "OK off");
            existing->setCurrentIndex(existing->findText(QStringLiteral("Number the new file")));
            QMetaObject::invokeMethod(&dialog, &QDialog::accept, Qt::QueuedConnection);
        });
        Control<QPushButton>(form, "btnAdvanced")->click();
        QCOMPARE(seen, (QStringList{"Skip the source", "{name}", "Example: 01 morning song.mp3",
                                    "Example: The Examples/First Light/01 Morning Song.mp3",
                                    "This pattern cannot be used: the pattern must end in a file name, not in \"/\".",
                                    "OK off", "OK on"}));
        QCOMPARE(form.Naming().Existing, emNumber);
        QCOMPARE(form.Naming().Pattern, QStringLiteral("{artist}/{track} {title}"));

        // The line under the list names what the first file becomes (a file
        // without tags keeps its name), once its tags are read.
        form.AddPath(QStringLiteral("/music/a.flac"));
        const TElidedLabel* const line = Control<TElidedLabel>(form, "lblSummary");
        QTRY_COMPARE(line->FullText(),
                     QStringLiteral("1 file · 320 kbit/s constant · thorough · next to each file · named like a.mp3"));
    }
    QCOMPARE(ProgramSettings().value("ExistingFiles").toString(), QStringLiteral("0"));
    QCOMPARE(ProgramSettings().value("NamePattern").toString(), QStringLiteral("{artist}/{track} {title}"));
}

// While the window is open, the settings file follows what the user chooses:
// OK in the settings dialog, the output-folder choice, the folder box once
// left, "Include sub-folders"; Cancel writes nothing.
void MainFormTest::settingsAreWrittenAsTheyAreChosen_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("written");  // a line of the settings file; empty: no file yet
    QTest::newRow("settings OK") << "settings OK" << "Mode=1";
    QTest::newRow("settings Cancel") << "settings Cancel" << "";
    QTest::newRow("Other chosen") << "other" << "SameFolder=0";
    QTest::newRow("folder typed") << "type" << "OutputFolder=/tmp/typed";
    QTest::newRow("Include sub-folders ticked") << "include" << "IncludeSubFolders=1";
}

void MainFormTest::settingsAreWrittenAsTheyAreChosen()
{
    QFETCH(QString, action);
    QFETCH(QString, written);
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (action.startsWith("settings")) {
        const bool ok = action.endsWith("OK");
        const TDialogWatcher watcher([ok](QDialog& dialog) {
            Control<QRadioButton>(dialog, "rbCBR")->click();
            // For the Cancel row the dialog is left unaccepted, although its mode has been
            // changed; that change must not reach the file.
            if (ok)
                QMetaObject::invokeMethod(&dialog, &QDialog::accept, Qt::QueuedConnection);
        });
        Control<QPushButton>(form, "btnAdvanced")->click();
    } else if (action == "other") {
        Control<QRadioButton>(form, "rbOtherFolder")->click();
    } else if (action == "type") {
        Control<QRadioButton>(form, "rbOtherFolder")->click();
        // Choosing the other folder has already written the file. It is removed so that its
        // absence after the typing shows that single keys write nothing.
        QFile::remove(FSettings.SettingsFile());
        QLineEdit* const edit = Control<QLineEdit>(form, "edOutputFolder");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("/tmp/typed"));
        QVERIFY(!QFile::exists(FSettings.SettingsFile()));  // not on every key
        // Return ends the editing of the box, and that is when the folder is written.
        QTest::keyClick(edit, Qt::Key_Return);
    } else {
        Control<QCheckBox>(form, "chkIncludeSubFolders")->click();
    }
    // The window is still open here, so what the file holds was written at the time of the choice
    // and not on closing.
    QFile file(FSettings.SettingsFile());
    if (written.isEmpty()) {
        QVERIFY(!file.exists());
        return;
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // Compares whole lines, so "Mode=1" would not be found inside a longer line such as "Mode=12".
    QVERIFY2(lines.contains(written), qPrintable(lines.join(u'|')));
}

// The window comes back where and as large as it was closed, as long as it
// fits the screen as it is now; otherwise it is placed as at its first start.
void MainFormTest::geometryIsRestoredAndFitted_data()
{
    QTest::addColumn<QRect>("closedAt");  // the window's own area, relative to the screen's free area
    QTest::addColumn<QString>("restored");  // "as closed", "moved onto the screen", "as at first start"
    // Reaches to 680 across and 570 down, so the screen's free area must be at least that large,
    // with room for the frame, for this row to hold.
    QTest::newRow("fits") << QRect(40, 50, 640, 520) << "as closed";
    QTest::newRow("beyond the right edge") << QRect(5000, 50, 640, 520) << "moved onto the screen";
    QTest::newRow("larger than the screen") << QRect(0, 0, 4000, 3000) << "as at first start";
}

void MainFormTest::geometryIsRestoredAndFitted()
{
    QFETCH(QRect, closedAt);
    QFETCH(QString, restored);
    QRect available;
    QRect firstPlace;
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        available = form.screen()->availableGeometry();
        firstPlace = form.geometry();
        // Sets the area inside the frame, shifted by the corner of the free area, so that a panel
        // at the top or left does not push the window out of it. The window is destroyed right
        // after, which stores this place.
        form.setGeometry(closedAt.translated(available.topLeft()));
    }
    QVERIFY(ProgramSettings().contains("WindowGeometry"));
    TMainForm again;
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    // A window moved back onto the screen is held to its size alone, as its new place depends on
    // the screen. The last check still requires it to lie wholly in the free area.
    if (restored == "as closed")
        QCOMPARE(again.geometry(), closedAt.translated(available.topLeft()));
    else if (restored == "moved onto the screen")
        QCOMPARE(again.size(), closedAt.size());
    else
        QCOMPARE(again.geometry(), firstPlace);
    QVERIFY(available.contains(again.frameGeometry()));
}

// "Add..." and "Add Folder..." open in the folder last used (kept with the
// settings), else in the music folder, else in the home folder.
void MainFormTest::fileDialogsStartInTheFolderLastUsed()
{
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    const QString fallback = QFileInfo(music).isDir() ? music : QDir::homePath();
    QCOMPARE(FileDialogStartFolder(QString()), fallback);
    // A folder that no longer exists is treated like none at all.
    QCOMPARE(FileDialogStartFolder(QStringLiteral("/no/such/folder")), fallback);
    const QTemporaryDir used;
    QVERIFY(QDir(used.path()).mkpath(QStringLiteral("chosen/inner")));
    QCOMPARE(FileDialogStartFolder(used.path()), used.path());

    QStringList opened;
    {
        TMainForm form;
        const TDialogWatcher watcher([&](QDialog& dialog) {
            auto* const files = qobject_cast<QFileDialog*>(&dialog);
            QVERIFY(files);
            opened += files->directory().absolutePath();
            // This mode tells the "Add Folder..." dialog from the "Add..." one. Only the first is
            // accepted, so the folder used last comes from it.
            if (files->fileMode() == QFileDialog::Directory) {
                files->setDirectory(used.filePath(QStringLiteral("chosen")));
                QMetaObject::invokeMethod(files, &QDialog::accept, Qt::QueuedConnection);
            }
        });
        Control<QPushButton>(form, "btnAddFiles")->click();
        Control<QPushButton>(form, "btnAddFolder")->click();  // chooses <used>/chosen
        Control<QPushButton>(form, "btnAddFiles")->click();
        // The files of a folder are still being added after the click has returned, so the test
        // waits for that to end before the window goes.
        QTRY_VERIFY(!form.AddingFiles());
    }
    // The first two dialogs open before anything was chosen. The third opens in the folder that
    // holds "chosen", not in "chosen" itself: what is kept is the place where the choice was made.
    QCOMPARE(opened, (QStringList{fallback, fallback, used.path()}));
    // After a restart too.
    const TMainForm again;
    const TDialogWatcher watcher([&](QDialog& dialog) {
        opened += qobject_cast<QFileDialog*>(&dialog)->directory().absolutePath();
    });
    // Another window has been made since, so it can know this folder only from the settings.
    Control<QPushButton>(again, "btnAddFiles")->click();
    QCOMPARE(opened.last(), used.path());
}

// The line under the list for each mode, speed and destination.
void MainFormTest::summaryText_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("best");
    QTest::addColumn<bool>("sameFolder");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("text");
    QTest::newRow("automatic") << 3 << int(memAuto) << true << true << "/out"
                               << "3 files · 320 kbit/s constant · thorough · next to each file";
    QTest::newRow("constant 192, fast, one file")
        << 1 << int(memCBR) << false << true << "" << "1 file · 192 kbit/s constant · fast · next to each file";
    QTest::newRow("variable 2 into a folder") << 0 << int(memVBR) << true << false << "/home/me/MP3/"
                                              << "0 files · variable, quality 2 · thorough · into /home/me/MP3/";
    // A name made of blanks counts as no name, and the line then says so.
    QTest::newRow("no folder named") << 2 << int(memVBR) << false << false << "  "
                                     << "2 files · variable, quality 2 · fast · no output folder named";
    QTest::newRow("stored mode of no kind encodes as automatic")
        << 2 << 7 << true << true << "" << "2 files · 320 kbit/s constant · thorough · next to each file";
}

void MainFormTest::summaryText()
{
    QFETCH(int, files);
    QFETCH(int, mode);
    QFETCH(bool, best);
    QFETCH(bool, sameFolder);
    QFETCH(QString, folder);
    QFETCH(QString, text);
    TEncodingSettings encoding;
    encoding.Mode = TMP3EncodingMode(mode);
    // The same for all rows. The automatic rows still expect 320, which shows that their rate does
    // not come from this field.
    encoding.Bitrate = 192;
    encoding.Quality = 2;
    encoding.BestAlgorithms = best;
    QCOMPARE(ConversionSummaryText(files, encoding, sameFolder, folder), text);
}

// The line follows the list, the settings dialog and the output folder.
void MainFormTest::summaryLineFollowsTheWindow()
{
    WriteSettingsFile(QStringLiteral("OutputFolder=/data/out/"));
    TMainForm form;
    const TElidedLabel* const line = Control<TElidedLabel>(form, "lblSummary");
    // The label may show a shortened text, so the tests read the full one. A folder is stored, but
    // the default is to write next to each file, so it is not mentioned.
    QCOMPARE(line->FullText(), "0 files · 320 kbit/s constant · thorough · next to each file");
    form.AddPath(QStringLiteral("/music/a.mp3"));
    form.AddPath(QStringLiteral("/music/b.mp3"));
    QCOMPARE(line->FullText(), "2 files · 320 kbit/s constant · thorough · next to each file");
    Control<QRadioButton>(form, "rbOtherFolder")->click();
    QCOMPARE(line->FullText(), "2 files · 320 kbit/s constant · thorough · into /data/out/");
    // setText reports a changed text but no finished editing, so the line has to follow the text
    // itself and not wait until the box is left.
    Control<QLineEdit>(form, "edOutputFolder")->setText(QStringLiteral("/data/other/"));
    QCOMPARE(line->FullText(), "2 files · 320 kbit/s constant · thorough · into /data/other/");
    const TDialogWatcher watcher([](QDialog& dialog) {
        Control<QRadioButton>(dialog, "rbVBR")->click();
        QComboBox* const quality = Control<QComboBox>(dialog, "cmbQuality");
        // Index 4 is the item for quality 4, as the list starts at 0.
        quality->setCurrentIndex(4);
        Control<QCheckBox>(dialog, "chkBestAlgorithms")->setChecked(false);
        QMetaObject::invokeMethod(&dialog, &QDialog::accept, Qt::QueuedConnection);
    });
    Control<QPushButton>(form, "btnAdvanced")->click();
    QCOMPARE(line->FullText(), "2 files · variable, quality 4 · fast · into /data/other/");
    form.FileList().selectAll();
    QTest::keyClick(&form.FileList(), Qt::Key_Delete);
    QCOMPARE(line->FullText(), "0 files · variable, quality 4 · fast · into /data/other/");
}

// The Convert button runs as many files at once as the settings say (0, or
// a value outside 1 to 32: one per processor core), never more than there
// are files: the progress window has a bar for each, and one for the batch.
void MainFormTest::convertRunsTheStoredNumberAtOnce_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("one after another") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("more than there are files") << 32;
    QTest::newRow("automatic") << 0;
    QTest::newRow("out of range means automatic") << 40;
}

void MainFormTest::convertRunsTheStoredNumberAtOnce()
{
    QFETCH(int, stored);
    WriteSettingsFile(QStringLiteral("Jobs=%1").arg(stored));
    const QTemporaryDir scratch;
    // None of these files exists, so they fail at once and the batch stays short, whatever number
    // runs together.
    const QStringList gone{scratch.filePath("one.wav"), scratch.filePath("two.wav"), scratch.filePath("three.wav")};
    TMainForm form(gone);
    // Both helpers are made before the click, because the progress window and the closing message
    // come and go before it returns.
    const TProgressBarCount progress;
    const TModalDriver driver;
    Control<QPushButton>(form, "btnConvert")->click();

    // A stored 2 gives min(2, 3) + 1 = 3 bars, and 32 gives min(32, 3) + 1 = 4. For 0 and 40 the
    // number depends on the machine, so it is taken from JobsFor and not written down here.
    QCOMPARE(progress.Bars, std::min(JobsFor(stored), 3) + 1);
    // Three files fail, but the user gets one message for the whole batch.
    QCOMPARE(driver.Messages.size(), std::size_t(1));
    QCOMPARE(form.Files().Count(), 3);  // each marked as gone
}

void MainFormTest::aboutText_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<QString>("text");
    QTest::newRow("both") << "1.5" << "Copyright © 2026 Veltrane" << "Corvantis 1.5\nCopyright © 2026 Veltrane";
    // A part that is empty takes its separator with it, so no blank or empty line is left behind
    // the name.
    QTest::newRow("no version data") << "" << "" << "Corvantis";
    QTest::newRow("no version") << "" << "Copyright © 2026 Veltrane" << "Corvantis\nCopyright © 2026 Veltrane";
    QTest::newRow("no copyright") << "1.5" << "" << "Corvantis 1.5";
}

void MainFormTest::aboutText()
{
    QFETCH(QString, version);
    QFETCH(QString, copyright);
    QFETCH(QString, text);
    QCOMPARE(AboutMessageText(QStringLiteral("Corvantis"), version, copyright), text);
}

void MainFormTest::aboutBoxShowsTheCompiledVersion()
{
    const TMainForm form;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*> buttons;
    const TDialogWatcher watcher([&](QDialog& dialog) {
        if (auto* const box = qobject_cast<QMessageBox*>(&dialog)) {
            text = box->text();
            icon = box->icon();
            buttons = box->buttons();
        }
    });
    Control<QPushButton>(form, "btnAbout")->click();
    QCOMPARE(watcher.Titles, QStringList{"Information"});
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(text, QStringLiteral("Corvantis " CORVANTIS_VERSION "\n") + QString::fromUtf8(CORVANTIS_COPYRIGHT));
    QVERIFY(QString::fromUtf8(CORVANTIS_COPYRIGHT).startsWith(QStringLiteral("Copyright ")));
}

// ---------------------------------------------------------------------------
// Layout.

// A window of `wanted` size goes where its frame lies centred on the free
// area of the screen, shrunk to fit there but never below its minimum size.
void MainFormTest::placeOnScreen_data()
{
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("place");  // the window's own area, without the frame
    const QMargins frame(4, 20, 4, 4);

    // With its frame the window is 408 by 324. Centred, the frame starts at (1280 - 408) / 2 = 436
    // and (800 - 324) / 2 = 238; adding the left 4 and the top 20 gives 440 and 258.
    QTest::newRow("fits, centred") << QSize(400, 300) << QSize(200, 100) << QRect(0, 0, 1280, 800)
                                   << QRect(440, 258, 400, 300);
    // The frame takes 20 + 4 of the height, which leaves 800 - 24 = 776. The width fits and is not
    // changed.
    QTest::newRow("too high: as high as the area") << QSize(400, 900) << QSize(200, 100) << QRect(0, 0, 1280, 800)
                                                   << QRect(440, 20, 400, 776);
    QTest::newRow("too wide and high") << QSize(2000, 900) << QSize(200, 100) << QRect(0, 0, 1280, 800)
                                       << QRect(4, 20, 1272, 776);
    // The free area starts at 32, so the window's own area starts at 32 + 20 = 52 and is 768 - 24
    // = 744 high.
    QTest::newRow("below a panel") << QSize(400, 900) << QSize(200, 100) << QRect(0, 32, 1280, 768)
                                   << QRect(440, 52, 400, 744);
    // The left edge counts from the second screen's own: 1280 + (1024 - 408) / 2 + 4 = 1592.
    QTest::newRow("second screen") << QSize(400, 300) << QSize(200, 100) << QRect(1280, 0, 1024, 768)
                                   << QRect(1592, 242, 400, 300);
    // Only 744 would fit, but the minimum height of 850 is kept. Centring would push the top above
    // the area, so the window starts at 52 and reaches out at the bottom instead.
    QTest::newRow("minimum larger than the area: title bar in sight")
        << QSize(400, 900) << QSize(300, 850) << QRect(0, 32, 1280, 768) << QRect(440, 52, 400, 850);
}

void MainFormTest::placeOnScreen()
{
    QFETCH(QSize, wanted);
    QFETCH(QSize, minimum);
    QFETCH(QRect, available);
    QFETCH(QRect, place);
    // The margins are left, top, right and bottom, and the expected places were worked out with
    // these numbers.
    QCOMPARE(PlaceOnScreen(wanted, minimum, QMargins(4, 20, 4, 4), available), place);
}

// Every control shown lies in the window with at least the room its text
// needs, none over another.
static void CheckControlsFit(const TMainForm& form)
{
    const char* const names[] = {"pnlBanner",   "lblFilesToConvert", "lstFilesToConvert", "btnAddFiles",
                                 "btnAddFolder", "chkIncludeSubFolders", "btnRemove",       "btnAdvanced",
                                 "btnAbout",    "gbOutputFolder",    "btnConvert"};
    QList<QRect> places;
    for (const char* name : names) {
        const QWidget* const control = Control<QWidget>(form, name);
        if (!control->isVisibleTo(&form))
            continue;  // the banner, on a short screen
        const QRect place(control->mapTo(&form, QPoint(0, 0)), control->size());
        QVERIFY2(form.rect().contains(place), name);
        QVERIFY2(control->width() >= control->minimumSizeHint().width(), name);
        QVERIFY2(control->height() >= control->minimumSizeHint().height(), name);
        for (const QRect& other : places)
            QVERIFY2(!other.intersects(place), name);
        places += place;
    }
    for (const char* name : {"rbSameFolder", "rbOtherFolder", "edOutputFolder", "btnBrowse"}) {
        const QWidget* const control = Control<QWidget>(form, name);
        QVERIFY2(control->width() >= control->minimumSizeHint().width(), name);
        QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), name);
    }
}

// With twice the usual font (as QT_FONT_DPI=192 gives), the window made as
// small as it goes still fits a 1280×800 screen with its frame; it starts
// wholly on the screen; and at its smallest and larger every control keeps
// its room while the list takes whatever is added.
void MainFormTest::fitsASmallScreenWithALargeFont()
{
    const QFont before = QApplication::font();
    QFont large = before;
    // Uses the fractional size, so that a font of 10.5 points becomes exactly 21.
    large.setPointSizeF(before.pointSizeF() * 2);
    QApplication::setFont(large);
    TMainForm form({QStringLiteral("/music/a rather long name for a song.mp3")});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QApplication::setFont(before);

    // The minimum size does not include the frame, so an estimate of it, based on the height of
    // the font, is added before comparing with the screen.
    const QSize smallest = form.minimumSize().grownBy(LikelyFrame(form.fontMetrics().height()));
    QVERIFY2(smallest.width() <= 1280 && smallest.height() <= 800,
             qPrintable(QStringLiteral("%1×%2").arg(smallest.width()).arg(smallest.height())));
    QVERIFY(form.screen()->availableGeometry().contains(form.frameGeometry()));
    QVERIFY(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    const QTreeView& list = form.FileList();
    form.resize(form.minimumSize());
    // The window system may carry out a resize later, so the test waits for the size before it
    // measures anything.
    QTRY_COMPARE(form.size(), form.minimumSize());
    CheckControlsFit(form);
    // Kept as the starting point for the comparison after the window has grown.
    const QSize listAtSmallest = list.size();
    const QSize buttonAtSmallest = Control<QPushButton>(form, "btnConvert")->size();

    const QSize added(300, 200);
    form.resize(form.minimumSize() + added);
    QTRY_COMPARE(form.size(), form.minimumSize() + added);
    CheckControlsFit(form);
    // The whole 300 by 200 must go to the list, while the Convert button keeps its size. If the
    // layout shared the room out, both of these checks would fail.
    QCOMPARE(list.size(), listAtSmallest + added);
    QCOMPARE(Control<QPushButton>(form, "btnConvert")->size(), buttonAtSmallest);
}

void MainFormTest::bannerGivesWayOnAShortScreen_data()
{
    QTest::addColumn<double>("fontFactor");
    QTest::addColumn<bool>("banner");
    QTest::newRow("the usual font") << 1.0 << true;
    QTest::newRow("a font too large for the screen with the banner") << 2.4 << false;
}

// Where the window with its banner would not fit the screen's height, the
// banner goes and every control stays on the screen.
void MainFormTest::bannerGivesWayOnAShortScreen()
{
    QFETCH(double, fontFactor);
    QFETCH(bool, banner);
    const QFont before = QApplication::font();
    QFont font = before;
    font.setPointSizeF(before.pointSizeF() * fontFactor);
    QApplication::setFont(font);
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QApplication::setFont(before);
    QCOMPARE(form.findChild<QWidget*>(QStringLiteral("pnlBanner"))->isVisibleTo(&form), banner);
    QVERIFY(form.screen()->availableGeometry().contains(form.frameGeometry()));
    CheckControlsFit(form);
}

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
