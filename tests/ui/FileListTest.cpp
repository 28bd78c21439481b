// The file list of the main window: which files are taken and how they look,
// names that differ only in letter case, folders, drops, the keys, the
// selection with its commands, the hints over the empty list, the full
// names in the tooltips, and what a batch leaves on its items: the image and
// the reason of a failed file; folders added with their sub-folders, and the
// structure a batch keeps for them; the output folder left out of folders.

#include "ui/ElidedLabel.h"
#include "batch/FileListModel.h"
#include "common/FileNameBytes.h"
#include "common/FileUrls.h"
#include "common/PathNames.h"
#include "ui/ConvertCommand.h"
#include "ui/MainForm.h"
#include "ui/BatchTestSupport.h"
#include "ui/UiTestSupport.h"
#include "ui/WidgetHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QUrl>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Takes the place of the desktop for the URLs that the list opens.
class TOpenedUrls : public QObject {
    Q_OBJECT
public:
    TOpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~TOpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList Paths;
    QList<QUrl> Urls;

public slots:
    void Open(const QUrl& url)
    {
        Paths += url.toLocalFile();
        Urls += url;
    }
};

class FileListTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void acceptsSupportedNamesWithTheirImage_data();
    void acceptsSupportedNamesWithTheirImage();
    void namesDifferingInCase_data();
    void namesDifferingInCase();
    void folderWithNamesDifferingInCase();
    void removedFilesCanBeAddedAgain_data();
    void removedFilesCanBeAddedAgain();
    void folderGivesOnlyItsOwnVisibleFiles();
    void argumentsKeepTheirOrder();
    void relativeNamesAreTakenFromTheWorkingFolder();
    void dropOfSeveralUrls();
    void dragWithoutLocalFilesIsRefused();
    void droppedSheetIsListedAsItsTracks();
    void droppedFoldersFollowIncludeSubFolders_data();
    void droppedFoldersFollowIncludeSubFolders();
    void enterPlaysTheFirstSelectedFile();
    void deleteRemovesTheSelection();
    void selectionEnablesTheCommands();
    void openContainingFolderShowsTheLocation();
    void doubleClickPlays();
    void clickOnTheEmptyListOpensAddFiles_data();
    void clickOnTheEmptyListOpensAddFiles();
    void clickOnAFilledListOpensNothing();
    void removingTheLastItemShowsTheHints();
    void batchLeavesItsMarks_data();
    void batchLeavesItsMarks();
    void addFolderAsksForAFolder_data();
    void addFolderAsksForAFolder();
    void batchKeepsTheFolderStructure_data();
    void batchKeepsTheFolderStructure();
    void outputFolderIsNotTakenFromFolders_data();
    void outputFolderIsNotTakenFromFolders();
    void namesThatAreNotUtf8KeepTheirBytes_data();
    void namesThatAreNotUtf8KeepTheirBytes();

private:
    QString MakeFile(const QString& relativeName) const;
    void MakeMusicTree() const;
    static QStringList Listed(const TMainForm& form);
    static void Select(TMainForm& form, const QList<int>& rows);
    static void SelectRow(TMainForm& form, int row);
    static QVariant Cell(const TMainForm& form, int row, int column, int role = Qt::DisplayRole);
    static void ShowAndWait(TMainForm& form);
    static bool DropOnTheList(TMainForm& form, const QMimeData& data);

    TIsolatedSettings FSettings;
    std::unique_ptr<QTemporaryDir> FFiles;
};

// ---------------------------------------------------------------------------

void FileListTest::initTestCase()
{
    QVERIFY(QDir(FSettings.Path()).exists());
}

void FileListTest::init()
{
    FSettings.Clear();
    FFiles = std::make_unique<QTemporaryDir>();
    QVERIFY(FFiles->isValid());
}

void FileListTest::cleanup()
{
    // Names that are not UTF-8 are beyond QTemporaryDir; rm reads their bytes.
    QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), QStringLiteral("--"), FFiles->path()});
    FFiles.reset();
}

