#include "ui/MainForm.h"

#include "batch/FileListModel.h"
#include "ui/AboutBox.h"
#include "ui/BannerWidget.h"
#include "ui/ElidedLabel.h"
#include "ui/WidgetHelpers.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

// ---------------------------------------------------------------------------
// Building the window. Places and sizes follow a design for an 8-point font;
// Scaled() keeps them in proportion with the font the desktop gives us.

// The banner over the main panel; the window starts at the size of the
// design, with the list at its design size, and can be made as small as its
// controls allow: the list gives up its room first, and takes whatever room
// is added.
void TMainForm::BuildWindow()
{
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    FBanner = CreateBannerPanel();
    column->addWidget(FBanner);
    column->addWidget(CreateMainPanel(), 1);
    setCentralWidget(central);
    FStartSize = sizeHint();
    lstFilesToConvert->setMinimumSize(Scaled(160), Scaled(64));
    SetUpPopupMenu();
    SetKeyboardOrder();
}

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
    imgBanner->setAccessibleName(ProgramTitle());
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
    // The line under the list never widens the window: it is cut instead.
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblSummary->setAccessibleName(tr("What Convert will do"));

    grid->addWidget(lblFilesToConvert, 0, 0, 1, 2);
    grid->addWidget(lstFilesToConvert, 1, 0);
    grid->addLayout(CreateButtonColumn(), 1, 1);
    grid->addWidget(lblSummary, 2, 0, 1, 2);
    grid->addWidget(gbOutputFolder, 3, 0, 1, 2);
    grid->addWidget(btnConvert, 4, 0, 1, 2, Qt::AlignRight);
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
    btnBrowse->setToolTip(tr("Choose the output folder"));
    // Its caption "..." says nothing to a screen reader.
    btnBrowse->setAccessibleName(tr("Choose the output folder"));
    edOutputFolder->setAccessibleName(tr("Output folder"));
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
    lblFilesToConvert->setBuddy(lstFilesToConvert);  // its mnemonic goes to the list
    FFileList->setObjectName(QStringLiteral("FileListModel"));
    FFileList->SetImages({QVariant(FImages.Icon(liAudio)), QVariant(FImages.Icon(liVideo)),
                          QVariant(FImages.Icon(liFailed))});
    lstFilesToConvert->setModel(FFileList);
    lstFilesToConvert->setAccessibleName(tr("Files to convert"));
    // The columns share the width, also when the window grows or is maximised.
    lstFilesToConvert->header()->setSectionResizeMode(QHeaderView::Stretch);
    lstFilesToConvert->header()->setStretchLastSection(true);
    lstFilesToConvert->header()->setSectionsMovable(false);
    lstFilesToConvert->setColumnWidth(flcName, Scaled(170));
    lstFilesToConvert->setColumnWidth(flcLocation, Scaled(140));
    lstFilesToConvert->setRootIsDecorated(false);
    lstFilesToConvert->setItemsExpandable(false);
    lstFilesToConvert->setAllColumnsShowFocus(true);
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
