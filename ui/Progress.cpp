#include "ui/Progress.h"

#include "batch/ProgressMath.h"
#include "batch/TimeLeft.h"
#include "ui/ElidedLabel.h"
#include "ui/TaskbarProgress.h"
#include "ui/WindowPlacement.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

// The states that the window never keeps.
constexpr Qt::WindowStates kOtherStates = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

QString PercentText(int percent)
{
    return QString::number(percent) + u'%';
}

// The first row keeps the plain names; the others are numbered from 2.
QString SlotObjectName(const char* name, std::size_t slot)
{
    const QString plain = QLatin1String(name);
    return slot == 0 ? plain : plain + QString::number(slot + 1);
}

// Room for every percentage from 0% to 100%, so that no figure widens the
// window: some digits reach beyond their advance.
int PercentLabelWidth(const QFontMetrics& metrics)
{
    int width = metrics.horizontalAdvance(PercentText(100));
    for (int percent = 0; percent <= 100; ++percent)
        width = std::max(width, metrics.boundingRect(QRect(), Qt::AlignRight | Qt::AlignVCenter,
                                                     PercentText(percent)).width());
    return width;
}

// What a screen reader says of a file's bar: "a.flac, 48 %".
QString BarName(const QString& name, const QString& percentage)
{
    if (percentage.isEmpty())
        return name;
    //: What a screen reader says of the bar of a file in hand: its name and how far it has got.
    return TProgressForm::tr("%1, %2").arg(name, percentage);
}

// The time left is told anew each second.
constexpr int KTimeLeftTick = 1000;

}  // namespace

QString CurrentFileCaption(const QString& fileName, int number, int total)
{
    return QString::asprintf(qUtf8Printable(TProgressForm::tr("%s (%d of %d):")), qUtf8Printable(fileName), number,
                             total);
}

