#include "ui/ConvertCommand.h"

#include "ui/AboutBox.h"
#include "ui/EndNotification.h"
#include "ui/OutputFolderText.h"
#include "ui/SummaryBox.h"
#include "common/FileSystem.h"
#include "common/PathNames.h"
#include "common/FileMasks.h"
#include "ui/WidgetHelpers.h"
#include "engine/ConversionEngine.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFontMetrics>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace {

// The command's own texts, translated under one context.
struct TConvertCommandTexts {
    Q_DECLARE_TR_FUNCTIONS(TConvertCommand)
};

// The message of a summary.
QString OutcomeText(TBatchOutcome outcome)
{
    switch (outcome) {
    case boAllConverted:
        return TConvertCommandTexts::tr("The conversion completed successfully.");
    case boSomeNotConverted:
        return TConvertCommandTexts::tr("Some files were not converted.");
    case boNoneConverted:
        return TConvertCommandTexts::tr("Cannot convert the files.");
    default:
        return QString();
    }
}

// "&OK": the one button of a message that only tells.
QString OkCaption()
{
    //: The button of a message that only tells; its mnemonic differs from
    //: "Show &Files" and "Show &Details" beside it.
    return TConvertCommandTexts::tr("&OK");
}

// A message with OK alone; `counts` stand under the text, and `failed`
// files are offered behind "Show Details".
void ShowMessage(QWidget& window, QMessageBox::Icon icon, const QString& text, const QString& counts = QString(),
                 const QList<TFailedFile>& failed = {})
{
    TSummaryBox box(icon, ProgramTitle(), text, &window);
    box.SetCounts(counts);
    box.SetFailedFiles(failed);
    QPushButton* const ok = box.AddButton(QMessageBox::Ok, OkCaption());
    box.SetDefaultButton(ok);
    box.SetEscapeButton(ok);
    box.Run();
}

void ShowWarning(QWidget& window, const QString& text)
{
    ShowMessage(window, QMessageBox::Warning, text);
}

// "Some files were not converted." or "Cannot convert the files.", with
// the counts, the failed files behind "Show Details", and "Show Files"
// when some were converted. True when the user chose to see the files.
bool WarnOfFailures(QWidget& window, TBatchOutcome outcome, const QString& counts,
                    const QList<TFailedFile>& failed, bool filesToShow)
{
    TSummaryBox box(QMessageBox::Warning, ProgramTitle(), OutcomeText(outcome), &window);
    box.SetCounts(counts);
    box.SetFailedFiles(failed);
    if (filesToShow)
        box.AddButton(QMessageBox::Yes, TConvertCommandTexts::tr("Show &Files"));
    QPushButton* const ok = box.AddButton(QMessageBox::Ok, OkCaption());
    box.SetDefaultButton(ok);
    box.SetEscapeButton(ok);
    return box.Run() == QMessageBox::Yes;
}

// "The conversion completed successfully." True when the user chose to see
// the files.
bool AskToShowFiles(QWidget& window, const QString& counts)
{
    TSummaryBox box(QMessageBox::NoIcon, TConvertCommandTexts::tr("Information"), OutcomeText(boAllConverted),
                    &window);
    box.SetCounts(counts);
    QPushButton* const yes = box.AddButton(QMessageBox::Yes, QString());
    QPushButton* const no = box.AddButton(QMessageBox::No, QString());
    yes->setObjectName(QStringLiteral("Yes"));
    no->setObjectName(QStringLiteral("No"));
    SetButtonCaptions(QFontMetrics(box.font()), yes, no, TConvertCommandTexts::tr("Show &Files"),
                      TConvertCommandTexts::tr("&Close"));
    box.SetDefaultButton(yes);
    box.SetEscapeButton(no);
    return box.Run() == QMessageBox::Yes;
}

// What the summary tells of a batch, kept when its window goes.
struct TBatchEnd {
    QStringList Folders;
    QList<TFailedFile> Failed;
    int Converted = 0;
    int Skipped = 0;
    QString Error;
};