QString FileListTest::MakeFile(const QString& relativeName) const
{
    const QString path = FFiles->filePath(relativeName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot make %s", qPrintable(path));
    return path;
}

// Music/ with files at the top and two levels down, and what a folder tree
// passes over: other types, hidden files and folders, and a link to a folder
// of the tree (which would list Artist/ twice, or loop).
void FileListTest::MakeMusicTree() const
{
    for (const char* name : {"Music/top.wav", "Music/Artist/Album/01.flac", "Music/Artist/Album/02.ogg",
                             "Music/Artist/Live/03.wav", "Music/Artist/Album/cover.jpg", "Music/.hidden.mp3",
                             "Music/.cache/x.flac"})
        MakeFile(QLatin1String(name));
    if (!QFile::link(FFiles->filePath("Music/Artist"), FFiles->filePath("Music/Again")))
        qFatal("cannot make a link");
}

QStringList FileListTest::Listed(const TMainForm& form)
{
    QStringList names;
    const TFileListModel& files = form.Files();
    for (int row = 0; row < files.Count(); ++row)
        names += files.FileName(row);
    return names;
}

void FileListTest::Select(TMainForm& form, const QList<int>& rows)
{
    form.FileList().clearSelection();
    for (const int row : rows)
        SelectRow(form, row);
}

// Adds the row to the selection, as a click with Ctrl would.
void FileListTest::SelectRow(TMainForm& form, int row)
{
    form.FileList().selectionModel()->select(form.Files().index(row, flcName),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

QVariant FileListTest::Cell(const TMainForm& form, int row, int column, int role)
{
    return form.Files().data(form.Files().index(row, column), role);
}

void FileListTest::ShowAndWait(TMainForm& form)
{
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

// Drags `data` onto the list, which hands the drop to the window, and drops
// it there; true when both the drag and the drop were accepted.
bool FileListTest::DropOnTheList(TMainForm& form, const QMimeData& data)
{
    QWidget* const target = form.FileList().viewport();
    const QPoint middle = target->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return enter.isAccepted() && drop.isAccepted();
}

// ---------------------------------------------------------------------------
// What is taken.

void FileListTest::acceptsSupportedNamesWithTheirImage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("image");  // -1: not taken
    QTest::newRow("mp3 in capitals") << "Song.MP3" << int(liAudio);
    QTest::newRow("flac") << "take.flac" << int(liAudio);
    QTest::newRow("wma mixed case") << "talk.WmA" << int(liAudio);
    QTest::newRow("midi") << "tune.mid" << int(liAudio);
    // A type of sound alone is audio whatever its container; film only for video types.
    for (const char* extension : {"ogg", "m4b", "aac", "aiff", "mp1", "mp2", "OGG"})
        QTest::newRow(extension) << QStringLiteral("sound.%1").arg(QLatin1String(extension)) << int(liAudio);
    for (const char* extension : {"avi", "mp4", "m4v", "wmv", "asf", "mkv", "webm", "mov", "3gp", "flv", "mpg", "rm"})
        QTest::newRow(extension) << QStringLiteral("movie.%1").arg(QLatin1String(extension)) << int(liVideo);
    for (const char* extension : {"opus", "oga", "aif", "aifc", "wv", "ape", "mka", "ac3", "eac3", "dts", "tta",
                                  "caf", "au", "spx", "amr", "m4r", "AIFC"})
        QTest::newRow(extension) << QStringLiteral("sound.%1").arg(QLatin1String(extension)) << int(liAudio);
    for (const char* extension : {"voc", "ra", "mod", "xm", "it", "s3m"})
        QTest::newRow(extension) << QStringLiteral("sound.%1").arg(QLatin1String(extension)) << int(liAudio);
    for (const char* extension : {"ts", "m2ts", "mts", "vob", "ogv", "divx", "f4v", "M2TS", "mpeg", "rmvb"})
        QTest::newRow(extension) << QStringLiteral("clip.%1").arg(QLatin1String(extension)) << int(liVideo);
    QTest::newRow("text") << "notes.txt" << -1;
    QTest::newRow("longer extension") << "archive.rmvbx" << -1;
    QTest::newRow("supported name inside") << "song.mp3.txt" << -1;
    QTest::newRow("no extension") << "README" << -1;
    QTest::newRow("dot only in the folder") << "album.mp3/track" << -1;
}

void FileListTest::acceptsSupportedNamesWithTheirImage()
{
    QFETCH(QString, name);
    QFETCH(int, image);
    // The file need not exist: a missing one fails later, in the batch.
    const QString fileName = FFiles->filePath(name);
    TMainForm form;
    form.AddPath(fileName);
    const TFileListModel& files = form.Files();
    if (image < 0) {
        QCOMPARE(files.Count(), 0);
        return;
    }
    QCOMPARE(files.Count(), 1);
    QCOMPARE(Cell(form, 0, flcName).toString(), QFileInfo(fileName).fileName());
    QCOMPARE(Cell(form, 0, flcLocation).toString(), QFileInfo(fileName).absolutePath() + u'/');
    QCOMPARE(files.FileName(0), fileName);
    QCOMPARE(int(files.Image(0)), image);
    QCOMPARE(Cell(form, 0, flcName, TFileListModel::ImageRole).toInt(), image);
    QCOMPARE(Cell(form, 0, flcName, Qt::DecorationRole).value<QIcon>().cacheKey(),
             form.Images().Icon(TListImage(image)).cacheKey());
    QVERIFY(!Cell(form, 0, flcName, Qt::DecorationRole).value<QIcon>().isNull());
    // However narrow the columns, the whole name is at hand over the row.
    QCOMPARE(Cell(form, 0, flcName, Qt::ToolTipRole).toString(), fileName);
    QCOMPARE(Cell(form, 0, flcLocation, Qt::ToolTipRole).toString(), fileName);
}

// Where the file system tells letter cases apart (Linux), names that differ
// only in case are two files; on Windows they are one.
void FileListTest::namesDifferingInCase_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("count");
    const int caseCounts = FileNameCase() == Qt::CaseSensitive ? 2 : 1;
    QTest::newRow("letter case of name and folder") << "Music/Song.mp3" << "MUSIC/song.MP3" << caseCounts;
    QTest::newRow("letter case of the name") << "Music/Song.wav" << "Music/song.wav" << caseCounts;
    QTest::newRow("letter case of the folder") << "Music/song.wav" << "music/song.wav" << caseCounts;
    QTest::newRow("accented capitals") << "Ärger.mp3" << "ärger.MP3" << caseCounts;
    QTest::newRow("same name") << "Music/Song.wav" << "Music/Song.wav" << 1;
    QTest::newRow("other folder") << "a/song.mp3" << "b/song.mp3" << 2;
}

void FileListTest::namesDifferingInCase()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, count);
    TMainForm form;
    form.AddPath(FFiles->filePath(first));
    form.AddPath(FFiles->filePath(second));
    QCOMPARE(form.Files().Count(), count);
    QCOMPARE(Listed(form).first(), FFiles->filePath(first));
}

