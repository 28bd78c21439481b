#include "ui/Progress.h"

#include "batch/DestinationNames.h"
#include "ui/ElidedLabel.h"
#include "common/PathNames.h"
#include "batch/FileConversion.h"
#include "batch/ProgressMath.h"
#include "ui/TaskbarProgress.h"
#include "common/PathNames.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace {

constexpr int kTimerInterval = 100;  // ms between looks whether the batch has ended

// The states that the window never keeps.
constexpr Qt::WindowStates kOtherStates = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

QString PercentText(int percent)
{
    return QString::number(percent) + u'%';
}

}  // namespace

void AddFolderOnce(QStringList& folders, const QString& folder)
{
    if (!folders.contains(folder, FileNameCase()))
        folders += folder;
}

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
                             QWidget* parent)
    : QDialog(parent),
      FList(list),
      FConvertFile(std::move(convertFile)),
      FSameFolder(sameFolder),
      FOutputFolder(std::move(outputFolder)),
      lblCurFile(new TElidedLabel(this)),
      lblCurFilePercentage(new QLabel(PercentText(0), this)),
      pbCurFile(new QProgressBar(this)),
      lblOverall(new QLabel(tr("Overall progress:"), this)),
      lblOverallPercentage(new QLabel(PercentText(0), this)),
      pbOverall(new QProgressBar(this)),
      btnCancel(new QPushButton(tr("Cancel"), this)),
      Timer(new QTimer(this))
{
    setWindowTitle(tr("Converting"));
    // A title bar and nothing else: no system menu, no close, minimise or
    // maximise button. The window manager is told so (Motif hints on X11);
    // the fixed size keeps maximising from doing anything, and
    // KeepNormalState undoes a minimise that it does all the same.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    lblCurFile->setObjectName(QStringLiteral("lblCurFile"));
    lblCurFilePercentage->setObjectName(QStringLiteral("lblCurFilePercentage"));
    pbCurFile->setObjectName(QStringLiteral("pbCurFile"));
    lblOverall->setObjectName(QStringLiteral("lblOverall"));
    lblOverallPercentage->setObjectName(QStringLiteral("lblOverallPercentage"));
    pbOverall->setObjectName(QStringLiteral("pbOverall"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    Timer->setObjectName(QStringLiteral("Timer"));

    for (QProgressBar* const bar : {pbCurFile, pbOverall}) {
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);  // the labels above show the figures
    }
    ArrangeControls();

    connect(btnCancel, &QPushButton::clicked, this, &TProgressForm::btnCancelClick);
    connect(Timer, &QTimer::timeout, this, &TProgressForm::TimerTimer);
    Timer->start(kTimerInterval);
}

TProgressForm::~TProgressForm()
{
    // The window closes only after the batch, so a conversion runs here only
    // when the window is torn down from outside (the program quits). Stop it
    // and let it end before its thread object goes.
    if (FConversion) {
        FCancel = true;
        FConversion->wait();
    }
    EndTaskbarProgress();
}

int TProgressForm::Scaled(int pixels) const
{
    const double factor = qMax(1.0, fontMetrics().height() / 13.0);
    return qRound(pixels * factor);
}

void TProgressForm::ArrangeControls()
{
    lblCurFile->setMinimumWidth(Scaled(337));
    const int percentWidth = fontMetrics().horizontalAdvance(PercentText(100));
    for (QLabel* const label : {lblCurFilePercentage, lblOverallPercentage}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(percentWidth);
    }
    btnCancel->setMinimumWidth(Scaled(81));

    auto* const buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnCancel);

    auto* const grid = new QGridLayout(this);
    grid->setContentsMargins(Scaled(8), Scaled(8), Scaled(8), Scaled(8));
    grid->setHorizontalSpacing(Scaled(8));
    grid->setVerticalSpacing(Scaled(6));
    grid->addWidget(lblCurFile, 0, 0);
    grid->addWidget(lblCurFilePercentage, 0, 1);
    grid->addWidget(pbCurFile, 1, 0, 1, 2);
    grid->setRowMinimumHeight(2, Scaled(6));
    grid->addWidget(lblOverall, 3, 0);
    grid->addWidget(lblOverallPercentage, 3, 1);
    grid->addWidget(pbOverall, 4, 0, 1, 2);
    grid->setRowMinimumHeight(5, Scaled(3));
    grid->addLayout(buttons, 6, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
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
}

void TProgressForm::TimerTimer()
{
    if ((FDone || FFailed) && !FConversion) {
        Timer->stop();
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
        FProcessedFilesSize = 0;
        FTotalFileSize = 0;
        for (int index = 0; index < FList.Count(); ++index)
            FTotalFileSize += GetFileSizeByName(FList.FileName(index));
        FIndex = 0;
        FNumber = 1;
        FTotal = FList.Count();
        FTaskbarList = CreateTaskbarProgress(parentWidget() ? parentWidget() : this);
        ConvertNextFile();
    });
}

