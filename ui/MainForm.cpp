#include "ui/MainForm.h"

#include "batch/SourceFiles.h"
#include "common/FileSystem.h"
#include "common/FileUrls.h"
#include "common/PathNames.h"
#include "common/SettingsFile.h"
#include "common/VeltraneCommon.h"
#include "ui/VeltraneCommonWidgets.h"
#include "ui/AboutBox.h"
#include "ui/AudrelMP3EncodingSettings.h"
#include "ui/BannerWidget.h"
#include "ui/FileListItems.h"
#include "ui/FolderAdder.h"
#include "ui/MainFormBatchList.h"
#include "ui/MainSettings.h"
#include "ui/Progress.h"
#include "ui/WindowPlacement.h"

#include <QApplication>
#include <QCheckBox>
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
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <memory>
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
      lblFilesToConvert(new QLabel(this)),
      lstFilesToConvert(new QTreeWidget(this)),
      lblAddFiles(new QLabel(tr("Add files to convert"), this)),
      lblDropFilesTip(new QLabel(tr("You can simply drop files here"), this)),
      btnAddFiles(new QPushButton(tr("Add..."), this)),
      btnAddFolder(new QPushButton(tr("Add Folder..."), this)),
      chkIncludeSubFolders(new QCheckBox(tr("Include sub-folders"), this)),
      btnRemove(new QPushButton(tr("Remove"), this)),
      btnAdvanced(new QPushButton(tr("Settings..."), this)),
      btnAbout(new QPushButton(tr("About"), this)),
      gbOutputFolder(new QGroupBox(tr("Output folder"), this)),
      rbSameFolder(new QRadioButton(tr("Same"), this)),
      rbOtherFolder(new QRadioButton(tr("Other:"), this)),
      edOutputFolder(new QLineEdit(this)),
      btnBrowse(new QToolButton(this)),
      //: The convert button's caption, which "MP3" follows.
      btnConvert(new QPushButton(tr("Convert to "), this)),
      PopupMenu(new QMenu(this)),
      mniPlay(new QAction(tr("Play"), this)),
      mniOpenFolder(new QAction(tr("Open Containing Folder"), this)),
      mniSeparator(new QAction(this)),
      mniRemove(new QAction(tr("Remove"), this))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("MainForm"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(CreateBannerPanel());
    column->addWidget(CreateMainPanel(), 1);
    setCentralWidget(central);
    // The window starts at the size of the design, with the list at its
    // design size, and can be made as small as its controls allow: the list
    // gives up its room first, and takes whatever room is added.
    FStartSize = sizeHint();
    lstFilesToConvert->setMinimumSize(Scaled(160), Scaled(64));
    SetUpPopupMenu();
    SetKeyboardOrder();
    ConnectHandlers();
    FormCreate(paths);
}

TMainForm::~TMainForm()
{
    FormDestroy();
}

// ---------------------------------------------------------------------------
// Building the window. Places and sizes follow a design for an 8-point font;
// Scaled() keeps them in proportion with the font the desktop gives us.

int TMainForm::Scaled(int pixels) const
{
    const double factor = qMax(1.0, fontMetrics().height() / 13.0);
    return qRound(pixels * factor);
}

QWidget* TMainForm::CreateBannerPanel()
{
    auto* holder = new QWidget(this);
    auto* outer = new QVBoxLayout(holder);
    outer->setContentsMargins(Scaled(8), Scaled(8), Scaled(8), 0);
    auto* pnlBanner = new QFrame(holder);
    pnlBanner->setObjectName(QStringLiteral("pnlBanner"));
    pnlBanner->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlBanner->setLineWidth(1);
    auto* inner = new QVBoxLayout(pnlBanner);
    inner->setContentsMargins(1, 1, 1, 1);
    auto* imgBanner = new TBannerWidget(pnlBanner);
    imgBanner->setObjectName(QStringLiteral("imgBanner"));
    inner->addWidget(imgBanner);
    outer->addWidget(pnlBanner);
    return holder;
}

