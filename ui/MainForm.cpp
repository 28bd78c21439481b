#include "ui/MainForm.h"

#include "batch/CueSources.h"
#include "batch/FileListModel.h"
#include "batch/SourceFiles.h"
#include "common/FileSystem.h"
#include "common/FileUrls.h"
#include "common/PathNames.h"
#include "common/SettingsFile.h"
#include "common/FileMasks.h"
#include "ui/WidgetHelpers.h"
#include "ui/AboutBox.h"
#include "ui/EncodingSettingsDialog.h"
#include "ui/BannerWidget.h"
#include "ui/ConversionSummary.h"
#include "ui/ElidedLabel.h"
#include "ui/FolderAdder.h"
#include "ui/MainFormBatchList.h"
#include "ui/MainSettings.h"
#include "ui/OutputFolderText.h"
#include "ui/Progress.h"
#include "ui/WindowPlacement.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpacerItem>
#include <QSettings>
#include <QStyle>
#include <QToolButton>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

QString AppFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

// The masks of SupportedFileMasks as a file dialog filter: "*.wav *.mp4 ...".
QString OpenDialogFilter()
{
    QString masks = SupportedFileMasks;
    masks.replace(u';', u' ');
    return TMainForm::tr("All Supported Formats (%1)").arg(masks);
}

// The program's settings; null, with a warning on standard error, when
// something other than a regular file stands at the settings file's name:
// reading or writing it could keep the window waiting for ever.
std::unique_ptr<QSettings> ProgramSettings()
{
    QString problem;
    std::unique_ptr<QSettings> settings = OpenUserSettings(QString::fromLatin1(kSettingsOrganization),
                                                           QString::fromLatin1(kSettingsApplication), problem);
    if (!problem.isEmpty())
        std::fprintf(stderr, "corvantis: %s\n", problem.toLocal8Bit().constData());
    return settings;
}

// The first name that a file dialog returned, with the bytes of its name.
QString FirstSelected(const QFileDialog& dialog)
{
    const QList<QUrl> urls = dialog.selectedUrls();
    return urls.isEmpty() ? QString() : LocalFileName(urls.first());
}

}  // namespace

TMainForm::TMainForm(const QStringList& paths, QWidget* parent)
    : QMainWindow(parent),
      FEngine(AppFolder()),
      FFolderAdder(std::make_unique<TFolderAdder>(
          [this](const TFolderFile* first, std::size_t count) { AddListFiles(first, count); })),
      FFileList(new TFileListModel(this)),
      lblFilesToConvert(new QLabel(this)),
      lstFilesToConvert(new QTreeView(this)),
      lblAddFiles(new QLabel(tr("Add files to convert"), this)),
      lblDropFilesTip(new QLabel(tr("You can simply drop files here"), this)),
      btnAddFiles(new QPushButton(tr("&Add..."), this)),
      btnAddFolder(new QPushButton(tr("A&dd Folder..."), this)),
      chkIncludeSubFolders(new QCheckBox(tr("&Include sub-folders"), this)),
      btnRemove(new QPushButton(tr("&Remove"), this)),
      btnAdvanced(new QPushButton(tr("&Settings..."), this)),
      btnAbout(new QPushButton(tr("A&bout"), this)),
      gbOutputFolder(new QGroupBox(tr("Output &folder"), this)),
      rbSameFolder(new QRadioButton(tr("Sa&me"), this)),
      rbOtherFolder(new QRadioButton(tr("&Other:"), this)),
      edOutputFolder(new QLineEdit(this)),
      btnBrowse(new QToolButton(this)),
      //: The convert button's caption, which "MP3" follows.
      btnConvert(new QPushButton(tr("&Convert to "), this)),
      lblSummary(new TElidedLabel(this)),
      PopupMenu(new QMenu(this)),
      mniPlay(new QAction(tr("&Play"), this)),
      mniOpenFolder(new QAction(tr("&Open Containing Folder"), this)),
      mniSeparator(new QAction(this)),
      mniRemove(new QAction(tr("&Remove"), this))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("MainForm"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    BuildWindow();
    ConnectHandlers();
    FormCreate(paths);
    SetUpShortcuts();
    // Before the window is shown, so that it appears there at once.
    FGeometryRestored = !FStoredGeometry.isEmpty() && restoreGeometry(FStoredGeometry);
}