TProgressForm::TProgressForm(TBatchList& list, TBatchConverter convertFile, bool sameFolder, QString outputFolder,
                             QWidget* parent, int jobs)
    : QDialog(parent),
      FRun(std::make_unique<TBatchRun>(list, std::move(convertFile), sameFolder, std::move(outputFolder), jobs)),
      lblOverall(new QLabel(tr("Overall progress:"), this)),
      lblOverallPercentage(new QLabel(PercentText(0), this)),
      pbOverall(new QProgressBar(this)),
      lblTimeLeft(new QLabel(this)),
      btnCancel(new QPushButton(tr("&Cancel"), this)),
      RowsArea(new QScrollArea(this)),
      FTimeLeftTimer(new QTimer(this))
{
    setWindowTitle(tr("Converting"));
    // A title bar and nothing else: no system menu, no close, minimise or
    // maximise button. The window manager is told so (Motif hints on X11);
    // the fixed size keeps maximising from doing anything, and
    // KeepNormalState undoes a minimise that it does all the same. A close
    // box that it draws all the same cancels (closeEvent).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    lblOverall->setObjectName(QStringLiteral("lblOverall"));
    lblOverallPercentage->setObjectName(QStringLiteral("lblOverallPercentage"));
    pbOverall->setObjectName(QStringLiteral("pbOverall"));
    lblTimeLeft->setObjectName(QStringLiteral("lblTimeLeft"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    RowsArea->setObjectName(QStringLiteral("RowsArea"));

    CreateRows(FRun->Lanes());
    pbOverall->setRange(0, 100);
    pbOverall->setValue(0);
    pbOverall->setTextVisible(false);  // the labels above show the figures
    pbOverall->setAccessibleName(tr("Overall progress"));
    btnCancel->setAccessibleDescription(tr("Stops the conversion"));
    ArrangeControls();
    FTimeLeftTimer->setObjectName(QStringLiteral("TimeLeftTimer"));
    FTimeLeftTimer->setInterval(KTimeLeftTick);
    connect(FTimeLeftTimer, &QTimer::timeout, this, &TProgressForm::ShowTimeLeft);

    connect(btnCancel, &QPushButton::clicked, this, &TProgressForm::btnCancelClick);
    connect(FRun.get(), &TBatchRun::FileStarted, this, &TProgressForm::ShowFileStarted);
    connect(FRun.get(), &TBatchRun::FileProgress, this, &TProgressForm::ShowFileProgress);
    connect(FRun.get(), &TBatchRun::LaneIdle, this, &TProgressForm::ShowRowIdle);
    connect(FRun.get(), &TBatchRun::OverallProgress, this, &TProgressForm::ShowOverallProgress);
    connect(FRun.get(), &TBatchRun::Finished, this, &TProgressForm::BatchFinished);
}

TProgressForm::~TProgressForm()
{
    // The window closes only after the batch, so conversions run here only
    // when the window is torn down from outside (the program quits): the
    // run stops them and lets them end.
    FRun.reset();
    EndTaskbarProgress();
}

int TProgressForm::Scaled(int pixels) const
{
    const double factor = qMax(1.0, fontMetrics().height() / 13.0);
    return qRound(pixels * factor);
}

void TProgressForm::CreateRows(int count)
{
    FRows.resize(static_cast<std::size_t>(count));
    FLanes.resize(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < FRows.size(); ++i) {
        TRow& slot = FRows[i];
        slot.Holder = new QWidget(this);
        slot.Holder->setObjectName(SlotObjectName("pnlCurFile", i));
        slot.Caption = new TElidedLabel(this);
        slot.Percentage = new QLabel(PercentText(0), this);
        slot.Bar = new QProgressBar(this);
        slot.Caption->setObjectName(SlotObjectName("lblCurFile", i));
        slot.Percentage->setObjectName(SlotObjectName("lblCurFilePercentage", i));
        slot.Bar->setObjectName(SlotObjectName("pbCurFile", i));
        slot.Bar->setRange(0, 100);
        slot.Bar->setValue(0);
        slot.Bar->setTextVisible(false);
    }
}

void TProgressForm::ArrangeControls()
{
    const int percentWidth = PercentLabelWidth(fontMetrics());
    const auto alignPercentage = [percentWidth](QLabel* label) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(percentWidth);
    };
    btnCancel->setMinimumWidth(Scaled(81));
    // The time left never widens the window.
    lblTimeLeft->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* const buttons = new QHBoxLayout;
    buttons->addWidget(lblTimeLeft, 1);
    buttons->addWidget(btnCancel);

    const auto spaceOut = [this](QGridLayout* grid) {
        grid->setHorizontalSpacing(Scaled(8));
        grid->setVerticalSpacing(Scaled(6));
    };
    // The rows of the files in hand lie in an area of their own, which
    // scrolls when there are more of them than the screen has room for. Each
    // row is a widget of its own, so that a row not in use takes no room.
    auto* const rows = new QWidget(RowsArea);
    auto* const rowColumn = new QVBoxLayout(rows);
    rowColumn->setContentsMargins(0, 0, 0, 0);
    rowColumn->setSpacing(Scaled(12));
    for (const TRow& slot : FRows) {
        slot.Holder->setParent(rows);
        auto* const rowGrid = new QGridLayout(slot.Holder);
        rowGrid->setContentsMargins(0, 0, 0, 0);
        spaceOut(rowGrid);
        slot.Caption->setParent(slot.Holder);
        slot.Percentage->setParent(slot.Holder);
        slot.Bar->setParent(slot.Holder);
        slot.Caption->setMinimumWidth(Scaled(337));
        alignPercentage(slot.Percentage);
        rowGrid->addWidget(slot.Caption, 0, 0);
        rowGrid->addWidget(slot.Percentage, 0, 1);
        rowGrid->addWidget(slot.Bar, 1, 0, 1, 2);
        rowColumn->addWidget(slot.Holder);
    }
    rowColumn->addStretch(1);
    RowsArea->setFrameShape(QFrame::NoFrame);
    RowsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RowsArea->setWidgetResizable(true);
    RowsArea->setWidget(rows);

    auto* const grid = new QGridLayout(this);
    grid->setContentsMargins(Scaled(8), Scaled(8), Scaled(8), Scaled(8));
    spaceOut(grid);
    grid->addWidget(RowsArea, 0, 0, 1, 2);
    const int row = 1;
    alignPercentage(lblOverallPercentage);
    grid->addWidget(lblOverall, row, 0);
    grid->addWidget(lblOverallPercentage, row, 1);
    grid->addWidget(pbOverall, row + 1, 0, 1, 2);
    grid->setRowMinimumHeight(row + 2, Scaled(3));
    grid->addLayout(buttons, row + 3, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    FitRowsOnScreen();
}

// The rows take the room they need, as far as the screen has it with the
// rest of the window and its frame; beyond that they scroll, a row at least
// in sight.
void TProgressForm::FitRowsOnScreen()
{
    RowsArea->widget()->layout()->activate();
    const QSize needed = RowsArea->widget()->sizeHint();
    RowsArea->setFixedHeight(needed.height());
    RowsArea->setMinimumWidth(needed.width());
    const QScreen* const display = screen();
    if (!display)
        return;
    layout()->activate();
    const QMargins frame = LikelyFrame(fontMetrics().height());
    const int room = display->availableGeometry().height() - frame.top() - frame.bottom()
                   - (sizeHint().height() - needed.height());
    if (needed.height() <= room)
        return;
    const int oneRow = FRows.front().Holder->sizeHint().height();
    RowsArea->setFixedHeight(std::max(oneRow, room));
    RowsArea->setMinimumWidth(needed.width() + RowsArea->verticalScrollBar()->sizeHint().width());
}

void TProgressForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TProgressForm::closeEvent(QCloseEvent* event)
{
    // Only the batch's end closes the window (through done()); asking to
    // close it asks the batch to end.
    event->ignore();
    RequestCancel();
}

void TProgressForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        KeepNormalState();
}

// Some window managers keep their minimise and maximise buttons whatever the
// window asks for (openbox does for every dialog, and minimises the main
// window with it). Whatever they did is undone once the event is through.
void TProgressForm::KeepNormalState()
{
    if (windowState() & kOtherStates)
        QMetaObject::invokeMethod(
            this, [this] { setWindowState(windowState() & ~kOtherStates); }, Qt::QueuedConnection);
}

void TProgressForm::reject()
{
    btnCancel->animateClick();
}

void TProgressForm::btnCancelClick()
{
    RequestCancel();
}

void TProgressForm::RequestCancel()
{
    FRun->Cancel();
}

void TProgressForm::FormActivate()
{
    if (FRun->Started())
        return;
    FTaskbarList = CreateTaskbarProgress(parentWidget() ? parentWidget() : this);
    FClock.start();
    FTimeLeftTimer->start();
    FRun->Start();
}

// The rows show the lanes that have a file in hand, from the top down with
// no gap, in the order of their files in the batch: a lane's next file goes
// to the bottom, and when a lane has nothing more to do the rows below it
// move up and the window loses the row's height. While the files in hand
// stay as many, the window keeps its size.

int TProgressForm::RowOfLane(int lane) const
{
    const auto found = std::find(FRowLanes.cbegin(), FRowLanes.cend(), lane);
    return found == FRowLanes.cend() ? -1 : static_cast<int>(found - FRowLanes.cbegin());
}

// Shows in the row the lane that it holds now, or empties it.
void TProgressForm::ShowLaneInRow(std::size_t slot) const
{
    const TRow& row = FRows.at(slot);
    const std::initializer_list<QWidget*> widgets = {row.Caption, row.Percentage, row.Bar, row.Holder};
    if (slot >= FRowLanes.size()) {
        row.Caption->SetFullText(QString());
        row.Bar->setAccessibleName(QString());
        for (QWidget* const widget : widgets)
            widget->hide();
        return;
    }
    const TLaneView& view = FLanes.at(static_cast<std::size_t>(FRowLanes[slot]));
    // A long name gives way to the counter; the tool tip names the file in full.
    row.Caption->SetFullText(view.Caption, view.Name, view.Source);
    row.Bar->setRange(view.Minimum, view.Maximum);
    row.Bar->setValue(view.Value);
    row.Bar->setAccessibleName(BarName(view.Name, view.Percentage));
    row.Caption->setAccessibleName(view.Caption);
    row.Percentage->setText(view.Percentage);
    for (QWidget* const widget : widgets)
        widget->show();
}

void TProgressForm::ShowFileStarted(int lane, const TWorkItem& item)
{
    TLaneView& view = FLanes.at(static_cast<std::size_t>(lane));
    view = {CurrentFileCaption(item.Caption, item.Number, FRun->Total()), item.Caption, item.Source, 0, 100, 0,
            PercentText(0)};
    // Its file comes after every file in hand: its row goes to the bottom.
    const int before = RowOfLane(lane);
    const std::size_t rowsBefore = FShownRows;
    if (before >= 0)
        FRowLanes.erase(FRowLanes.begin() + before);
    FRowLanes.push_back(lane);
    for (std::size_t row = before < 0 ? FRowLanes.size() - 1 : std::size_t(before); row < FRowLanes.size(); ++row)
        ShowLaneInRow(row);
    // The rows that no file ever took (placeholders before the first
    // start, lanes left without a file by skipped sources) show no empty bar.
    if (!FStartedOnce) {
        FStartedOnce = true;
        for (std::size_t row = FRowLanes.size(); row < FRows.size(); ++row)
            ShowLaneInRow(row);
    }
    FShownRows = FRowLanes.size();
    if (FShownRows != rowsBefore)
        ScheduleFit();
}

// Once the rows shown or hidden have been laid out: lanes that start or end
// together change the height once.
void TProgressForm::ScheduleFit()
{
    if (FFitPending)
        return;
    FFitPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            FFitPending = false;
            FitRowsOnScreen();
        },
        Qt::QueuedConnection);
}