void FileListTest::folderWithNamesDifferingInCase()
{
    if (FileNameCase() != Qt::CaseSensitive)
        QSKIP("the file system folds letter case");
    const QString upper = MakeFile("album/Song.wav");
    const QString lower = MakeFile("album/song.wav");
    TMainForm form;
    form.AddPath(FFiles->filePath("album"));
    QCOMPARE(Listed(form), (QStringList{upper, lower}));
    // Each is still listed once, and each may come back once removed.
    form.AddPath(lower);
    form.AddPath(upper);
    QCOMPARE(Listed(form), (QStringList{upper, lower}));
    Select(form, {1});
    QTest::keyClick(&form.FileList(), Qt::Key_Delete);
    QCOMPARE(Listed(form), QStringList{upper});
    form.AddPath(FFiles->filePath("album"));
    QCOMPARE(Listed(form), (QStringList{upper, lower}));
}

// However an item leaves the list, its name may be listed again afterwards.
void FileListTest::removedFilesCanBeAddedAgain_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Delete key") << "key";
    QTest::newRow("Remove button, everything selected") << "button";
    QTest::newRow("batch") << "batch";
    QTest::newRow("item deleted") << "delete";
    QTest::newRow("list cleared") << "clear";
}

void FileListTest::removedFilesCanBeAddedAgain()
{
    QFETCH(QString, how);
    TMainForm form;
    QTreeView& list = form.FileList();
    const QStringList names = {FFiles->filePath("one.mp3"), FFiles->filePath("two.mp3")};
    for (const QString& name : names)
        form.AddPath(name);
    Select(form, {0});
    if (how == "key") {
        QTest::keyClick(&list, Qt::Key_Delete);
    } else if (how == "button") {
        Select(form, {0, 1});
        Control<QPushButton>(form, "btnRemove")->click();
    } else if (how == "batch") {
        form.Files().Remove(0);
    } else if (how == "delete") {
        QVERIFY(form.Files().removeRows(0, 1));
    } else {
        form.Files().Clear();
    }
    for (const QString& name : names)
        form.AddPath(name);
    QCOMPARE(form.Files().Count(), 2);
}

void FileListTest::folderGivesOnlyItsOwnVisibleFiles()
{
    const QString b = MakeFile("album/b.wav");
    const QString a = MakeFile("album/a.mp3");
    MakeFile("album/cover.jpg");
    MakeFile("album/.hidden.mp3");
    MakeFile("album/disc 2/c.mp3");
    QDir().mkpath(FFiles->filePath("album/folder.mp3"));
    QVERIFY(QFile::link(FFiles->filePath("album"), FFiles->filePath("link to album")));

    TMainForm form;
    form.AddPath(FFiles->filePath("album"));
    QCOMPARE(Listed(form), (QStringList{a, b}));
    // A link to a folder is followed; its files are new names.
    form.AddPath(FFiles->filePath("link to album"));
    QCOMPARE(form.Files().Count(), 4);
    // A folder that does not exist is taken as a file name, and refused.
    form.AddPath(FFiles->filePath("missing"));
    QCOMPARE(form.Files().Count(), 4);
}

void FileListTest::argumentsKeepTheirOrder()
{
    const QString first = MakeFile("z first.mp3");
    const QString inFolder1 = MakeFile("folder/1.ogg");
    const QString inFolder2 = MakeFile("folder/2.flac");
    const QString last = FFiles->filePath("a last.webm");
    const TMainForm form({first, FFiles->filePath("folder"), last, QString()});
    QCOMPARE(Listed(form), (QStringList{first, inFolder1, inFolder2, last}));
}

void FileListTest::relativeNamesAreTakenFromTheWorkingFolder()
{
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(FFiles->path()));
    MakeFile("here/song.mp3");
    const TMainForm form({QStringLiteral("here/song.mp3"), QStringLiteral("./here/../here/song.mp3")});
    QDir::setCurrent(before);
    QCOMPARE(Listed(form), QStringList{FFiles->filePath("here/song.mp3")});
}

// ---------------------------------------------------------------------------
// Drops, keys and commands.

void FileListTest::dropOfSeveralUrls()
{
    const QString listed = MakeFile("listed.mp3");
    const QString fresh = MakeFile("fresh.mp3");
    const QString text = MakeFile("readme.txt");
    const QString inFolder = MakeFile("dropped folder/x.wav");
    TMainForm form({listed});
    ShowAndWait(form);

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(listed), QUrl::fromLocalFile(fresh), QUrl::fromLocalFile(text),
                  QUrl::fromLocalFile(FFiles->filePath("dropped folder")),
                  QUrl(QStringLiteral("https://example.org/remote.mp3"))});
    QVERIFY(DropOnTheList(form, data));
    QCOMPARE(Listed(form), (QStringList{listed, fresh, inFolder}));
    QVERIFY(Control<QPushButton>(form, "btnConvert")->isEnabled());
}