TMainForm::~TMainForm()
{
    FormDestroy();
}

void TMainForm::ConnectHandlers()
{
    connect(rbSameFolder, &QRadioButton::clicked, this, &TMainForm::rbOutputFolderClick);
    connect(rbOtherFolder, &QRadioButton::clicked, this, &TMainForm::rbOutputFolderClick);
    // A changed output-folder choice is written at once, so that
    // corvantis-cli started meanwhile sends its files where the window would.
    connect(rbSameFolder, &QRadioButton::clicked, this, &TMainForm::SaveSettings);
    connect(rbOtherFolder, &QRadioButton::clicked, this, &TMainForm::SaveSettings);
    connect(edOutputFolder, &QLineEdit::editingFinished, this, &TMainForm::SaveSettings);
    connect(edOutputFolder, &QLineEdit::textChanged, this, &TMainForm::UpdateSummary);
    connect(rbSameFolder, &QRadioButton::toggled, this, &TMainForm::UpdateSummary);
    connect(chkIncludeSubFolders, &QCheckBox::clicked, this, &TMainForm::SaveSettings);
    connect(btnBrowse, &QToolButton::clicked, this, &TMainForm::btnBrowseClick);
    connect(btnAddFiles, &QPushButton::clicked, this, &TMainForm::btnAddFilesClick);
    connect(btnAddFolder, &QPushButton::clicked, this, &TMainForm::btnAddFolderClick);
    connect(FFolderAdder.get(), &TFolderAdder::Idle, this, &TMainForm::UpdateControlsOnListChange);
    connect(btnRemove, &QPushButton::clicked, this, &TMainForm::btnRemoveClick);
    connect(btnAdvanced, &QPushButton::clicked, this, &TMainForm::btnAdvancedClick);
    connect(btnAbout, &QPushButton::clicked, this, &TMainForm::btnAboutClick);
    connect(btnConvert, &QPushButton::clicked, this, &TMainForm::btnConvertClick);
    connect(mniPlay, &QAction::triggered, this, &TMainForm::mniPlayClick);
    connect(mniOpenFolder, &QAction::triggered, this, &TMainForm::mniOpenFolderClick);
    connect(mniRemove, &QAction::triggered, this, &TMainForm::btnRemoveClick);
    connect(lstFilesToConvert->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TMainForm::lstFilesToConvertSelectItem);
    connect(lstFilesToConvert, &QTreeView::customContextMenuRequested, this,
            &TMainForm::lstFilesToConvertContextPopup);
    // However rows leave the list (a batch, Remove, a reset), the hints and
    // the convert button follow.
    connect(FFileList, &QAbstractItemModel::rowsRemoved, this, &TMainForm::UpdateControlsOnListChange);
    connect(FFileList, &QAbstractItemModel::modelReset, this, &TMainForm::UpdateControlsOnListChange);
}

// ---------------------------------------------------------------------------
// Life of the window.

void TMainForm::FormCreate(const QStringList& paths)
{
    const QString title = ProgramTitle();
    lblFilesToConvert->setText(tr("Fi&les to convert:"));
    setWindowTitle(title);
    LoadSettings();
    FEngineSession.emplace(FEngine.AppPath());
    //: Follows "Convert to " on the convert button.
    btnConvert->setText(btnConvert->text() + tr("MP3", "the end of the convert button's caption"));
    FOpenDialogFilter = OpenDialogFilter();
    for (const QString& path : paths)
        AddPath(path);
    UpdateControlsOnListChange();
}