void TProgressForm::ShowFileProgress(int lane, std::int64_t Position, std::int64_t Size)
{
    TLaneView& view = FLanes.at(static_cast<std::size_t>(lane));
    if (Size != 0) {
        // A position beyond the size shows a full bar.
        view.Minimum = 0;
        view.Maximum = 100;
        view.Value = std::clamp(FilePercent(Position, Size), 0, 100);
        view.Percentage = PercentText(view.Value);
    } else {
        view.Minimum = view.Maximum = view.Value = 0;  // size not known yet: a busy bar
        view.Percentage.clear();
    }
    const int slot = RowOfLane(lane);
    if (slot < 0)
        return;
    const TRow& row = FRows.at(static_cast<std::size_t>(slot));
    row.Bar->setRange(view.Minimum, view.Maximum);
    row.Bar->setValue(view.Value);
    if (row.Percentage->text() != view.Percentage) {
        row.Percentage->setText(view.Percentage);
        row.Bar->setAccessibleName(BarName(view.Name, view.Percentage));
    }
}

// A lane whose conversions have all ended while others go on gives up its
// row; the rows below move up, and the last row shown is emptied.
void TProgressForm::ShowRowIdle(int lane)
{
    const int slot = RowOfLane(lane);
    if (slot < 0)
        return;
    FRowLanes.erase(FRowLanes.begin() + slot);
    for (std::size_t row = static_cast<std::size_t>(slot); row <= FRowLanes.size() && row < FRows.size(); ++row)
        ShowLaneInRow(row);
    FShownRows = FRowLanes.size();
    ScheduleFit();
}

