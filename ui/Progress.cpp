#include "ui/Progress.h"

#include "batch/DestinationNames.h"
#include "batch/FileConversion.h"
#include "batch/ParallelRun.h"
#include "batch/ProgressMath.h"
#include "batch/TimeLeft.h"
#include "common/FileSystem.h"
#include "common/PathNames.h"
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

#include <algorithm>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>

namespace {

constexpr int kTimerInterval = 100;     // ms between looks whether the batch has ended
constexpr int kProgressInterval = 50;   // ms between looks at the conversions' reports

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

// A hidden control keeps its place, so that the window does not shrink when
// fewer conversions remain.
void KeepPlaceWhenHidden(QWidget& widget)
{
    QSizePolicy policy = widget.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget.setSizePolicy(policy);
}

}  // namespace

// The last progress report of a conversion: written on its thread at every
// report, taken by the window when it next looks. Only the newest counts.
class TLatestReport {
public:
    void Store(std::int64_t position, std::int64_t size)
    {
        const std::lock_guard<std::mutex> lock(FLock);
        FPosition = position;
        FSize = size;
        FFresh = true;
    }

    // The report stored since the last call, if there was one.
    std::optional<std::pair<std::int64_t, std::int64_t>> Take()
    {
        const std::lock_guard<std::mutex> lock(FLock);
        if (!FFresh)
            return std::nullopt;
        FFresh = false;
        return std::pair{FPosition, FSize};
    }

private:
    std::mutex FLock;
    std::int64_t FPosition = 0;
    std::int64_t FSize = 0;
    bool FFresh = false;
};

QString FailureReasonText(const TConversionReport& report)
{
    return report.FailureReason.isEmpty() ? TProgressForm::tr("The file could not be converted.")
                                          : report.FailureReason;
}

QString CurrentFileCaption(const QString& fileName, int number, int total)
{
    return QString::asprintf(qUtf8Printable(TProgressForm::tr("%s (%d of %d):")), qUtf8Printable(fileName), number,
                             total);
}