// How long after the window is first shown its place is checked with the
// frame the window manager drew, if no move or resize told of it before.
constexpr int KFrameCheckMilliseconds = 300;

void TMainForm::FormShow()
{
    setAcceptDrops(true);
    if (FShownBefore)
        return;
    FShownBefore = true;
    if (RestoreStoredGeometry())
        return;
    // The frame is not known before the window manager has drawn it; it is
    // reckoned with until then, and the place is checked once it is known.
    PlaceOnScreen(LikelyFrame(fontMetrics().height()), FStartSize);
    FPlacementUnchecked = true;
    // Some window managers tell their frame without moving the window.
    QTimer::singleShot(KFrameCheckMilliseconds, this, &TMainForm::CheckFirstPlace);
}

// The place, size and state that the window had when it was last closed
// (restored as it was made) stay as long as the window lies wholly on the
// free area of its screen; false when there were none or it would not fit,
// and the window is placed as at its first start.
bool TMainForm::RestoreStoredGeometry()
{
    if (!FGeometryRestored)
        return false;
    if (isMaximized() || isFullScreen())
        return true;
    const QScreen* const display = screen();
    return display && display->availableGeometry().contains(geometry());
}

// Puts the window of about `wanted` size (with `frame` around it) wholly on
// the free area of its screen, as far as its minimum size allows.
void TMainForm::PlaceOnScreen(const QMargins& frame, QSize wanted)
{
    const QScreen* const display = screen();
    if (!display)
        return;
    FitBannerToScreen(frame, display->availableGeometry());
    const QRect place = ::PlaceOnScreen(wanted, minimumSize(), frame, display->availableGeometry());
    resize(place.size());
    // A window's place is that of its frame, as far as the frame is known.
    move(place.topLeft() - (geometry().topLeft() - pos()));
}

// On a screen too short for the whole window (a large font, a tall script,
// a small screen) the banner gives way, so that every control stays on it.
// The minimum size follows the controls' sizes afterwards.
void TMainForm::FitBannerToScreen(const QMargins& frame, const QRect& available)
{
    FBanner->setVisible(true);
    centralWidget()->layout()->activate();
    layout()->invalidate();
    layout()->activate();
    if (minimumSize().height() + frame.top() + frame.bottom() <= available.height())
        return;
    FBanner->setVisible(false);
    centralWidget()->layout()->activate();
    layout()->invalidate();
    layout()->activate();
}

// Once the window manager has framed the newly shown window, a frame larger
// than reckoned may have pushed it over the edge of the screen.
void TMainForm::CheckFirstPlace()
{
    if (!FPlacementUnchecked || !isVisible() || frameGeometry() == geometry())
        return;
    FPlacementUnchecked = false;
    const QScreen* const display = screen();
    // Placed with a frame reckoned larger than the real one, the window may
    // have let its banner go for nothing: it comes back if it fits now.
    const bool onScreen = display && display->availableGeometry().contains(frameGeometry());
    if (!display || (onScreen && FBanner->isVisible()) || isMaximized() || isFullScreen())
        return;
    const QRect frame = frameGeometry();
    const QRect inside = geometry();
    PlaceOnScreen(QMargins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                           frame.bottom() - inside.bottom()),
                  size());
}

void TMainForm::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    CheckFirstPlace();
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    CheckFirstPlace();
}

void TMainForm::FormDestroy()
{
    FFolderAdder.reset();  // hands nothing over any more
    FEngineSession.reset();
    SaveSettings();
    // The controls outlive this object's own part by a little: the list
    // deletes its items after this destructor. Nothing of that may reach the
    // handlers any more.
    FFileList->disconnect(this);
    lstFilesToConvert->selectionModel()->disconnect(this);
    lstFilesToConvert->disconnect(this);
    lstFilesToConvert->removeEventFilter(this);
    lstFilesToConvert->viewport()->removeEventFilter(this);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    FormShow();
}