// A dropped folder brings its whole tree, each file with its sub-folder,
// while "Include sub-folders" is ticked, as Add Folder... does; its own
// files otherwise. Dropped files are taken as they are either way, in the
// order of the drop.
void FileListTest::droppedFoldersFollowIncludeSubFolders_data()
{
    QTest::addColumn<bool>("includeSubFolders");
    QTest::addColumn<QStringList>("listed");  // below the test's folder, with the sub-folder after '|'
    QTest::newRow("box not ticked") << false << QStringList{"Music/top.wav|", "single.mp3|"};
    QTest::newRow("box ticked")
        << true
        << QStringList{"Music/top.wav|", "Music/Artist/Album/01.flac|Artist/Album",
                       "Music/Artist/Album/02.ogg|Artist/Album", "Music/Artist/Live/03.wav|Artist/Live", "single.mp3|"};
}

void FileListTest::droppedFoldersFollowIncludeSubFolders()
{
    QFETCH(bool, includeSubFolders);
    QFETCH(QStringList, listed);
    MakeMusicTree();
    const QString single = MakeFile("single.mp3");
    TMainForm form;
    ShowAndWait(form);
    Control<QCheckBox>(form, "chkIncludeSubFolders")->setChecked(includeSubFolders);
    QMimeData data;
    const QString text = MakeFile("readme.txt");  // not taken either way
    data.setUrls({QUrl::fromLocalFile(FFiles->filePath("Music")), QUrl::fromLocalFile(text),
                  QUrl::fromLocalFile(single)});
    QVERIFY(DropOnTheList(form, data));
    QTRY_VERIFY(!form.AddingFiles());
    QStringList shown;
    for (int row = 0; row < form.Files().Count(); ++row)
        shown += QDir(FFiles->path()).relativeFilePath(form.Files().FileName(row)) + u'|' + form.Files().SubFolder(row);
    QCOMPARE(shown, listed);
}

// A CUE sheet dropped with its folder is listed as a row per track, in its
// sheet's folder, and its image is not listed; dropped again, nothing is
// listed twice.
void FileListTest::droppedSheetIsListedAsItsTracks()
{
    const QString image = MakeFile("cd/album.flac");
    QFile sheet(FFiles->filePath("cd/album.cue"));
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.write("TITLE \"Album\"\nFILE \"album.wav\" WAVE\n  TRACK 01 AUDIO\n    TITLE \"One\"\n"
                "    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n    TITLE \"Two\"\n    INDEX 01 00:10:00\n");
    sheet.close();
    TMainForm form;
    ShowAndWait(form);
    Control<QCheckBox>(form, "chkIncludeSubFolders")->setChecked(true);
    for (int drop = 0; drop < 2; ++drop) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(FFiles->filePath("cd")), QUrl::fromLocalFile(sheet.fileName())});
        QVERIFY(DropOnTheList(form, data));
        QTRY_VERIFY(!form.AddingFiles());
    }
    QCOMPARE(form.Files().Count(), 2);
    QCOMPARE(form.Files().Caption(0), QStringLiteral("01 One — album.cue"));
    QCOMPARE(form.Files().Caption(1), QStringLiteral("02 Two — album.cue"));
    QCOMPARE(form.Files().FileName(1), image);
    QCOMPARE(Cell(form, 1, flcLocation).toString(), QDir::toNativeSeparators(FFiles->filePath("cd/")));
}

