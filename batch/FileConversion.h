#pragma once
// One conversion on a thread of its own, so that the window that shows its
// progress stays responsive however long the converter works without
// reporting. Its progress reports arrive as a signal; the cancel request is
// read from a flag that the window owns.

#include "batch/BatchList.h"

#include <QString>
#include <QThread>

#include <atomic>

class TFileConversion : public QThread {
    Q_OBJECT

public:
    // `cancel` must outlive the thread; every progress report hands its value
    // to the converter.
    TFileConversion(TConvertFileFunc convertFile, QString source, QString destination,
                    const std::atomic<bool>& cancel, QObject* parent = nullptr);

    // Valid once the thread has finished.
    bool Converted() const { return FConverted; }
    // What the converter said of it: why it failed, or the file written.
    const TConversionReport& Report() const { return FReport; }
    // True when an exception escaped the converter; ErrorText() is its message
    // (empty when it had none).
    bool Failed() const { return FFailed; }
    const QString& ErrorText() const { return FErrorText; }

signals:
    // Emitted on the conversion's thread for each report of the converter.
    void ProgressReported(qint64 Position, qint64 Size);

protected:
    void run() override;

private:
    const TConvertFileFunc FConvertFile;
    const QString FSource;
    const QString FDestination;
    const std::atomic<bool>& FCancel;
    bool FConverted = false;
    TConversionReport FReport;
    bool FFailed = false;
    QString FErrorText;
};
