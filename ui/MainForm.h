#pragma once
// The main window: the list of files to convert with the buttons that add
// files and folders, the output-folder choice, the buttons for the settings
// and the about box, and the convert button. It starts at the size of its
// design for the font in use, wholly on the screen, and can be resized down
// to what its controls need; the list takes the room. It owns the conversion
// engine with its settings and keeps the audio library started while it lives.
// Settings are read when it is created and written when it is destroyed,
// and also whenever the settings dialog closes with OK and the output-folder
// choice or "Include sub-folders" changes.
// Asked to end (CloseForTermination), it cancels a running batch and closes
// once the batch has ended.

#include "batch/DestinationNames.h"
#include "engine/ConversionEngine.h"
#include "engine/EngineSession.h"
#include "ui/ArtWork.h"

#include <QMainWindow>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class QAbstractButton;
class QAction;
class QCheckBox;
class QFileDialog;
class QGroupBox;
class QKeyEvent;
class QKeySequence;
class QLabel;
class QLineEdit;
class QMargins;
class QMenu;
class QMimeData;
class QMouseEvent;
class QMoveEvent;
class QPushButton;
class QRadioButton;
class QResizeEvent;
class QTimer;
class QToolButton;
class QTreeView;
class TElidedLabel;
class TFileListModel;
class TFolderAdder;
class TProgressForm;
struct TFolderFile;

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // Creates the window and adds each of `paths` (files or folders) to the
    // list, in order.
    explicit TMainForm(const QStringList& paths = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The conversion engine, with the encoding settings of this window.
    const TConversionEngine& Engine() const { return FEngine; }

    // Adds a file, or the supported files that lie directly in a folder
    // (none when it is the output folder or lies in it). Relative names are
    // taken from the working folder.
    void AddPath(const QString& path);

    // Adds the supported files of the folder, and with includeSubFolders
    // those of its whole tree (hidden files and folders passed over, links
    // to folders not followed); each file keeps its sub-folder, so that a
    // batch into one output folder keeps the structure. The folder is read
    // on another thread and the list fills in steps: AddingFiles() is true
    // until it has them all, and Convert waits until then. Nothing is taken
    // from the output folder (unless "Same" is chosen) or below it.
    void AddFolder(const QString& folder, bool includeSubFolders);
    bool AddingFiles() const;

    // The number of files converted at once as the settings keep it: 1 to
    // 32, or 0 (or anything else) for one per processor core (JobsFor).
    std::int32_t Jobs() const { return FJobs; }

    // How a batch names its MP3 files, as the settings dialog left it.
    const TNamingRules& Naming() const { return FNaming; }

    // The files to convert, which is also the list a batch works through,
    // and the view that shows them.
    TFileListModel& Files() const { return *FFileList; }
    QTreeView& FileList() const { return *lstFilesToConvert; }
    const TImageList& Images() const { return FImages; }

    // Shows the hints over an empty list and enables the convert button when
    // there is something to convert. Call after changing the list.
    void UpdateControlsOnListChange();

    // Brings the line under the list up to date with the list, the encoding
    // settings and the output-folder choice.
    void UpdateSummary();

    // The output-folder choice: next to each source, or into OutputFolder(),
    // the text of the box as typed. SetOutputFolder puts a folder in the box.
    bool SameFolder() const;
    QString OutputFolder() const;
    void SetOutputFolder(const QString& folder);

public slots:
    // The program is asked to end (SIGTERM and its kind): as if the user
    // pressed Cancel and then closed the window. A running batch is cancelled
    // and the window closes once it has ended; otherwise open dialogs are
    // dismissed and the window closes at once. Settings are saved as usual.
    void CloseForTermination();

    // Files and folders that another start of the program handed over: they
    // are listed as if named at start (after the batch, while one runs), and
    // the window comes to the front.
    void TakeHandedOverPaths(const QStringList& paths);

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate(const QStringList& paths);
    void FormShow();
    void FormDestroy();
    void PlaceOnScreen(const QMargins& frame, QSize wanted);
    void CheckFirstPlace();
    bool RestoreStoredGeometry();

    // Building the window (MainFormLayout.cpp).
    void BuildWindow();
    int Scaled(int pixels) const;
    QWidget* CreateBannerPanel();
    void FitBannerToScreen(const QMargins& frame, const QRect& available);
    QWidget* CreateMainPanel();
    QLayout* CreateButtonColumn();
    void ArrangeOutputFolderGroup();
    void ArrangeHints();
    void SetUpFileList();
    void SetUpPopupMenu();
    void SetKeyboardOrder();
    void ConnectHandlers();
    void SetUpShortcuts();
    void AddShortcut(QAbstractButton* button, const QList<QKeySequence>& keys);
    static void SetShortcutToolTip(QAbstractButton* button, const QKeySequence& key);

    QString ExampleName();
    void LoadSettings();
    void SaveSettings();

    void AddFile(const QString& fileName);
    void AddDroppedPaths(const QStringList& paths);
    void AddFolderFiles(const QString& folder);
    QString LeftOutFolder() const;
    void AddListFiles(const TFolderFile* first, std::size_t count);
    void RemoveSelectedItems();
    int FirstSelectedRow() const;
    TProgressForm* RunningBatch() const;
    void DismissOpenDialogs();
    static bool CanDrop(const QMimeData& data);

    // Event handlers.
    void rbOutputFolderClick();
    void btnBrowseClick();
    void btnAddFilesClick();
    void btnAddFolderClick();
    void btnRemoveClick();
    void btnAdvancedClick();
    void btnAboutClick();
    void btnConvertClick();
    void lstFilesToConvertClick();
    void lstFilesToConvertDblClick();
    bool lstFilesToConvertKeyDown(const QKeyEvent& event);
    static bool IsContextMenuKey(const QKeyEvent& event);
    void ShowPopupMenuAtCurrentRow();
    void lstFilesToConvertMouse(const QMouseEvent& event);
    void lstFilesToConvertSelectItem();
    void lstFilesToConvertContextPopup(const QPoint& position);
    void mniPlayClick();
    void mniOpenFolderClick();

    std::optional<TEngineSession> FEngineSession;
    TConversionEngine FEngine;
    std::int32_t FJobs = 0;
    TNamingRules FNaming;
    // The tags of the list's first file, read once for the name it gets.
    QString FExampleSource;
    TNameFields FExampleFields;
    QTimer* FExampleTimer = nullptr;  // reads the first file's tags; a child, made when first needed
    std::unique_ptr<TFolderAdder> FFolderAdder;
    const TImageList FImages;
    bool FShownBefore = false;
    QByteArray FStoredGeometry;  // the place the window had when last closed
    bool FGeometryRestored = false;
    QSize FStartSize;                  // the size of the design, for the font in use
    QWidget* FBanner = nullptr;        // the banner's panel; hidden where the screen is too short for it
    bool FPlacementUnchecked = false;  // shown first, the window manager's frame not seen yet
    bool FCloseRequested = false;  // close as soon as no batch runs
    QStringList FHandedOverPaths;  // handed over while a batch ran

    TFileListModel* const FFileList;
    QLabel* const lblFilesToConvert;
    QTreeView* const lstFilesToConvert;
    QLabel* const lblAddFiles;
    QLabel* const lblDropFilesTip;
    QPushButton* const btnAddFiles;
    QPushButton* const btnAddFolder;
    QCheckBox* const chkIncludeSubFolders;
    QPushButton* const btnRemove;
    QPushButton* const btnAdvanced;
    QPushButton* const btnAbout;
    QGroupBox* const gbOutputFolder;
    QRadioButton* const rbSameFolder;
    QRadioButton* const rbOtherFolder;
    QLineEdit* const edOutputFolder;
    QToolButton* const btnBrowse;
    QPushButton* const btnConvert;
    TElidedLabel* const lblSummary;  // what Convert will do
    QMenu* const PopupMenu;
    QAction* const mniPlay;
    QAction* const mniOpenFolder;
    QAction* const mniSeparator;
    QAction* const mniRemove;
    QString FOpenDialogFilter;
    QString FAddFilesFolder;  // where "Add Files" and "Add Folder" open: the folder last chosen from
};