TBatchEnd EndOf(const TProgressForm& form)
{
    return {form.SuccessfulOutputFolders(), form.FailedFiles(), form.ConvertedCount(), form.SkippedCount(),
            form.ErrorMessage()};
}

TBatchOutcome OutcomeOf(const TBatchList& list, const TProgressForm& form)
{
    if (form.Failed())
        return boError;
    if (form.Cancel() || !form.Done())
        return boCancelled;
    if (list.Count() == 0)
        return boAllConverted;
    return form.SuccessfulOutputFolders().isEmpty() ? boNoneConverted : boSomeNotConverted;
}

// "Show Files": a file-manager window for each folder that received MP3
// files, or one for them all when they are many.
void ShowFiles(const QStringList& folders, const QString& outputFolder)
{
    for (const QString& folder : FoldersToShow(folders, outputFolder))
        ExploreFolder(folder);
}

// Tells the desktop that the batch has ended: the summary, how many files
// were converted and failed, and "Show Files" when there are files to show.
void NotifyOutcome(QWidget& window, TBatchOutcome outcome, const TBatchEnd& batch, const QString& outputFolder)
{
    const QStringList folders = batch.Folders;
    const TNotificationTexts texts{
        OutcomeText(outcome),
        batch.Skipped == 0 ? TConvertCommandTexts::tr("Converted: %1. Failed: %2.")
                                       .arg(batch.Converted)
                                       .arg(batch.Failed.size())
                                 : TConvertCommandTexts::tr("Converted: %L1. Skipped: %L2. Failed: %L3.")
                                       .arg(batch.Converted)
                                       .arg(batch.Skipped)
                                       .arg(batch.Failed.size()),
        folders.isEmpty() ? QString() : TConvertCommandTexts::tr("Show Files")};
    NotifyBatchEnd(window, QDBusConnection::sessionBus(), texts,
                   folders.isEmpty() ? std::function<void()>()
                                     : [folders, outputFolder] { ShowFiles(folders, outputFolder); });
}

// The counts under a summary, and where the files went when they went
// into one folder.
QString CountsLines(const TBatchEnd& batch)
{
    const QString counts =
        BatchCountsText(batch.Converted, batch.Skipped, int(batch.Failed.size()));
    if (batch.Folders.size() != 1)
        return counts;
    return counts + u'\n'
         + TConvertCommandTexts::tr("The MP3 files are in %1").arg(batch.Folders.first());
}

// The summary of the outcome, or nothing (a cancel). With nothing
// converted there are no files to show.
void Summarize(QWidget& window, TBatchOutcome outcome, const TBatchEnd& batch, const QString& outputFolder)
{
    const QStringList folders = batch.Folders;
    switch (outcome) {
    case boError:
        ShowMessage(window, QMessageBox::Critical, batch.Error);
        break;
    case boAllConverted:
        if (folders.isEmpty())
            ShowMessage(window, QMessageBox::Information, OutcomeText(outcome), CountsLines(batch));
        else if (AskToShowFiles(window, CountsLines(batch)))
            ShowFiles(folders, outputFolder);
        break;
    case boSomeNotConverted:
    case boNoneConverted:
        if (WarnOfFailures(window, outcome, CountsLines(batch), batch.Failed, !folders.isEmpty()))
            ShowFiles(folders, outputFolder);
        break;
    default:
        break;
    }
}

}  // namespace

QStringList FoldersToShow(const QStringList& folders, const QString& outputFolder)
{
    if (folders.size() <= KMostFoldersShown)
        return folders;
    if (!outputFolder.isEmpty())
        return {IncludeTrailingPathDelimiter(outputFolder)};
    const QString common = NearestCommonFolder(folders);
    return common.isEmpty() ? folders.mid(0, KMostFoldersShown) : QStringList{common};
}

