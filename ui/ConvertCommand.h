#pragma once
// The convert command: makes sure the output folder exists, runs the batch in
// a progress window, and tells the user how it went: every file converted
// (with an offer to open the folders that received MP3 files), some files
// not converted, or none; each with a line of counts, "Show Files" whenever
// files were converted, and for failed files a table of each with its reason
// behind "Show Details" (TSummaryBox). A cancelled batch ends without a
// message. A long batch that ends while the user is elsewhere is told by a
// desktop notification as well.

#include "batch/BatchList.h"
#include "ui/EndNotification.h"
#include "ui/Progress.h"
#include "ui/SummaryBox.h"

#include <QList>
#include <QString>

#include <chrono>
#include <functional>

class QAbstractButton;
class QFontMetrics;
class QWidget;
class TConversionEngine;

enum TBatchOutcome : int {
    boAllConverted,      // the list is empty now
    boSomeNotConverted,  // failed files stay in the list, others were converted
    boNoneConverted,     // no file was converted
    boCancelled,         // the user cancelled: no message
    boNoOutputFolder,    // the output folder could not be made: no batch ran
    boError,             // an error stopped the batch; it was shown
};

// Runs the command over `list` with `window` as the parent of its windows and
// messages. With `sameFolder` each MP3 file goes next to its source, else
// into the folder that the text `outputFolder` names (OutputFolderFromText,
// from the home folder), which is made with all its parents when missing.
// `folderInUse`, when given, learns that folder as the batch starts with it.
// Up to `jobs` files are converted at once, their MP3 files named by
// `naming`; a source skipped because its MP3 file exists leaves the list as
// a converted one does, and the summary counts it apart. A batch that took
// longer than `notifyAfter` and ended while `window` was not the active
// window is also told by a desktop notification (EndNotification), before
// its summary.
TBatchOutcome ConvertFileList(QWidget& window, TBatchList& list, const TBatchConverter& convertFile,
                              bool sameFolder, const QString& outputFolder,
                              const std::function<void(const QString& folder)>& folderInUse = {}, int jobs = 1,
                              std::chrono::milliseconds notifyAfter = KNotifyAfter, const TNamingRules& naming = {});

// "5 converted.", "5 converted, 2 failed.", "12 converted, 1,830 skipped."
// or "…, 1,830 skipped, 2 failed.": the line of counts under a summary.
QString BatchCountsText(int converted, int skipped, int failed);

// "Show Files" opens no more file-manager windows than this.
constexpr int KMostFoldersShown = 3;

// The folders that "Show Files" opens for the folders that received MP3
// files: those folders while they are at most KMostFoldersShown, else one:
// the output folder chosen (`outputFolder`, empty when each file went next
// to its source) or else the nearest folder that holds them all.
QStringList FoldersToShow(const QStringList& folders, const QString& outputFolder);

// The deepest folder that holds every one of the folders (each with its
// trailing delimiter), with its own trailing delimiter; names compared as
// FileNameCase() says. Empty for no folders.
QString NearestCommonFolder(const QStringList& folders);

// Makes the folder with every missing folder above it. False when the text
// is empty or the folder can be neither found nor made. A trailing delimiter
// does not matter.
bool ForceOutputFolder(const QString& folder);

// Gives the two buttons their captions and, when either is narrower than the
// wider caption needs (MeasureText in `metrics`), that width to both. Does
// nothing when a button is missing.
void SetButtonCaptions(const QFontMetrics& metrics, QAbstractButton* First, QAbstractButton* Second,
                       const QString& FirstCaption, const QString& SecondCaption);