void TProgressForm::ShowOverallProgress(int percent, double secondsLeft)
{
    pbOverall->setValue(percent);
    lblOverallPercentage->setText(PercentText(percent));
    if (FTaskbarList)
        FTaskbarList->SetProgress(percent);
    pbOverall->setAccessibleName(tr("Overall progress, %1").arg(PercentText(percent)));
    FCountdown.Estimate(secondsLeft, ClockSeconds());
    ShowTimeLeft();
}

double TProgressForm::ClockSeconds() const
{
    return FClock.isValid() ? double(FClock.elapsed()) / 1000.0 : 0.0;
}

// Each second, and with each estimate: the clock of the time left run down.
void TProgressForm::ShowTimeLeft()
{
    const QString text = TimeLeftText(FCountdown.SecondsAt(ClockSeconds()));
    if (lblTimeLeft->text() != text)
        lblTimeLeft->setText(text);
}

void TProgressForm::BatchFinished()
{
    FTimeLeftTimer->stop();
    EndTaskbarProgress();
    if (FRun->Done())
        emit BatchEnded();
    done(FRun->Done() ? QDialog::Accepted : QDialog::Rejected);
}

void TProgressForm::EndTaskbarProgress()
{
    if (FTaskbarList) {
        FTaskbarList->Clear();
        FTaskbarList.reset();
    }
}