QWidget* TMainForm::CreateMainPanel()
{
    auto* pnlMain = new QWidget(this);
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    auto* grid = new QGridLayout(pnlMain);
    grid->setContentsMargins(Scaled(8), Scaled(8), Scaled(8), Scaled(8));
    grid->setHorizontalSpacing(Scaled(6));
    grid->setVerticalSpacing(Scaled(6));
    SetUpFileList();
    ArrangeOutputFolderGroup();

    btnConvert->setObjectName(QStringLiteral("btnConvert"));
    btnConvert->setIcon(FImages.Icon(liConvert));
    btnConvert->setMinimumWidth(Scaled(112));
    btnConvert->setEnabled(false);

    grid->addWidget(lblFilesToConvert, 0, 0, 1, 2);
    grid->addWidget(lstFilesToConvert, 1, 0);
    grid->addLayout(CreateButtonColumn(), 1, 1);
    grid->addWidget(gbOutputFolder, 2, 0, 1, 2);
    grid->addWidget(btnConvert, 3, 0, 1, 2, Qt::AlignRight);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
    return pnlMain;
}

QLayout* TMainForm::CreateButtonColumn()
{
    const std::initializer_list<std::pair<QPushButton*, const char*>> buttons = {
        {btnAddFiles, "btnAddFiles"}, {btnAddFolder, "btnAddFolder"}, {btnRemove, "btnRemove"},
        {btnAdvanced, "btnAdvanced"}, {btnAbout, "btnAbout"}};
    for (const auto& [button, name] : buttons) {
        button->setObjectName(QString::fromLatin1(name));
        button->setMinimumWidth(Scaled(90));
    }
    chkIncludeSubFolders->setObjectName(QStringLiteral("chkIncludeSubFolders"));
    chkIncludeSubFolders->setChecked(false);
    btnAddFiles->setIcon(FImages.Icon(liAdd));
    btnAddFolder->setIcon(FImages.Icon(liAdd));
    btnRemove->setIcon(FImages.Icon(liRemove));
    btnRemove->setEnabled(false);
    btnAdvanced->setIcon(FImages.Icon(liSettings));

    // The gaps between the controls are those of the design, and close up to
    // the smallest in a window made lower than that.
    auto* column = new QVBoxLayout;
    const int smallestGap = Scaled(2);
    const auto gap = [this, column, smallestGap](int pixels) {
        column->addSpacerItem(
            new QSpacerItem(0, Scaled(pixels) - smallestGap, QSizePolicy::Minimum, QSizePolicy::Preferred));
    };
    column->setSpacing(smallestGap);
    column->addWidget(btnAddFiles);
    gap(6);
    column->addWidget(btnAddFolder);
    gap(2);
    column->addWidget(chkIncludeSubFolders);  // the choice of "Add Folder...", under it
    gap(10);
    column->addWidget(btnRemove);
    gap(14);
    column->addWidget(btnAdvanced);
    gap(14);
    column->addWidget(btnAbout);
    column->addStretch(1);
    return column;
}

void TMainForm::ArrangeOutputFolderGroup()
{
    gbOutputFolder->setObjectName(QStringLiteral("gbOutputFolder"));
    rbSameFolder->setObjectName(QStringLiteral("rbSameFolder"));
    rbOtherFolder->setObjectName(QStringLiteral("rbOtherFolder"));
    edOutputFolder->setObjectName(QStringLiteral("edOutputFolder"));
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    btnBrowse->setText(QStringLiteral("..."));
    btnBrowse->setToolTip(tr("Output folder:"));
    rbSameFolder->setChecked(true);
    SetControlEnabled(edOutputFolder, false);
    btnBrowse->setEnabled(false);

    auto* row = new QHBoxLayout(gbOutputFolder);
    row->setContentsMargins(Scaled(12), Scaled(6), Scaled(12), Scaled(10));
    row->setSpacing(Scaled(6));
    row->addWidget(rbSameFolder);
    row->addWidget(rbOtherFolder);
    row->addWidget(edOutputFolder, 1);
    row->addWidget(btnBrowse);
    btnBrowse->setFixedHeight(edOutputFolder->sizeHint().height());
}

void TMainForm::SetUpFileList()
{
    lblFilesToConvert->setObjectName(QStringLiteral("lblFilesToConvert"));
    lstFilesToConvert->setObjectName(QStringLiteral("lstFilesToConvert"));
    lstFilesToConvert->setColumnCount(2);
    lstFilesToConvert->setHeaderLabels({tr("Name"), tr("Location")});
    lstFilesToConvert->header()->setStretchLastSection(true);
    lstFilesToConvert->header()->setSectionsMovable(false);
    lstFilesToConvert->setColumnWidth(flcName, Scaled(170));
    lstFilesToConvert->setColumnWidth(flcLocation, Scaled(140));
    lstFilesToConvert->setRootIsDecorated(false);
    lstFilesToConvert->setItemsExpandable(false);
    lstFilesToConvert->setUniformRowHeights(true);
    lstFilesToConvert->setSortingEnabled(false);
    lstFilesToConvert->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstFilesToConvert->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstFilesToConvert->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstFilesToConvert->setTextElideMode(Qt::ElideMiddle);
    lstFilesToConvert->setContextMenuPolicy(Qt::CustomContextMenu);
    lstFilesToConvert->setMinimumSize(Scaled(329), Scaled(217));  // the design's size, lowered once measured
    lstFilesToConvert->installEventFilter(this);
    lstFilesToConvert->viewport()->installEventFilter(this);
    ArrangeHints();
}