// ---------------------------------------------------------------------------
// Settings.

void TMainForm::LoadSettings()
{
    const std::unique_ptr<const QSettings> settings = ProgramSettings();
    TWindowSettings values;
    values.OutputFolder = GetDefaultOutputFolder();
    if (settings)
        values = ReadWindowSettings(*settings, values.OutputFolder);
    rbSameFolder->setChecked(values.SameFolder);
    rbOtherFolder->setChecked(!values.SameFolder);
    rbOutputFolderClick();
    edOutputFolder->setText(values.OutputFolder);
    FEngine.SetEncodingSettings(values.Encoding);
    FEngine.SetSplitLongFiles(values.SplitLongFiles);
    FJobs = values.Jobs;
    FNaming = values.Naming;
    chkIncludeSubFolders->setChecked(values.IncludeSubFolders);
    FStoredGeometry = values.Geometry;
    FAddFilesFolder = values.LastFolder;
}

void TMainForm::SaveSettings()
{
    TWindowSettings values;
    values.SameFolder = rbSameFolder->isChecked();
    values.OutputFolder = edOutputFolder->text();
    values.Encoding = FEngine.EncodingSettings();
    values.Jobs = FJobs;
    values.SplitLongFiles = FEngine.SplitLongFiles();
    values.Naming = FNaming;
    values.IncludeSubFolders = chkIncludeSubFolders->isChecked();
    // The place of a window that was shown; one never shown keeps the last.
    values.Geometry = FShownBefore ? saveGeometry() : FStoredGeometry;
    values.LastFolder = FAddFilesFolder;
    if (const std::unique_ptr<QSettings> settings = ProgramSettings())
        WriteWindowSettings(*settings, values);
}

bool TMainForm::SameFolder() const
{
    return rbSameFolder->isChecked();
}

QString TMainForm::OutputFolder() const
{
    return edOutputFolder->text();
}

void TMainForm::SetOutputFolder(const QString& folder)
{
    edOutputFolder->setText(folder);
}

// ---------------------------------------------------------------------------
// Output folder.

void TMainForm::rbOutputFolderClick()
{
    SetControlEnabled(edOutputFolder, rbOtherFolder->isChecked());
    btnBrowse->setEnabled(edOutputFolder->isEnabled());
}