TProgressForm::TProgressForm(TBatchList& list, TConvertFileFunc convertFile, bool sameFolder, QString outputFolder,
                             QWidget* parent, int jobs)
    : QDialog(parent),
      FList(list),
      FConvertFile(std::move(convertFile)),
      FSameFolder(sameFolder),
      FOutputFolder(std::move(outputFolder)),
      FJobs(std::clamp(jobs, 1, KMaxJobs)),
      lblOverall(new QLabel(tr("Overall progress:"), this)),
      lblOverallPercentage(new QLabel(PercentText(0), this)),
      pbOverall(new QProgressBar(this)),
      lblTimeLeft(new QLabel(this)),
      btnCancel(new QPushButton(tr("Cancel"), this)),
      RowsArea(new QScrollArea(this)),
      Timer(new QTimer(this)),
      ProgressTimer(new QTimer(this))
{
    setWindowTitle(tr("Converting"));
    // A title bar and nothing else: no system menu, no close, minimise or
    // maximise button. The window manager is told so (Motif hints on X11);
    // the fixed size keeps maximising from doing anything, and
    // KeepNormalState undoes a minimise that it does all the same.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    lblOverall->setObjectName(QStringLiteral("lblOverall"));
    lblOverallPercentage->setObjectName(QStringLiteral("lblOverallPercentage"));
    pbOverall->setObjectName(QStringLiteral("pbOverall"));
    lblTimeLeft->setObjectName(QStringLiteral("lblTimeLeft"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    Timer->setObjectName(QStringLiteral("Timer"));
    ProgressTimer->setObjectName(QStringLiteral("ProgressTimer"));
    RowsArea->setObjectName(QStringLiteral("RowsArea"));

    CreateSlots(std::clamp(list.Count(), 1, FJobs));
    pbOverall->setRange(0, 100);
    pbOverall->setValue(0);
    pbOverall->setTextVisible(false);  // the labels above show the figures
    ArrangeControls();

    connect(btnCancel, &QPushButton::clicked, this, &TProgressForm::btnCancelClick);
    connect(Timer, &QTimer::timeout, this, &TProgressForm::TimerTimer);
    connect(ProgressTimer, &QTimer::timeout, this, &TProgressForm::TakeReports);
    Timer->start(kTimerInterval);
    ProgressTimer->start(kProgressInterval);
}

TProgressForm::~TProgressForm()
{
    // The window closes only after the batch, so conversions run here only
    // when the window is torn down from outside (the program quits). Stop
    // them and let them end before their thread objects go.
    FStop = true;
    for (const TSlot& slot : FSlots)
        if (slot.Conversion)
            slot.Conversion->wait();
    EndTaskbarProgress();
}

int TProgressForm::Scaled(int pixels) const
{
    const double factor = qMax(1.0, fontMetrics().height() / 13.0);
    return qRound(pixels * factor);
}

void TProgressForm::CreateSlots(int count)
{
    FSlots.resize(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < FSlots.size(); ++i) {
        TSlot& slot = FSlots[i];
        slot.Caption = new TElidedLabel(this);
        slot.Percentage = new QLabel(PercentText(0), this);
        slot.Bar = new QProgressBar(this);
        slot.Caption->setObjectName(SlotObjectName("lblCurFile", i));
        slot.Percentage->setObjectName(SlotObjectName("lblCurFilePercentage", i));
        slot.Bar->setObjectName(SlotObjectName("pbCurFile", i));
        slot.Bar->setRange(0, 100);
        slot.Bar->setValue(0);
        slot.Bar->setTextVisible(false);
        for (QWidget* const widget : {static_cast<QWidget*>(slot.Caption), static_cast<QWidget*>(slot.Percentage),
                                      static_cast<QWidget*>(slot.Bar)})
            KeepPlaceWhenHidden(*widget);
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
    // scrolls when there are more of them than the screen has room for.
    auto* const rows = new QWidget(RowsArea);
    auto* const rowGrid = new QGridLayout(rows);
    rowGrid->setContentsMargins(0, 0, 0, 0);
    spaceOut(rowGrid);
    int row = 0;
    for (const TSlot& slot : FSlots) {
        slot.Caption->setParent(rows);
        slot.Percentage->setParent(rows);
        slot.Bar->setParent(rows);
        slot.Caption->setMinimumWidth(Scaled(337));
        alignPercentage(slot.Percentage);
        rowGrid->addWidget(slot.Caption, row, 0);
        rowGrid->addWidget(slot.Percentage, row, 1);
        rowGrid->addWidget(slot.Bar, row + 1, 0, 1, 2);
        rowGrid->setRowMinimumHeight(row + 2, Scaled(6));
        row += 3;
    }
    RowsArea->setFrameShape(QFrame::NoFrame);
    RowsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RowsArea->setWidgetResizable(true);
    RowsArea->setWidget(rows);

    auto* const grid = new QGridLayout(this);
    grid->setContentsMargins(Scaled(8), Scaled(8), Scaled(8), Scaled(8));
    spaceOut(grid);
    grid->addWidget(RowsArea, 0, 0, 1, 2);
    row = 1;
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
    const int oneRow = needed.height() / static_cast<int>(FSlots.size());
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
    // Only the batch's end closes the window (through done()).
    event->ignore();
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
    FCancel = true;
    FStop = true;
}

void TProgressForm::TimerTimer()
{
    if ((FDone || FFailed) && RunningCount() == 0) {
        Timer->stop();
        ProgressTimer->stop();
        done(FDone ? QDialog::Accepted : QDialog::Rejected);
    }
}

// Runs one step of the batch on this thread. An error that escapes it ends
// the batch, and the window closes with the error for its caller to show.
template <typename Step>
void TProgressForm::RunStep(Step&& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        StopWithError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        StopWithError(QString());
    }
}

void TProgressForm::FormActivate()
{
    if (FStarted)
        return;
    FStarted = true;
    RunStep([this] {
        FDoneBytes = 0;
        FTotalFileSize = 0;
        for (int index = 0; index < FList.Count(); ++index)
            FTotalFileSize += GetFileSizeByName(FList.FileName(index));
        FNextIndex = 0;
        FNextNumber = 1;
        FTotal = FList.Count();
        FTaskbarList = CreateTaskbarProgress(parentWidget() ? parentWidget() : this);
        FElapsed.start();
        StartConversions();
        FinishBatchWhenIdle();
    });
}

bool TProgressForm::CanStartAnother() const
{
    return !FStop.load() && !FFailed && FNextIndex < FList.Count();
}

// Every row without a conversion takes the next file, as long as there is one.
void TProgressForm::StartConversions()
{
    for (TSlot& slot : FSlots) {
        if (!CanStartAnother())
            return;
        if (!slot.Conversion)
            StartNextFile(slot);
    }
}

void TProgressForm::StartNextFile(TSlot& slot)
{
    const int index = FNextIndex++;
    const QString source = FList.FileName(index);
    const QString subFolder = FList.SubFolder(index);
    if (!FSameFolder && !subFolder.isEmpty())
        MakeFolderPath(IncludeTrailingPathDelimiter(FOutputFolder) + subFolder);  // or the engine says why not
    slot.Index = index;
    slot.Number = FNextNumber++;
    slot.Destination = DestinationFileName(source, FSameFolder, FOutputFolder, subFolder);
    slot.FileSize = GetFileSizeByName(source);
    slot.Position = 0;
    slot.Size = 0;
    // A long name gives way to the counter; the tool tip names the file in full.
    const QString caption = FList.Caption(index);
    slot.Caption->SetFullText(CurrentFileCaption(caption, slot.Number, FTotal), caption, source);
    slot.Bar->setRange(0, 100);
    slot.Bar->setValue(0);
    slot.Percentage->setText(PercentText(0));
    for (QWidget* const widget : {static_cast<QWidget*>(slot.Caption), static_cast<QWidget*>(slot.Percentage),
                                  static_cast<QWidget*>(slot.Bar)})
        widget->show();
    StartConversion(slot, source);
}

void TProgressForm::StartConversion(TSlot& slot, const QString& source)
{
    auto* const conversion = new TFileConversion(FConvertFile, source, slot.Destination, FStop, this);
    // Runs on the conversion's thread for every report; the window looks at
    // the newest one in its own time (TakeReports).
    slot.Latest = std::make_shared<TLatestReport>();
    connect(conversion, &TFileConversion::ProgressReported,
            [latest = slot.Latest](qint64 Position, qint64 Size) { latest->Store(Position, Size); });
    const std::size_t slotIndex = static_cast<std::size_t>(&slot - FSlots.data());
    connect(conversion, &QThread::finished, this, [this, slotIndex] { FileConverted(slotIndex); },
            Qt::QueuedConnection);
    connect(conversion, &QThread::finished, conversion, &QObject::deleteLater);
    slot.Conversion = conversion;
    conversion->start();
}

void TProgressForm::FileConverted(std::size_t slotIndex)
{
    TSlot& slot = FSlots.at(slotIndex);
    const TFileConversion* const conversion = slot.Conversion;
    if (!conversion)
        return;
    // Its last report counts even when the window has not looked at it yet.
    if (TakeReport(slot))
        ShowOverallProgress();
    slot.Conversion = nullptr;
    slot.Latest.reset();
    FDoneBytes += slot.FileSize;
    const int index = std::exchange(slot.Index, -1);
    if (conversion->Failed()) {
        StopWithError(conversion->ErrorText());
        return;
    }
    const bool converted = conversion->Converted();
    const TConversionReport report = conversion->Report();
    RunStep([&] {
        TakeResult(index, slot.Number, slot.Destination, converted, report);
        StartConversions();
        if (!slot.Conversion && RunningCount() > 0)
            ShowSlotIdle(slot);
        FinishBatchWhenIdle();
    });
}

// A converted file leaves the list; a failed one is marked with its reason;
// one stopped by a cancel is left as it was (marked or not by an earlier batch).
void TProgressForm::TakeResult(int index, int number, const QString& destination, bool converted,
                               const TConversionReport& report)
{
    if (converted) {
        const QString written = report.WrittenFile.isEmpty() ? destination : report.WrittenFile;
        FList.Remove(index);
        ForgetRemovedItem(index);
        ++FConvertedCount;
        AddSuccessfulFolder(ExtractFilePath(written));
    } else if (!report.Cancelled) {
        const TFailedFile failed{FList.FileName(index), FailureReasonText(report)};
        FList.MarkFailed(index, failed.Reason);
        AddFailedFile(number, failed);
    }
}

// The items after a removed one move up a place, the files in hand among them.
void TProgressForm::ForgetRemovedItem(int index)
{
    if (index < FNextIndex)
        --FNextIndex;
    for (TSlot& slot : FSlots)
        if (slot.Index > index)
            --slot.Index;
}

// Kept in list order, whatever order the files fail in.
void TProgressForm::AddFailedFile(int number, TFailedFile failed)
{
    const auto place = std::upper_bound(FFailedNumbers.begin(), FFailedNumbers.end(), number);
    const auto offset = place - FFailedNumbers.begin();
    FFailedNumbers.insert(place, number);
    FFailedFiles.insert(offset, std::move(failed));
}

void TProgressForm::AddSuccessfulFolder(const QString& folder)
{
    const QString key = FileNameKey(folder);
    if (FSuccessfulFolderKeys.contains(key))
        return;
    FSuccessfulFolderKeys.insert(key);
    FSuccessfulOutputFolders += folder;
}

int TProgressForm::RunningCount() const
{
    return static_cast<int>(std::count_if(FSlots.cbegin(), FSlots.cend(),
                                          [](const TSlot& slot) { return !slot.Conversion.isNull(); }));
}

// A row whose conversion has ended while others go on is emptied; it keeps
// its place.
void TProgressForm::ShowSlotIdle(TSlot& slot)
{
    slot.Caption->SetFullText(QString());
    slot.Caption->hide();
    slot.Percentage->hide();
    slot.Bar->hide();
}

void TProgressForm::FinishBatchWhenIdle()
{
    if (!FFailed && !FDone && RunningCount() == 0 && !CanStartAnother())
        FinishBatch();
}

void TProgressForm::FinishBatch()
{
    EndTaskbarProgress();
    FDuration = Duration();
    FDone = true;
    emit BatchEnded();
}

std::chrono::nanoseconds TProgressForm::Duration() const
{
    if (FDuration)
        return *FDuration;
    return FElapsed.isValid() ? std::chrono::nanoseconds(FElapsed.nsecsElapsed()) : std::chrono::nanoseconds(0);
}

// The first error ends the batch: the conversions still running are
// stopped, and the window closes once they have ended.
void TProgressForm::StopWithError(const QString& message)
{
    FStop = true;
    if (FFailed)
        return;
    EndTaskbarProgress();
    FFailed = true;
    FErrorMessage = message.isEmpty() ? tr("An unexpected error stopped the conversion.") : message;
}

void TProgressForm::EndTaskbarProgress()
{
    if (FTaskbarList) {
        FTaskbarList->Clear();
        FTaskbarList.reset();
    }
}

void TProgressForm::TakeReports()
{
    bool changed = false;
    for (TSlot& slot : FSlots)
        changed = TakeReport(slot) || changed;
    if (changed)
        ShowOverallProgress();
}

// Shows the newest report of the slot's conversion, if a new one came.
bool TProgressForm::TakeReport(TSlot& slot)
{
    if (!slot.Latest)
        return false;
    const auto report = slot.Latest->Take();
    if (!report)
        return false;
    ShowFileProgress(slot, report->first, report->second);
    return true;
}

void TProgressForm::ShowFileProgress(TSlot& slot, std::int64_t Position, std::int64_t Size)
{
    slot.Position = Position;
    slot.Size = Size;
    if (Size != 0) {
        slot.Bar->setRange(0, 100);
        // The bar ignores values outside its range; a position beyond the
        // size shows a full bar.
        slot.Bar->setValue(std::clamp(FilePercent(Position, Size), 0, 100));
        slot.Percentage->setText(PercentText(slot.Bar->value()));
    } else {
        slot.Bar->setRange(0, 0);  // size not known yet: a busy bar
        slot.Percentage->clear();
    }
}

// The bytes of the finished sources and the done shares of the running
// ones, against the whole batch; and at that pace the time left.
void TProgressForm::ShowOverallProgress()
{
    std::int64_t done = FDoneBytes;
    for (const TSlot& slot : FSlots)
        if (slot.Conversion)
            done += DoneShare(slot.FileSize, slot.Position, slot.Size);
    // A converter that reports a position beyond the size would carry the
    // batch past its end; the figures stop at 100%.
    const int shown = std::clamp(BatchPercent(done, FTotalFileSize), 0, 100);
    pbOverall->setValue(shown);
    lblOverallPercentage->setText(PercentText(shown));
    if (FTaskbarList)
        FTaskbarList->SetProgress(shown);
    lblTimeLeft->setText(TimeLeftText(SecondsLeft(done, FTotalFileSize, FElapsed.elapsed() / 1000.0)));
}