// The two hints lie over the middle of the empty list. Clicks pass through
// them to the list.
void TMainForm::ArrangeHints()
{
    // Grey text on the list's background: between its text and background
    // colours, so that it stays readable with light and dark colours alike.
    QPalette palette = lstFilesToConvert->palette();
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    const auto between = [](int a, int b) { return (a * 55 + b * 45) / 100; };
    const QColor grey(between(text.red(), base.red()), between(text.green(), base.green()),
                      between(text.blue(), base.blue()));
    // On the list's background a label draws in its text colour.
    palette.setColor(QPalette::Text, grey);
    palette.setColor(QPalette::WindowText, grey);
    QFont large = font();
    if (large.pointSizeF() > 0)
        large.setPointSizeF(large.pointSizeF() * 16.0 / 11.0);
    else
        large.setPixelSize(large.pixelSize() * 16 / 11);
    const std::initializer_list<std::pair<QLabel*, const char*>> hints = {{lblAddFiles, "lblAddFiles"},
                                                                          {lblDropFilesTip, "lblDropFilesTip"}};
    for (const auto& [hint, name] : hints) {
        hint->setObjectName(QString::fromLatin1(name));
        hint->setAlignment(Qt::AlignCenter);
        hint->setPalette(palette);
        hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    lblAddFiles->setFont(large);

    auto* layout = new QVBoxLayout(lstFilesToConvert->viewport());
    layout->setSpacing(Scaled(4));
    layout->addStretch(1);
    layout->addWidget(lblAddFiles);
    layout->addWidget(lblDropFilesTip);
    layout->addStretch(1);
}

void TMainForm::SetUpPopupMenu()
{
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    mniPlay->setObjectName(QStringLiteral("mniPlay"));
    mniOpenFolder->setObjectName(QStringLiteral("mniOpenFolder"));
    mniSeparator->setObjectName(QStringLiteral("mniSeparator"));
    mniRemove->setObjectName(QStringLiteral("mniRemove"));
    mniSeparator->setSeparator(true);
    QFont bold = mniPlay->font();
    bold.setBold(true);
    mniPlay->setFont(bold);
    PopupMenu->addActions({mniPlay, mniOpenFolder, mniSeparator, mniRemove});
    PopupMenu->setDefaultAction(mniPlay);
    for (QAction* item : {mniPlay, mniOpenFolder, mniRemove})
        item->setEnabled(false);
}

// Keyboard order as the buttons stand, the output folder, the convert button
// and last the list.
void TMainForm::SetKeyboardOrder()
{
    const QList<QWidget*> order = {btnAddFiles,   btnAddFolder,   chkIncludeSubFolders, btnRemove,
                                   btnAdvanced,   btnAbout,       rbSameFolder,         rbOtherFolder,
                                   edOutputFolder, btnBrowse,     btnConvert,           lstFilesToConvert};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TMainForm::ConnectHandlers()
{
    connect(rbSameFolder, &QRadioButton::clicked, this, &TMainForm::rbOutputFolderClick);
    connect(rbOtherFolder, &QRadioButton::clicked, this, &TMainForm::rbOutputFolderClick);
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
    connect(lstFilesToConvert, &QTreeWidget::itemSelectionChanged, this, &TMainForm::lstFilesToConvertSelectItem);
    connect(lstFilesToConvert, &QTreeWidget::customContextMenuRequested, this,
            &TMainForm::lstFilesToConvertContextPopup);
    // Whatever takes items off the list, the index of names follows.
    QAbstractItemModel* const model = lstFilesToConvert->model();
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (!parent.isValid())
                    ForgetRemovedNames(first, last);
            });
    connect(model, &QAbstractItemModel::modelReset, this, &TMainForm::RebuildListedNames);
}

// ---------------------------------------------------------------------------
// Life of the window.

