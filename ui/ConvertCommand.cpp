#include "ui/ConvertCommand.h"

#include "ui/OutputFolderText.h"
#include "common/VeltraneCommon.h"
#include "ui/VeltraneCommonWidgets.h"
#include "engine/ConversionEngine.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>

#include <algorithm>

namespace {

// The command's own texts, translated under one context.
struct TConvertCommandTexts {
    Q_DECLARE_TR_FUNCTIONS(TConvertCommand)
};

// With `details`, the box offers them under a button of its own.
void ShowMessage(QWidget& window, QMessageBox::Icon icon, const QString& text, const QString& details = QString())
{
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, &window);
    box.setDetailedText(details);
    box.exec();
}

void ShowWarning(QWidget& window, const QString& text, const QString& details = QString())
{
    ShowMessage(window, QMessageBox::Warning, text, details);
}

// "The conversion completed successfully." True when the user chose to see
// the files.
bool AskToShowFiles(QWidget& window)
{
    QMessageBox box(QMessageBox::NoIcon, TConvertCommandTexts::tr("Information"),
                    TConvertCommandTexts::tr("The conversion completed successfully."),
                    QMessageBox::Yes | QMessageBox::No, &window);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    QAbstractButton* const yes = box.button(QMessageBox::Yes);
    QAbstractButton* const no = box.button(QMessageBox::No);
    yes->setObjectName(QStringLiteral("Yes"));
    no->setObjectName(QStringLiteral("No"));
    SetButtonCaptions(QFontMetrics(box.font()), yes, no, TConvertCommandTexts::tr("Show Files"),
                      TConvertCommandTexts::tr("Close"));
    return box.exec() == QMessageBox::Yes;
}

TBatchOutcome Summarize(QWidget& window, const TBatchList& list, const TProgressForm& form)
{
    if (form.Failed()) {
        ShowMessage(window, QMessageBox::Critical, form.ErrorMessage());
        return boError;
    }
    if (form.Cancel() || !form.Done())
        return boCancelled;
    if (list.Count() == 0) {
        if (AskToShowFiles(window))
            for (const QString& folder : form.SuccessfulOutputFolders())
                ExploreFolder(folder);
        return boAllConverted;
    }
    const QString details = FailureDetails(form.FailedFiles());
    if (!form.SuccessfulOutputFolders().isEmpty()) {
        ShowWarning(window, TConvertCommandTexts::tr("Some files were not converted."), details);
        return boSomeNotConverted;
    }
    ShowWarning(window, TConvertCommandTexts::tr("Cannot convert the files."), details);
    return boNoneConverted;
}

}  // namespace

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
    return QFileInfo(folder).isDir() || QDir().mkpath(folder);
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

TConvertFileFunc EngineConverter(const TConversionEngine& engine)
{
    return [engine](const QString& Source, const QString& Destination, const TProgressProc& ProgressProc,
                    TConversionReport& Report) { return engine.ConvertFile(Source, Destination, ProgressProc, &Report); };
}

TBatchOutcome ConvertFileList(QWidget& window, TBatchList& list, const TConvertFileFunc& convertFile,
                              bool sameFolder, const QString& outputFolder,
                              const std::function<void(const QString& folder)>& folderInUse, int jobs)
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
    form.exec();
    return Summarize(window, list, form);
}