QString NearestCommonFolder(const QStringList& folders)
{
    if (folders.isEmpty())
        return QString();
    // The names of the folders from the top down; the root is the empty
    // name before the first delimiter.
    const auto parts = [](const QString& folder) {
        QStringList names = QDir::fromNativeSeparators(folder).split(u'/');
        if (names.size() > 1 && names.last().isEmpty())
            names.removeLast();
        return names;
    };
    QStringList common = parts(folders.first());
    for (const QString& folder : folders) {
        const QStringList names = parts(folder);
        qsizetype same = 0;
        while (same < common.size() && same < names.size()
               && FileNameKey(common[same]) == FileNameKey(names[same]))
            ++same;
        common = common.mid(0, same);
    }
    if (common.isEmpty())
        return QString();
    return QDir::toNativeSeparators(common.join(u'/') + u'/');
}

QString BatchCountsText(int converted, int skipped, int failed)
{
    if (skipped == 0 && failed == 0)
        return TConvertCommandTexts::tr("%L1 converted.").arg(converted);
    if (skipped == 0)
        return TConvertCommandTexts::tr("%L1 converted, %L2 failed.").arg(converted).arg(failed);
    if (failed == 0)
        return TConvertCommandTexts::tr("%L1 converted, %L2 skipped.").arg(converted).arg(skipped);
    return TConvertCommandTexts::tr("%L1 converted, %L2 skipped, %L3 failed.").arg(converted).arg(skipped).arg(failed);
}

bool ForceOutputFolder(const QString& folder)
{
    if (folder.trimmed().isEmpty())
        return false;
    return MakeFolderPath(folder);
}

void SetButtonCaptions(const QFontMetrics& metrics, QAbstractButton* First, QAbstractButton* Second,
                       const QString& FirstCaption, const QString& SecondCaption)
{
    if (!First || !Second)
        return;
    First->setText(FirstCaption);
    Second->setText(SecondCaption);
    // The buttons sit in a layout, which gives them at least the width they ask for.
    const int width = std::max(MeasureText(metrics, FirstCaption), MeasureText(metrics, SecondCaption));
    if (First->sizeHint().width() < width || Second->sizeHint().width() < width) {
        First->setMinimumWidth(width);
        Second->setMinimumWidth(width);
    }
}

TBatchOutcome ConvertFileList(QWidget& window, TBatchList& list, const TBatchConverter& convertFile,
                              bool sameFolder, const QString& outputFolder,
                              const std::function<void(const QString& folder)>& folderInUse, int jobs,
                              std::chrono::milliseconds notifyAfter, const TNamingRules& naming)
{
    const QString folder = sameFolder ? QString() : OutputFolderFromText(outputFolder, QDir::homePath());
    if (!sameFolder) {
        if (!ForceOutputFolder(folder)) {
            ShowWarning(window, TConvertCommandTexts::tr("Cannot create the output folder."));
            return boNoOutputFolder;
        }
        if (folderInUse)
            folderInUse(folder);
    }
    auto form = std::make_unique<TProgressForm>(list, convertFile, sameFolder, folder, &window, jobs);
    form->Run().SetNamingRules(naming);
    form->Run().SetNameFieldsProbe(&InspectNameFields);
    // Whether the user was with the program is seen as the batch ends, before
    // its window closes.
    bool activeAtEnd = true;
    QObject::connect(form.get(), &TProgressForm::BatchEnded, form.get(), [&] { activeAtEnd = WindowActive(window); });
    form->exec();
    const TBatchOutcome outcome = OutcomeOf(list, *form);
    const TBatchEnd end = EndOf(*form);
    const auto took = form->Duration();
    // The progress window goes before the summary comes: a screen reader
    // would find it still there, hidden, at its last figure.
    form.reset();
    if (!OutcomeText(outcome).isEmpty() && ShouldNotifyBatchEnd(took, activeAtEnd, notifyAfter))
        NotifyOutcome(window, outcome, end, folder);
    Summarize(window, outcome, end, folder);
    return outcome;
}