void FileListTest::dragWithoutLocalFilesIsRefused()
{
    TMainForm form;
    ShowAndWait(form);
    QMimeData data;
    data.setUrls({QUrl(QStringLiteral("https://example.org/remote.mp3"))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QApplication::sendEvent(&form, &enter);
    QVERIFY(!enter.isAccepted());
}

void FileListTest::enterPlaysTheFirstSelectedFile()
{
    TOpenedUrls opened;
    const QStringList names = {FFiles->filePath("1.mp3"), FFiles->filePath("2.mp3"), FFiles->filePath("3.mp3"),
                               FFiles->filePath("4.mp3")};
    TMainForm form(names);
    QTreeView& list = form.FileList();
    QTest::keyClick(&list, Qt::Key_Return);
    QCOMPARE(opened.Paths, QStringList());  // nothing selected

    // Selected from the bottom up: the first in list order is played.
    for (const int row : {3, 1, 2})
        SelectRow(form, row);
    QTest::keyClick(&list, Qt::Key_Return);
    QTest::keyClick(&list, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(opened.Paths, (QStringList{names[1], names[1]}));
}

// Delete takes the selected rows; the row that comes into the place of the
// first one removed is then selected and current, so that Delete again
// takes it too; at the end of the list the row before.
void FileListTest::deleteRemovesTheSelection()
{
    QStringList names;
    for (const char* name : {"1.mp3", "2.mp3", "3.mp3", "4.mp3", "5.mp3", "6.mp3"})
        names += FFiles->filePath(name);
    TMainForm form(names);
    QTreeView& list = form.FileList();
    const auto selectedNames = [&] {
        QStringList selected;
        for (const QModelIndex& index : list.selectionModel()->selectedRows())
            selected += form.Files().FileName(index.row());
        return selected;
    };
    QTest::keyClick(&list, Qt::Key_Delete);
    QCOMPARE(form.Files().Count(), 6);  // nothing selected, nothing removed

    Select(form, {4, 0, 2});
    QTest::keyClick(&list, Qt::Key_Delete);
    QCOMPARE(Listed(form), (QStringList{names[1], names[3], names[5]}));
    QCOMPARE(selectedNames(), QStringList{names[1]});
    QCOMPARE(list.currentIndex().row(), 0);
    QVERIFY(Control<QPushButton>(form, "btnRemove")->isEnabled());

    // Delete twice: two more rows go, one after the other.
    QTest::keyClick(&list, Qt::Key_Delete);
    QCOMPARE(selectedNames(), QStringList{names[3]});
    QTest::keyClick(&list, Qt::Key_Delete);
    QCOMPARE(Listed(form), QStringList{names[5]});
    QCOMPARE(selectedNames(), QStringList{names[5]});

    // The last row of a longer list: the one before takes the selection.
    form.AddPath(names[0]);
    Select(form, {1});
    list.setCurrentIndex(form.Files().index(1, 0));
    QTest::keyClick(&list, Qt::Key_Delete);
    QCOMPARE(Listed(form), QStringList{names[5]});
    QCOMPARE(selectedNames(), QStringList{names[5]});

    QTest::keyClick(&list, Qt::Key_Delete);
    QCOMPARE(form.Files().Count(), 0);
    QVERIFY(!Control<QPushButton>(form, "btnRemove")->isEnabled());
    QVERIFY(!list.selectionModel()->hasSelection());
}

void FileListTest::selectionEnablesTheCommands()
{
    TMainForm form({FFiles->filePath("1.mp3"), FFiles->filePath("2.mp3")});
    const QList<QObject*> commands = {Control<QPushButton>(form, "btnRemove"), Control<QAction>(form, "mniRemove"),
                                      Control<QAction>(form, "mniPlay"), Control<QAction>(form, "mniOpenFolder")};
    const auto enabled = [&] {
        QStringList states;
        for (QObject* const command : commands)
            states += command->property("enabled").toBool() ? QStringLiteral("on") : QStringLiteral("off");
        return states.join(u' ');
    };
    QCOMPARE(enabled(), QStringLiteral("off off off off"));
    Select(form, {1});
    QCOMPARE(enabled(), QStringLiteral("on on on on"));
    Select(form, {0, 1});
    QCOMPARE(enabled(), QStringLiteral("on on on on"));
    Select(form, {});
    QCOMPARE(enabled(), QStringLiteral("off off off off"));

    // The context menu: Play first and shown as its default (bold).
    const QMenu* const menu = Control<QMenu>(form, "PopupMenu");
    QStringList texts;
    for (const QAction* const item : menu->actions())
        texts += item->isSeparator() ? QStringLiteral("-") : StripMnemonics(item->text());
    QCOMPARE(texts, (QStringList{"Play", "Open Containing Folder", "-", "Remove"}));
    QCOMPARE(menu->defaultAction(), Control<QAction>(form, "mniPlay"));
    QVERIFY(menu->defaultAction()->font().bold());
}

void FileListTest::openContainingFolderShowsTheLocation()
{
    TOpenedUrls opened;
    TMainForm form({FFiles->filePath("a/1.mp3"), FFiles->filePath("b/2.mp3")});
    QAction* const openFolder = Control<QAction>(form, "mniOpenFolder");
    Select(form, {1});
    openFolder->trigger();
    QCOMPARE(opened.Paths, QStringList{FFiles->filePath("b") + u'/'});
}

void FileListTest::doubleClickPlays()
{
    TOpenedUrls opened;
    TMainForm form({FFiles->filePath("1.mp3"), FFiles->filePath("2.mp3")});
    ShowAndWait(form);
    const QTreeView& list = form.FileList();
    const QWidget* const viewport = list.viewport();
    // Below the last item: nothing selected, nothing played.
    const QPoint empty = viewport->mapTo(&form, QPoint(5, viewport->height() - 5));
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, empty);
    QCOMPARE(opened.Paths, QStringList());
    const QPoint second = viewport->mapTo(&form, list.visualRect(form.Files().index(1, flcName)).center());
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, second);
    QCOMPARE(opened.Paths, QStringList{FFiles->filePath("2.mp3")});
}

// ---------------------------------------------------------------------------
// The empty list.

void FileListTest::clickOnTheEmptyListOpensAddFiles_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("on the list") << "lstFilesToConvert";
    QTest::newRow("on the first hint") << "lblAddFiles";
    QTest::newRow("on the second hint") << "lblDropFilesTip";
}

void FileListTest::clickOnTheEmptyListOpensAddFiles()
{
    QFETCH(QString, where);
    TMainForm form;
    ShowAndWait(form);
    QStringList filters;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    const TDialogWatcher watcher([&](QDialog& dialog) {
        if (auto* const files = qobject_cast<QFileDialog*>(&dialog)) {
            filters = files->nameFilters();
            mode = files->fileMode();
        }
    });
    // Clicked through the window, as the pointer would: the hints let the
    // click through to the list below them.
    const QWidget* const spot = Control<QWidget>(form, where.toLatin1().constData());
    const QPoint point = spot->mapTo(&form, spot->rect().center());
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, point);
    QCOMPARE(watcher.Titles, QStringList{"Add Files"});
    QCOMPARE(mode, QFileDialog::ExistingFiles);
    QCOMPARE(filters.size(), 1);
    QVERIFY(filters.first().startsWith("All Supported Formats (*.wav *.mp4 *.m4a "));
    QVERIFY(filters.first().endsWith(" *.3gp *.webm *.cue)"));
}

