#include "ui/ConvertCommand.h"

#include "ui/AboutBox.h"
#include "ui/EndNotification.h"
#include "ui/OutputFolderText.h"
#include "common/FileSystem.h"
#include "common/PathNames.h"
#include "common/VeltraneCommon.h"
#include "ui/VeltraneCommonWidgets.h"
#include "engine/ConversionEngine.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFontMetrics>
#include <QIcon>
#include <QMessageBox>

#include <algorithm>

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

// The buttons of a message show their captions alone: some styles give the
// standard ones icons (a green tick beside "Show Files", a red sign beside
// "Close") that say something else than the captions.
void ShowPlainButtons(QMessageBox& box)
{
    for (QAbstractButton* const button : box.buttons())
        button->setIcon(QIcon());
}

// With `details`, the box offers them under a button of its own; with
// `counts`, they stand under the text.
void ShowMessage(QWidget& window, QMessageBox::Icon icon, const QString& text, const QString& details = QString(),
                 const QString& counts = QString())
{
    QMessageBox box(icon, ProgramTitle(), text, QMessageBox::Ok, &window);
    box.setDetailedText(details);
    box.setInformativeText(counts);
    ShowPlainButtons(box);
    box.exec();
}

void ShowWarning(QWidget& window, const QString& text, const QString& details = QString(),
                 const QString& counts = QString())
{
    ShowMessage(window, QMessageBox::Warning, text, details, counts);
}

// "The conversion completed successfully." True when the user chose to see
// the files.
bool AskToShowFiles(QWidget& window, const QString& counts)
{
    QMessageBox box(QMessageBox::NoIcon, TConvertCommandTexts::tr("Information"), OutcomeText(boAllConverted),
                    QMessageBox::Yes | QMessageBox::No, &window);
    box.setInformativeText(counts);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    QAbstractButton* const yes = box.button(QMessageBox::Yes);
    QAbstractButton* const no = box.button(QMessageBox::No);
    yes->setObjectName(QStringLiteral("Yes"));
    no->setObjectName(QStringLiteral("No"));
    SetButtonCaptions(QFontMetrics(box.font()), yes, no, TConvertCommandTexts::tr("Show Files"),
                      TConvertCommandTexts::tr("Close"));
    ShowPlainButtons(box);
    return box.exec() == QMessageBox::Yes;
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
void NotifyOutcome(QWidget& window, TBatchOutcome outcome, const TProgressForm& form, const QString& outputFolder)
{
    const QStringList folders = form.SuccessfulOutputFolders();
    const TNotificationTexts texts{
        OutcomeText(outcome),
        form.SkippedCount() == 0 ? TConvertCommandTexts::tr("Converted: %1. Failed: %2.")
                                       .arg(form.ConvertedCount())
                                       .arg(form.FailedFiles().size())
                                 : TConvertCommandTexts::tr("Converted: %L1. Skipped: %L2. Failed: %L3.")
                                       .arg(form.ConvertedCount())
                                       .arg(form.SkippedCount())
                                       .arg(form.FailedFiles().size()),
        folders.isEmpty() ? QString() : TConvertCommandTexts::tr("Show Files")};
    NotifyBatchEnd(window, QDBusConnection::sessionBus(), texts,
                   folders.isEmpty() ? std::function<void()>()
                                     : [folders, outputFolder] { ShowFiles(folders, outputFolder); });
}

// The summary of the outcome, or nothing (a cancel). Skipped sources add
// the counts; with nothing converted there are no files to show.
void Summarize(QWidget& window, TBatchOutcome outcome, const TProgressForm& form, const QString& outputFolder)
{
    const QString counts =
        form.SkippedCount() == 0
            ? QString()
            : BatchCountsText(form.ConvertedCount(), form.SkippedCount(), int(form.FailedFiles().size()));
    switch (outcome) {
    case boError:
        ShowMessage(window, QMessageBox::Critical, form.ErrorMessage());
        break;
    case boAllConverted:
        if (form.SuccessfulOutputFolders().isEmpty() && form.SkippedCount() > 0)
            ShowMessage(window, QMessageBox::Information, OutcomeText(outcome), QString(), counts);
        else if (AskToShowFiles(window, counts))
            ShowFiles(form.SuccessfulOutputFolders(), outputFolder);
        break;
    case boSomeNotConverted:
    case boNoneConverted:
        ShowWarning(window, OutcomeText(outcome), FailureDetails(form.FailedFiles()), counts);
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
    if (failed == 0)
        return TConvertCommandTexts::tr("%L1 converted, %L2 skipped.").arg(converted).arg(skipped);
    return TConvertCommandTexts::tr("%L1 converted, %L2 skipped, %L3 failed.").arg(converted).arg(skipped).arg(failed);
}

QString FailureDetails(const QList<TFailedFile>& failed)
{
    QStringList lines;
    for (const TFailedFile& file : failed)
        lines += TConvertCommandTexts::tr("%1 — %2").arg(file.FileName, file.Reason);
    return lines.join(u'\n');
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
    TProgressForm form(list, convertFile, sameFolder, folder, &window, jobs);
    form.Run().SetNamingRules(naming);
    form.Run().SetNameFieldsProbe(&InspectNameFields);
    // Whether the user was with the program is seen as the batch ends, before
    // its window closes.
    bool activeAtEnd = true;
    QObject::connect(&form, &TProgressForm::BatchEnded, &form, [&] { activeAtEnd = WindowActive(window); });
    form.exec();
    const TBatchOutcome outcome = OutcomeOf(list, form);
    if (!OutcomeText(outcome).isEmpty() && ShouldNotifyBatchEnd(form.Duration(), activeAtEnd, notifyAfter))
        NotifyOutcome(window, outcome, form, folder);
    Summarize(window, outcome, form, folder);
    return outcome;
}