void TMainForm::FormCreate(const QStringList& paths)
{
    const QString title = ProgramTitle();
    lblFilesToConvert->setText(tr("Files to convert:"));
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

void TMainForm::FormShow()
{
    setAcceptDrops(true);
    if (FShownBefore)
        return;
    FShownBefore = true;
    // The frame is not known before the window manager has drawn it; it is
    // reckoned with until then, and the place is checked once it is known.
    PlaceOnScreen(LikelyFrame(fontMetrics().height()), FStartSize);
    FPlacementUnchecked = true;
}

// Puts the window of about `wanted` size (with `frame` around it) wholly on
// the free area of its screen, as far as its minimum size allows.
void TMainForm::PlaceOnScreen(const QMargins& frame, QSize wanted)
{
    const QScreen* const display = screen();
    if (!display)
        return;
    layout()->activate();  // the minimum size follows the controls' sizes now
    const QRect place = ::PlaceOnScreen(wanted, minimumSize(), frame, display->availableGeometry());
    resize(place.size());
    // A window's place is that of its frame, as far as the frame is known.
    move(place.topLeft() - (geometry().topLeft() - pos()));
}

// Once the window manager has framed the newly shown window, a frame larger
// than reckoned may have pushed it over the edge of the screen.
void TMainForm::CheckFirstPlace()
{
    if (!FPlacementUnchecked || !isVisible() || frameGeometry() == geometry())
        return;
    FPlacementUnchecked = false;
    const QScreen* const display = screen();
    if (!display || display->availableGeometry().contains(frameGeometry()) || isMaximized() || isFullScreen())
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
    lstFilesToConvert->model()->disconnect(this);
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
}

void TMainForm::SaveSettings()
{
    TWindowSettings values;
    values.SameFolder = rbSameFolder->isChecked();
    values.OutputFolder = edOutputFolder->text();
    values.Encoding = FEngine.EncodingSettings();
    values.Jobs = FJobs;
    values.SplitLongFiles = FEngine.SplitLongFiles();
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
    if (!chosen.isEmpty())
        edOutputFolder->setText(QDir::toNativeSeparators(chosen));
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

void TMainForm::AddFolder(const QString& folder, bool includeSubFolders)
{
    FFolderAdder->Add(QDir::toNativeSeparators(AbsoluteFileName(folder)), includeSubFolders);
    UpdateControlsOnListChange();
}

bool TMainForm::AddingFiles() const
{
    return FFolderAdder && FFolderAdder->Busy();
}

void TMainForm::AddFile(const QString& fileName)
{
    if (!IsSupportedFile(fileName))
        return;
    const TFolderFile file{fileName, QString()};
    AddListFiles(&file, 1);
}

void TMainForm::AddFolderFiles(const QString& folder)
{
    std::vector<TFolderFile> files;
    for (const TFolderFile& file : ListFolderFiles(folder).Files)
        if (IsSupportedFile(file.File))
            files.push_back(file);
    AddListFiles(files.data(), files.size());
}

// Lists the files that are not listed yet, all at once: the list takes many
// items in one go far faster than one by one.
void TMainForm::AddListFiles(const TFolderFile* first, std::size_t count)
{
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(count));
    for (const TFolderFile* file = first; file != first + count; ++file) {
        const QString fileName = QDir::toNativeSeparators(file->File);
        const QString folded = FileNameKey(fileName);
        if (FListedNames.contains(folded))
            continue;
        FListedNames.insert(folded);
        items += NewFileListItem(fileName, FImages, file->SubFolder).release();
    }
    if (!items.isEmpty())
        lstFilesToConvert->addTopLevelItems(items);
    UpdateControlsOnListChange();
}

void TMainForm::RemoveListItem(QTreeWidgetItem* item)
{
    // The list owns its items; deleting one takes it off the list.
    delete item;
}

void TMainForm::ForgetRemovedNames(int first, int last)
{
    for (int row = first; row <= last; ++row)
        if (const QTreeWidgetItem* const item = lstFilesToConvert->topLevelItem(row))
            FListedNames.remove(FileNameKey(GetItemFileName(*item)));
}

void TMainForm::RebuildListedNames()
{
    FListedNames.clear();
    for (int row = 0; row < lstFilesToConvert->topLevelItemCount(); ++row)
        FListedNames.insert(FileNameKey(GetItemFileName(*lstFilesToConvert->topLevelItem(row))));
}

void TMainForm::UpdateControlsOnListChange()
{
    const bool empty = lstFilesToConvert->topLevelItemCount() == 0;
    lblAddFiles->setVisible(empty);
    lblDropFilesTip->setVisible(empty);
    const bool adding = AddingFiles();
    btnConvert->setEnabled(!empty && !adding);
    // The window can be used while folders are read; the pointer tells that
    // files are still coming.
    if (adding)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

// The selected item that comes first in the list (not the first one chosen).
QTreeWidgetItem* TMainForm::FirstSelectedItem() const
{
    const QItemSelection selection = lstFilesToConvert->selectionModel()->selection();
    if (selection.isEmpty())
        return nullptr;
    const auto first = std::min_element(selection.cbegin(), selection.cend(),
                                        [](const QItemSelectionRange& a, const QItemSelectionRange& b) {
                                            return a.top() < b.top();
                                        });
    return lstFilesToConvert->topLevelItem(first->top());
}

void TMainForm::btnAddFilesClick()
{
    QFileDialog dialog(this, tr("Add Files"), FAddFilesFolder, FOpenDialogFilter);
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
    QFileDialog dialog(this, tr("Add Folder"), FAddFilesFolder);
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

// Takes every item off the list at once and puts back the unselected ones:
// removing thousands of items one by one would take minutes.
void TMainForm::RemoveSelectedItems()
{
    QTreeWidgetItem& root = *lstFilesToConvert->invisibleRootItem();
    const int firstRemoved = lstFilesToConvert->indexOfTopLevelItem(FirstSelectedItem());
    const int scrolled = lstFilesToConvert->verticalScrollBar()->value();
    const QList<QTreeWidgetItem*> selectedList = lstFilesToConvert->selectedItems();
    const QSet<QTreeWidgetItem*> selected(selectedList.cbegin(), selectedList.cend());
    lstFilesToConvert->clearSelection();
    QList<QTreeWidgetItem*> kept;
    std::vector<std::unique_ptr<QTreeWidgetItem>> removed;
    for (QTreeWidgetItem* const item : root.takeChildren()) {
        if (selected.contains(item))
            removed.emplace_back(item);
        else
            kept += item;
    }
    lstFilesToConvert->addTopLevelItems(kept);
    RebuildListedNames();
    lstFilesToConvert->doItemsLayout();
    lstFilesToConvert->verticalScrollBar()->setValue(scrolled);
    if (QTreeWidgetItem* const next = lstFilesToConvert->topLevelItem(qMin(firstRemoved, int(kept.size()) - 1)))
        lstFilesToConvert->setCurrentItem(next, flcName, QItemSelectionModel::NoUpdate);
}

void TMainForm::lstFilesToConvertClick()
{
    if (lstFilesToConvert->topLevelItemCount() == 0)
        btnAddFilesClick();
}

void TMainForm::lstFilesToConvertDblClick()
{
    if (lstFilesToConvert->topLevelItemCount() > 0)
        mniPlay->trigger();
}

void TMainForm::lstFilesToConvertKeyDown(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        mniPlay->trigger();
    else if (event.key() == Qt::Key_Delete)
        btnRemoveClick();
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
    if (const QTreeWidgetItem* const item = FirstSelectedItem())
        QDesktopServices::openUrl(LocalFileUrl(GetItemFileName(*item)));
}

void TMainForm::mniOpenFolderClick()
{
    if (const QTreeWidgetItem* const item = FirstSelectedItem())
        ExploreFolder(item->text(flcLocation));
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
    if (watched == lstFilesToConvert && type == QEvent::KeyPress)
        lstFilesToConvertKeyDown(static_cast<const QKeyEvent&>(*event));
    else if (watched == lstFilesToConvert->viewport()
             && (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick))
        lstFilesToConvertMouse(static_cast<const QMouseEvent&>(*event));
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Files dropped from a file manager: local files and folders, each added as
// if named on the command line.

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
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            AddPath(LocalFileName(url));
}

// ---------------------------------------------------------------------------
// Buttons that open other windows.

void TMainForm::btnAdvancedClick()
{
    TEncodingSettings settings = FEngine.EncodingSettings();
    std::int32_t jobs = FJobs;
    bool split = FEngine.SplitLongFiles();
    if (ShowEncodingSettings(settings.Mode, settings.Bitrate, settings.Quality, settings.BestAlgorithms, jobs, split,
                             this)) {
        FEngine.SetEncodingSettings(settings);
        FEngine.SetSplitLongFiles(split);
        FJobs = jobs;
    }
}

void TMainForm::btnAboutClick()
{
    ShowAboutBox(*this);
}

void TMainForm::btnConvertClick()
{
    ConvertListedFiles(*this);
    if (FCloseRequested)
        close();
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