void FileListTest::clickOnAFilledListOpensNothing()
{
    TMainForm form({FFiles->filePath("1.mp3")});
    ShowAndWait(form);
    const TDialogWatcher watcher;
    const QWidget* const list = form.FileList().viewport();
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, list->mapTo(&form, list->rect().center()));
    QCOMPARE(watcher.Titles, QStringList());
}

void FileListTest::removingTheLastItemShowsTheHints()
{
    TMainForm form({FFiles->filePath("only.mp3")});
    ShowAndWait(form);
    const QLabel* const hints[] = {Control<QLabel>(form, "lblAddFiles"), Control<QLabel>(form, "lblDropFilesTip")};
    const QPushButton* const convert = Control<QPushButton>(form, "btnConvert");
    for (const QLabel* const hint : hints)
        QVERIFY(!hint->isVisible());
    QVERIFY(convert->isEnabled());

    Select(form, {0});
    Control<QAction>(form, "mniRemove")->trigger();
    QCOMPARE(form.Files().Count(), 0);
    QVERIFY(!convert->isEnabled());
    // Both hints are back, inside the list and one above the other.
    const QRect listArea = form.FileList().viewport()->rect();
    for (const QLabel* const hint : hints) {
        QVERIFY(hint->isVisible());
        QVERIFY(listArea.contains(hint->geometry()));
    }
    QVERIFY(hints[0]->geometry().bottom() <= hints[1]->geometry().top());
}

// What a batch leaves on an item of the window's list, depending on how an
// earlier batch left it and how its conversion ends now: a failed file shows
// the failed image, and under its full name its reason, as the tooltip of its
// row; one stopped by Cancel keeps the image and tooltip it had; a converted
// one leaves the list.
void FileListTest::batchLeavesItsMarks_data()
{
    QTest::addColumn<bool>("failedBefore");  // "old reason" from an earlier batch
    QTest::addColumn<QString>("now");        // converted, failed or cancelled
    QTest::addColumn<int>("image");          // -1: the item left the list
    QTest::addColumn<QString>("reason");     // in the tooltip, under the full name

    QTest::newRow("converted") << false << "converted" << -1 << "";
    QTest::newRow("failed") << false << "failed" << int(liFailed) << "song.wav is broken.";
    QTest::newRow("cancelled") << false << "cancelled" << int(liAudio) << "";
    QTest::newRow("failed before, converted now") << true << "converted" << -1 << "";
    QTest::newRow("failed before, failed again") << true << "failed" << int(liFailed) << "song.wav is broken.";
    QTest::newRow("failed before, cancelled now") << true << "cancelled" << int(liFailed) << "old reason";
}

void FileListTest::batchLeavesItsMarks()
{
    QFETCH(bool, failedBefore);
    QFETCH(QString, now);
    QFETCH(int, image);
    QFETCH(QString, reason);

    const QString song = MakeFile("song.wav");
    TMainForm form({song});
    TFileListModel& list = form.Files();
    if (failedBefore)
        list.MarkFailed(0, QStringLiteral("old reason"));
    TStandInConverter converter;
    const TStandInConverter::TEnd end = now == "failed" ? TStandInConverter::ceFail : TStandInConverter::ceSucceed;
    converter.Plan("song.wav", {end, {TStandInConverter::Pause(), TStandInConverter::Report(1, 2)}});
    TModalDriver driver({}, [&](QWidget& modal) {
        if (!converter.Paused())
            return;
        if (now == "cancelled")
            Control<QPushButton>(modal, "btnCancel")->click();
        converter.Resume();
    });

    ConvertFileList(form, list, converter.Func(), true, QString());

    if (image < 0) {
        QCOMPARE(list.Count(), 0);
        return;
    }
    QCOMPARE(list.Count(), 1);
    QCOMPARE(int(list.Image(0)), image);
    const QString tooltip = reason.isEmpty() ? song : song + u'\n' + reason;
    QCOMPARE(Cell(form, 0, flcName, Qt::ToolTipRole).toString(), tooltip);
    QCOMPARE(Cell(form, 0, flcLocation, Qt::ToolTipRole).toString(), tooltip);
    QCOMPARE(Cell(form, 0, flcName, Qt::DecorationRole).value<QIcon>().cacheKey(),
             form.Images().Icon(TListImage(image)).cacheKey());
}

// "Add Folder..." asks for a folder with the folder chooser; "Include
// sub-folders" (off at first) decides whether the folder's tree comes too.
// Convert waits until the list has every file.
void FileListTest::addFolderAsksForAFolder_data()
{
    QTest::addColumn<bool>("includeSubFolders");
    QTest::addColumn<QStringList>("listed");  // below the test's folder, with the sub-folder of each after '|'

    QTest::newRow("the folder's own files") << false << QStringList{"Music/top.wav|"};
    QTest::newRow("with its sub-folders")
        << true
        << QStringList{"Music/top.wav|", "Music/Artist/Album/01.flac|Artist/Album",
                       "Music/Artist/Album/02.ogg|Artist/Album", "Music/Artist/Live/03.wav|Artist/Live"};
}