void TProgressForm::ConvertNextFile()
{
    if (FIndex >= FList.Count() || FCancel.load()) {
        FinishBatch();
        return;
    }
    const QString source = FList.FileName(FIndex);
    FDestination = DestinationFileName(source, FSameFolder, FOutputFolder);
    FCurFileSize = GetFileSizeByName(source);
    lblCurFile->SetFullText(CurrentFileCaption(FList.Caption(FIndex), FNumber, FTotal));
    StartConversion(source, FDestination);
}

void TProgressForm::StartConversion(const QString& source, const QString& destination)
{
    auto* const conversion = new TFileConversion(FConvertFile, source, destination, FCancel, this);
    connect(conversion, &TFileConversion::ProgressReported, this, &TProgressForm::ReportProgress,
            Qt::QueuedConnection);
    connect(conversion, &QThread::finished, this, &TProgressForm::FileConverted, Qt::QueuedConnection);
    connect(conversion, &QThread::finished, conversion, &QObject::deleteLater);
    FConversion = conversion;
    conversion->start();
}

void TProgressForm::FileConverted()
{
    const TFileConversion* const conversion = FConversion;
    FConversion = nullptr;
    if (!conversion)
        return;
    if (conversion->Failed()) {
        StopWithError(conversion->ErrorText());
        return;
    }
    const bool converted = conversion->Converted();
    const TConversionReport report = conversion->Report();
    RunStep([this, converted, &report] {
        TakeResult(converted, report);
        ConvertNextFile();
    });
}

// A converted file leaves the list; a failed one is marked with its reason;
// one stopped by a cancel is left as it was (marked or not by an earlier batch).
void TProgressForm::TakeResult(bool converted, const TConversionReport& report)
{
    if (converted) {
        const QString written = report.WrittenFile.isEmpty() ? FDestination : report.WrittenFile;
        FList.Remove(FIndex);  // the next item moves up into FIndex
        AddFolderOnce(FSuccessfulOutputFolders, ExtractFilePath(written));
    } else if (report.Cancelled) {
        ++FIndex;
    } else {
        const TFailedFile failed{FList.FileName(FIndex), FailureReasonText(report)};
        FList.MarkFailed(FIndex, failed.Reason);
        FFailedFiles += failed;
        ++FIndex;
    }
    FProcessedFilesSize += FCurFileSize;
    ++FNumber;
}

void TProgressForm::FinishBatch()
{
    EndTaskbarProgress();
    FDone = true;
}

void TProgressForm::StopWithError(const QString& message)
{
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

void TProgressForm::ReportProgress(qint64 Position, qint64 Size)
{
    if (Size != 0) {
        pbCurFile->setRange(0, 100);
        // The bar ignores values outside its range; a position beyond the
        // size shows a full bar.
        pbCurFile->setValue(std::clamp(FilePercent(Position, Size), 0, 100));
        lblCurFilePercentage->setText(PercentText(pbCurFile->value()));
    } else {
        pbCurFile->setRange(0, 0);  // size not known yet: a busy bar
        lblCurFilePercentage->clear();
    }
    ShowOverallProgress(OverallPercent(FProcessedFilesSize, FCurFileSize, FTotalFileSize, Position, Size));
}

void TProgressForm::ShowOverallProgress(std::int32_t overall)
{
    // A converter that reports a position beyond the size would carry the
    // batch past its end; the figures stop at 100%.
    const int shown = std::clamp(overall, 0, 100);
    pbOverall->setValue(shown);
    lblOverallPercentage->setText(PercentText(shown));
    if (FTaskbarList)
        FTaskbarList->SetProgress(shown);
}