void TMainForm::btnBrowseClick()
{
    const QString current = edOutputFolder->text();
    const QString start = !current.isEmpty() && IsExistingFolder(current) ? current : QString();
    // Qt's own dialog, the one that shows a prompt: "Output folder:" names the
    // box of the chosen folder. Its title is the dialog's own.
    QFileDialog dialog(this, QString(), start);
    dialog.setObjectName(QStringLiteral("BrowseDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    dialog.setLabelText(QFileDialog::FileName, tr("Output folder:"));
    FitOnScreen(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString chosen = FirstSelected(dialog);
    if (chosen.isEmpty())
        return;
    edOutputFolder->setText(QDir::toNativeSeparators(chosen));
    SaveSettings();
}

// ---------------------------------------------------------------------------
// The file list.

void TMainForm::AddPath(const QString& path)
{
    if (path.isEmpty())
        return;
    const QString absolute = QDir::toNativeSeparators(AbsoluteFileName(path));
    if (IsExistingFolder(absolute))
        AddFolderFiles(absolute);
    else
        AddFile(absolute);
}

// A dropped folder brings its tree while "Include sub-folders" is ticked, as
// Add Folder does; otherwise its own files, as a folder named at start. The
// dropped files then queue behind the trees before them, so that the list
// keeps the order of the drop.
void TMainForm::AddDroppedPaths(const QStringList& paths)
{
    if (!chkIncludeSubFolders->isChecked()) {
        for (const QString& path : paths)
            AddPath(path);
        return;
    }
    std::vector<TFolderFile> files;
    const auto queueFiles = [this, &files] {
        FFolderAdder->AddFiles(std::move(files));
        files.clear();
    };
    for (const QString& path : paths) {
        if (path.isEmpty())
            continue;
        const QString absolute = QDir::toNativeSeparators(AbsoluteFileName(path));
        if (IsExistingFolder(absolute)) {
            queueFiles();
            FFolderAdder->Add(absolute, true, LeftOutFolder());
        } else {
            files.push_back({absolute, QString()});
        }
    }
    queueFiles();
    UpdateControlsOnListChange();
}

void TMainForm::AddFolder(const QString& folder, bool includeSubFolders)
{
    FFolderAdder->Add(QDir::toNativeSeparators(AbsoluteFileName(folder)), includeSubFolders, LeftOutFolder());
    UpdateControlsOnListChange();
}

// The output folder as it stands when a folder is read: what lies in it is
// not taken from the folder (it would be this program's own output). Files
// already listed stay, and files added one by one are taken wherever they lie.
QString TMainForm::LeftOutFolder() const
{
    return rbSameFolder->isChecked() ? QString() : OutputFolderFromText(edOutputFolder->text(), QDir::homePath());
}

bool TMainForm::AddingFiles() const
{
    return FFolderAdder && FFolderAdder->Busy();
}

void TMainForm::AddFile(const QString& fileName)
{
    if (!IsSupportedFile(fileName))
        return;
    const std::vector<TFolderFile> files = ExpandCueSheets({{fileName, QString(), {}}});
    AddListFiles(files.data(), files.size());
}

void TMainForm::AddFolderFiles(const QString& folder)
{
    std::vector<TFolderFile> files;
    for (const TFolderFile& file : ListFolderFiles(folder, KNeverStop, LeftOutFolder()).Files)
        if (IsSupportedFile(file.File))
            files.push_back(file);
    files = ExpandCueSheets(std::move(files));
    AddListFiles(files.data(), files.size());
}

// Lists the files that are not listed yet, all at once: the list takes many
// rows in one go far faster than one by one.
void TMainForm::AddListFiles(const TFolderFile* first, std::size_t count)
{
    std::vector<TFolderFile> files(first, first + count);
    for (TFolderFile& file : files)
        file.File = QDir::toNativeSeparators(file.File);
    FFileList->Add(files.data(), files.size());
    UpdateControlsOnListChange();
}

void TMainForm::UpdateSummary()
{
    // A long folder loses its middle; the rest of the line stays whole.
    const bool sameFolder = rbSameFolder->isChecked();
    lblSummary->SetFullText(ConversionSummaryText(FFileList->Count(), FEngine.EncodingSettings(), sameFolder,
                                                  edOutputFolder->text(), ExampleName()),
                            sameFolder ? QString() : edOutputFolder->text());
}

// The name the pattern gives the list's first file; empty with the default
// pattern or an empty list. Its tags are read once while it stays first,
// and only once the event loop turns again: a batch that lets many files
// go from the list at once reads no tags for those in between.
QString TMainForm::ExampleName()
{
    if (!NamesNeedTags(FNaming) || FFileList->Count() == 0)
        return QString();
    if (FFileList->File(0).Key() == FExampleSource)
        return RelativeDestinationName(FNaming.Pattern, FExampleFields);
    if (!FExampleTimer) {
        FExampleTimer = new QTimer(this);
        FExampleTimer->setSingleShot(true);
        FExampleTimer->setInterval(0);
        connect(FExampleTimer, &QTimer::timeout, this, [this] {
            if (FFileList->Count() == 0)
                return;
            FExampleSource = FFileList->File(0).Key();
            FExampleFields = InspectListedNameFields(FFileList->FileName(0), FFileList->Track(0));
            UpdateSummary();
        });
    }
    FExampleTimer->start();
    return QString();
}

void TMainForm::UpdateControlsOnListChange()
{
    const bool empty = FFileList->Count() == 0;
    lblAddFiles->setVisible(empty);
    lblDropFilesTip->setVisible(empty);
    const bool adding = AddingFiles();
    btnConvert->setEnabled(!empty && !adding);
    UpdateSummary();
    // The window can be used while folders are read; the pointer tells that
    // files are still coming.
    if (adding)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

// The selected row that comes first in the list (not the first one chosen);
// -1 when none is.
int TMainForm::FirstSelectedRow() const
{
    const QItemSelection selection = lstFilesToConvert->selectionModel()->selection();
    if (selection.isEmpty())
        return -1;
    const auto first = std::min_element(selection.cbegin(), selection.cend(),
                                        [](const QItemSelectionRange& a, const QItemSelectionRange& b) {
                                            return a.top() < b.top();
                                        });
    return first->top();
}

void TMainForm::btnAddFilesClick()
{
    QFileDialog dialog(this, tr("Add Files"), FileDialogStartFolder(FAddFilesFolder), FOpenDialogFilter);
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    FitOnScreen(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    FAddFilesFolder = dialog.directory().absolutePath();
    for (const QUrl& url : dialog.selectedUrls())
        AddFile(QDir::toNativeSeparators(LocalFileName(url)));
}

void TMainForm::btnAddFolderClick()
{
    QFileDialog dialog(this, tr("Add Folder"), FileDialogStartFolder(FAddFilesFolder));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    FitOnScreen(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString chosen = FirstSelected(dialog);
    if (chosen.isEmpty())
        return;
    FAddFilesFolder = ExtractFilePath(AbsoluteFileName(chosen));  // its parent, for the next folder beside it
    AddFolder(chosen, chkIncludeSubFolders->isChecked());
}

void TMainForm::btnRemoveClick()
{
    if (lstFilesToConvert->selectionModel()->hasSelection())
        RemoveSelectedItems();
    UpdateControlsOnListChange();
}

// Takes the selected rows off the list, in whole ranges; the row that comes
// into the place of the first one removed becomes the current and selected
// row, so that another Delete takes it too.
void TMainForm::RemoveSelectedItems()
{
    const int firstRemoved = FirstSelectedRow();
    const int scrolled = lstFilesToConvert->verticalScrollBar()->value();
    std::vector<int> rows;
    // From the ranges of the selection: asking for its rows one by one takes
    // minutes for a selection of thousands of ranges.
    for (const QItemSelectionRange& range : lstFilesToConvert->selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    lstFilesToConvert->clearSelection();
    FFileList->RemoveRowSet(std::move(rows));
    lstFilesToConvert->verticalScrollBar()->setValue(scrolled);
    const int count = FFileList->Count();
    if (count > 0)
        lstFilesToConvert->selectionModel()->setCurrentIndex(
            FFileList->index(qMin(firstRemoved, count - 1), flcName),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TMainForm::lstFilesToConvertClick()
{
    if (FFileList->Count() == 0)
        btnAddFilesClick();
}

void TMainForm::lstFilesToConvertDblClick()
{
    if (FFileList->Count() > 0)
        mniPlay->trigger();
}

// True when the key was the list's own (the context menu keys), which the
// list itself must not see.
bool TMainForm::lstFilesToConvertKeyDown(const QKeyEvent& event)
{
    if (IsContextMenuKey(event)) {
        ShowPopupMenuAtCurrentRow();
        return true;
    }
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        mniPlay->trigger();
    else if (event.key() == Qt::Key_Delete)
        btnRemoveClick();
    return false;
}

// The Menu key, and Shift+F10.
bool TMainForm::IsContextMenuKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Menu
        || (event.key() == Qt::Key_F10 && (event.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier);
}

// The context menu from the keyboard opens on the current row, which is
// selected first as a click with the right button would.
void TMainForm::ShowPopupMenuAtCurrentRow()
{
    const QModelIndex current = lstFilesToConvert->currentIndex();
    QPoint place(0, 0);
    if (current.isValid()) {
        if (!lstFilesToConvert->selectionModel()->isRowSelected(current.row(), QModelIndex()))
            lstFilesToConvert->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect
                                                                     | QItemSelectionModel::Rows);
        lstFilesToConvert->scrollTo(current);
        const QRect row = lstFilesToConvert->visualRect(current);
        place = QPoint(row.left() + row.height() / 2, row.bottom());
    }
    PopupMenu->popup(lstFilesToConvert->viewport()->mapToGlobal(place));
}

void TMainForm::lstFilesToConvertSelectItem()
{
    const bool selected = lstFilesToConvert->selectionModel()->hasSelection();
    btnRemove->setEnabled(selected);
    mniRemove->setEnabled(btnRemove->isEnabled());
    mniPlay->setEnabled(selected);
    mniOpenFolder->setEnabled(mniPlay->isEnabled());
}

void TMainForm::lstFilesToConvertContextPopup(const QPoint& position)
{
    PopupMenu->popup(lstFilesToConvert->viewport()->mapToGlobal(position));
}

void TMainForm::mniPlayClick()
{
    if (const int row = FirstSelectedRow(); row >= 0)
        QDesktopServices::openUrl(LocalFileUrl(FFileList->FileName(row)));
}

void TMainForm::mniOpenFolderClick()
{
    if (const int row = FirstSelectedRow(); row >= 0)
        ExploreFolder(FFileList->File(row).Location);
}

// A click on the list, or a double click, with the left button.
void TMainForm::lstFilesToConvertMouse(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return;
    if (event.type() == QEvent::MouseButtonRelease
        && lstFilesToConvert->viewport()->rect().contains(event.position().toPoint()))
        lstFilesToConvertClick();
    else if (event.type() == QEvent::MouseButtonDblClick)
        lstFilesToConvertDblClick();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == lstFilesToConvert && type == QEvent::KeyPress) {
        if (lstFilesToConvertKeyDown(static_cast<const QKeyEvent&>(*event)))
            return true;
    } else if (watched == lstFilesToConvert && type == QEvent::ContextMenu
               && static_cast<const QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        // Some platforms turn the Menu key into a context menu event as well:
        // the key has opened the menu already.
        return true;
    } else if (watched == lstFilesToConvert->viewport()
             && (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick))
        lstFilesToConvertMouse(static_cast<const QMouseEvent&>(*event));
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Files dropped from a file manager: local files and folders, each added as
// if named on the command line, or a folder with its tree while "Include
// sub-folders" is ticked.

bool TMainForm::CanDrop(const QMimeData& data)
{
    const QList<QUrl> urls = data.urls();
    return std::any_of(urls.cbegin(), urls.cend(), [](const QUrl& url) { return url.isLocalFile(); });
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (CanDrop(*event->mimeData()))
        event->acceptProposedAction();
}

void TMainForm::dragMoveEvent(QDragMoveEvent* event)
{
    if (CanDrop(*event->mimeData()))
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    QStringList names;
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            names += LocalFileName(url);
    AddDroppedPaths(names);
}

// ---------------------------------------------------------------------------
// Keys of the window: each presses its button, as long as the button can be
// pressed, and the button's tooltip names the first of them.

void TMainForm::SetUpShortcuts()
{
    AddShortcut(btnAddFiles, QKeySequence::keyBindings(QKeySequence::Open) + QList<QKeySequence>{Qt::Key_Insert});
    AddShortcut(btnAddFolder, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)});
    AddShortcut(btnConvert, {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    AddShortcut(btnAbout, QKeySequence::keyBindings(QKeySequence::HelpContents));
    // Delete belongs to the list: in the folder box it deletes text.
    SetShortcutToolTip(btnRemove, QKeySequence(QKeySequence::Delete));
    auto* const quit = new QAction(this);
    quit->setObjectName(QStringLiteral("actQuit"));
    // Ctrl+Q where the desktop's keys name none (Windows' own scheme).
    const QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    quit->setShortcuts(quitKeys.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)} : quitKeys);
    quit->setShortcutContext(Qt::WindowShortcut);
    addAction(quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
}

void TMainForm::AddShortcut(QAbstractButton* button, const QList<QKeySequence>& keys)
{
    if (keys.isEmpty())
        return;
    auto* const action = new QAction(button);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, button, [button] {
        if (button->isEnabled() && button->isVisible())
            button->click();
    });
    SetShortcutToolTip(button, keys.first());
}

// "Add... (Ctrl+O)": the caption without its mnemonic, and the key.
void TMainForm::SetShortcutToolTip(QAbstractButton* button, const QKeySequence& key)
{
    button->setToolTip(QStringLiteral("%1 (%2)").arg(PlainCaption(button->text()),
                                                    key.toString(QKeySequence::NativeText)));
}

// ---------------------------------------------------------------------------
// Buttons that open other windows.

void TMainForm::btnAdvancedClick()
{
    TEncodingSettings settings = FEngine.EncodingSettings();
    std::int32_t jobs = FJobs;
    bool split = FEngine.SplitLongFiles();
    TNamingRules naming = FNaming;
    std::optional<TNameFields> example;
    if (FFileList->Count() > 0)
        example = InspectListedNameFields(FFileList->FileName(0), FFileList->Track(0));
    if (ShowEncodingSettings(settings.Mode, settings.Bitrate, settings.Quality, settings.BestAlgorithms, jobs, split,
                             naming, settings.ReplayGain, example ? &*example : nullptr, this)) {
        FEngine.SetEncodingSettings(settings);
        FEngine.SetSplitLongFiles(split);
        FJobs = jobs;
        FNaming = naming;
        SaveSettings();  // corvantis-cli, started meanwhile, converts with them
        UpdateSummary();
    }
}

void TMainForm::btnAboutClick()
{
    ShowAboutBox(*this);
}

void TMainForm::btnConvertClick()
{
    ConvertListedFiles(*this);
    if (FCloseRequested) {
        close();
        return;
    }
    const QStringList handedOver = std::exchange(FHandedOverPaths, {});
    for (const QString& path : handedOver)
        AddPath(path);
    UpdateControlsOnListChange();
}

void TMainForm::TakeHandedOverPaths(const QStringList& paths)
{
    // A batch works through the list as it was when it started.
    if (RunningBatch())
        FHandedOverPaths += paths;
    else {
        for (const QString& path : paths)
            AddPath(path);
        UpdateControlsOnListChange();
    }
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (QWidget* const modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

// ---------------------------------------------------------------------------
// Ending on request.

void TMainForm::CloseForTermination()
{
    FCloseRequested = true;
    if (TProgressForm* const batch = RunningBatch()) {
        batch->RequestCancel();  // the Convert button closes the window after the batch
        return;
    }
    DismissOpenDialogs();
    close();
}

// The progress window while it shows a batch.
TProgressForm* TMainForm::RunningBatch() const
{
    const auto batches = findChildren<TProgressForm*>(QString(), Qt::FindDirectChildrenOnly);
    const auto running = std::find_if(batches.cbegin(), batches.cend(),
                                      [](const TProgressForm* batch) { return batch->isVisible(); });
    return running != batches.cend() ? *running : nullptr;
}

// Menus close and dialogs are cancelled, as Esc would: the encoding settings
// stay as they were, and a summary opens no folder.
void TMainForm::DismissOpenDialogs()
{
    while (QWidget* const popup = QApplication::activePopupWidget()) {
        if (!popup->close())
            break;
    }
    for (QWidget* const window : QApplication::topLevelWidgets())
        if (auto* const dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
            dialog->reject();
}