void FileListTest::addFolderAsksForAFolder()
{
    QFETCH(bool, includeSubFolders);
    QFETCH(QStringList, listed);

    MakeMusicTree();
    TMainForm form;
    QCheckBox* const include = Control<QCheckBox>(form, "chkIncludeSubFolders");
    QVERIFY(!include->isChecked());
    include->setChecked(includeSubFolders);
    bool foldersOnly = false;
    const TDialogWatcher watcher([&](QDialog& dialog) {
        if (auto* const files = qobject_cast<QFileDialog*>(&dialog)) {
            foldersOnly = files->fileMode() == QFileDialog::Directory;
            files->setDirectory(FFiles->filePath("Music"));
            QMetaObject::invokeMethod(files, &QDialog::accept, Qt::QueuedConnection);
        }
    });
    Control<QPushButton>(form, "btnAddFolder")->click();
    QCOMPARE(watcher.Titles, QStringList{"Add Folder"});
    QVERIFY(foldersOnly);
    QVERIFY(form.AddingFiles());
    QVERIFY(!Control<QPushButton>(form, "btnConvert")->isEnabled());

    QTRY_VERIFY(!form.AddingFiles());
    QVERIFY(Control<QPushButton>(form, "btnConvert")->isEnabled());
    QStringList shown;
    const TFileListModel& list = form.Files();
    for (int row = 0; row < list.Count(); ++row)
        shown += QDir(FFiles->path()).relativeFilePath(list.FileName(row)) + u'|' + list.SubFolder(row);
    QCOMPARE(shown, listed);
}

// With one output folder each MP3 file goes into the sub-folder it came from
// below the folder that was added (made as needed); files added on their own
// or from the top of a folder go into the output folder itself, and with
// "Same" each goes next to its source. Three at once.
void FileListTest::batchKeepsTheFolderStructure_data()
{
    QTest::addColumn<QString>("added");  // "tree", "folder" (Music/Artist/Album alone) or "file"
    QTest::addColumn<bool>("sameFolder");
    QTest::addColumn<QStringList>("calls");  // "%root%" for the test's folder

    QTest::newRow("tree into one folder")
        << "tree" << false
        << QStringList{"01.flac -> %root%/out/Artist/Album/01.mp3", "02.ogg -> %root%/out/Artist/Album/02.mp3",
                       "03.wav -> %root%/out/Artist/Live/03.mp3", "top.wav -> %root%/out/top.mp3"};
    QTest::newRow("tree beside the sources")
        << "tree" << true
        << QStringList{"01.flac -> %root%/Music/Artist/Album/01.mp3", "02.ogg -> %root%/Music/Artist/Album/02.mp3",
                       "03.wav -> %root%/Music/Artist/Live/03.mp3", "top.wav -> %root%/Music/top.mp3"};
    QTest::newRow("folder without its tree")
        << "folder" << false
        << QStringList{"01.flac -> %root%/out/01.mp3", "02.ogg -> %root%/out/02.mp3"};
    QTest::newRow("file on its own") << "file" << false << QStringList{"03.wav -> %root%/out/03.mp3"};
}

void FileListTest::batchKeepsTheFolderStructure()
{
    QFETCH(QString, added);
    QFETCH(bool, sameFolder);
    QFETCH(QStringList, calls);

    MakeMusicTree();
    TMainForm form;
    if (added == "tree")
        form.AddFolder(FFiles->filePath("Music"), true);
    else if (added == "folder")
        form.AddFolder(FFiles->filePath("Music/Artist/Album"), false);
    else
        form.AddPath(FFiles->filePath("Music/Artist/Live/03.wav"));
    QTRY_VERIFY(!form.AddingFiles());

    TStandInConverter converter;
    const TModalDriver driver;
    const TBatchOutcome outcome =
        ConvertFileList(form, form.Files(), converter.Func(), sameFolder, FFiles->filePath("out"), {}, 3);

    QCOMPARE(outcome, boAllConverted);
    QStringList made = converter.Calls();
    made.sort();
    QCOMPARE(made, calls.replaceInStrings("%root%", FFiles->path()));
    // The sub-folders of the output folder are made for the files.
    for (const QString& call : calls) {
        const QString folder = QFileInfo(call.section(" -> ", 1)).absolutePath();
        QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
    }
    QVERIFY(!QFileInfo::exists(FFiles->filePath("out/Again")));
    QCOMPARE(form.Files().Count(), 0);
}

// A Latin-1 name ("caf\xE9" on the disk) is listed, however it comes, under
// its own bytes: the list keeps the real name, a folder's file is found by
// it, and the desktop is asked to play that very file.
// A folder added or dropped gives nothing from the output folder chosen at
// that moment or below it: neither an earlier batch's MP3 files nor the
// folder itself when it is the output folder. A file dropped on its own is
// taken wherever it lies, and with "Same" nothing is left out.
void FileListTest::outputFolderIsNotTakenFromFolders_data()
{
    QTest::addColumn<QString>("how");  // "add folder", or "drop" (the folder and an MP3 file of the output folder)
    QTest::addColumn<bool>("includeSubFolders");
    QTest::addColumn<bool>("sameFolder");
    QTest::addColumn<QString>("output");   // below the test's folder
    QTest::addColumn<QStringList>("listed");  // below the test's folder, with the sub-folder after '|'

    const QStringList tree = {"Music/top.wav|", "Music/Artist/Album/01.flac|Artist/Album",
                              "Music/Artist/Album/02.ogg|Artist/Album", "Music/Artist/Live/03.wav|Artist/Live"};
    const QStringList mp3 = {"Music/mp3/top.mp3|mp3", "Music/mp3/Artist/Album/01.mp3|mp3/Artist/Album"};
    QTest::newRow("add folder, output inside") << "add folder" << true << false << "Music/mp3" << tree;
    QTest::newRow("add folder, output with a trailing delimiter")
        << "add folder" << true << false << "Music/mp3/" << tree;
    QTest::newRow("add folder, output is the folder") << "add folder" << false << false << "Music" << QStringList();
    QTest::newRow("add folder, output below the folder's own files")
        << "add folder" << false << false << "Music/mp3" << QStringList{"Music/top.wav|"};
    QTest::newRow("add folder, same folder") << "add folder" << true << true << "Music/mp3"
                                             << tree + mp3;
    QTest::newRow("drop, output inside") << "drop" << true << false << "Music/mp3"
                                         << tree + QStringList{"Music/mp3/top.mp3|"};
    QTest::newRow("drop, output is the folder")
        << "drop" << false << false << "Music" << QStringList{"Music/mp3/top.mp3|"};
}

void FileListTest::outputFolderIsNotTakenFromFolders()
{
    QFETCH(QString, how);
    QFETCH(bool, includeSubFolders);
    QFETCH(bool, sameFolder);
    QFETCH(QString, output);
    QFETCH(QStringList, listed);

    MakeMusicTree();
    const QString written = MakeFile("Music/mp3/top.mp3");
    MakeFile("Music/mp3/Artist/Album/01.mp3");
    TMainForm form;
    ShowAndWait(form);
    Control<QRadioButton>(form, sameFolder ? "rbSameFolder" : "rbOtherFolder")->click();
    form.SetOutputFolder(FFiles->filePath(output));
    Control<QCheckBox>(form, "chkIncludeSubFolders")->setChecked(includeSubFolders);
    if (how == "add folder") {
        form.AddFolder(FFiles->filePath("Music"), includeSubFolders);
    } else {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(FFiles->filePath("Music")), QUrl::fromLocalFile(written)});
        QVERIFY(DropOnTheList(form, data));
    }
    QTRY_VERIFY(!form.AddingFiles());
    QStringList shown;
    for (int row = 0; row < form.Files().Count(); ++row)
        shown += QDir(FFiles->path()).relativeFilePath(form.Files().FileName(row)) + u'|' + form.Files().SubFolder(row);
    QCOMPARE(shown, listed);
}

void FileListTest::namesThatAreNotUtf8KeepTheirBytes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("named") << "named";
    QTest::newRow("argument") << "argument";
    QTest::newRow("folder") << "folder";
    QTest::newRow("folder with its sub-folders") << "tree";
    QTest::newRow("dropped file") << "drop file";
    QTest::newRow("dropped folder") << "drop folder";
}

void FileListTest::namesThatAreNotUtf8KeepTheirBytes()
{
    QFETCH(QString, how);
    const QByteArray folder = FileNameBytes(FFiles->path()) + "/Caf\xE9";
    const QByteArray file = folder + "/\xE9t\xE9.flac";
    QCOMPARE(::mkdir(folder.constData(), 0755), 0);
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    ::close(fd);
    const QString folderName = FileNameFromBytes(folder);
    const QString fileName = FileNameFromBytes(file);

    TOpenedUrls opened;
    TMainForm form(how == "argument" ? QStringList{fileName} : QStringList());
    if (how == "named") {
        form.AddPath(fileName);
    } else if (how == "folder" || how == "tree") {
        form.AddFolder(folderName, how == "tree");
        QTRY_VERIFY(!form.AddingFiles());
    } else if (how.startsWith("drop")) {
        ShowAndWait(form);
        const QByteArray dropped = how == "drop file" ? file : folder;
        QMimeData data;
        data.setUrls({QUrl::fromEncoded("file://" + dropped.toPercentEncoding("/"), QUrl::StrictMode)});
        QCOMPARE(LocalFileName(data.urls().value(0)), FileNameFromBytes(dropped));
        DropOnTheList(form, data);
    }
    QCOMPARE(Listed(form), QStringList{fileName});
    QCOMPARE(FileNameBytes(form.Files().FileName(0)), file);
    QCOMPARE(FileNameBytes(Cell(form, 0, flcName).toString()), QByteArray("\xE9t\xE9.flac"));

    Select(form, {0});
    QTest::keyClick(&form.FileList(), Qt::Key_Return);
    QCOMPARE(opened.Urls.size(), 1);
    QCOMPARE(LocalFileName(opened.Urls[0]), fileName);
}

QTEST_MAIN(FileListTest)
#include "FileListTest.moc"
