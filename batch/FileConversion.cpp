#include "batch/FileConversion.h"

#include <exception>

TFileConversion::TFileConversion(TConvertFileFunc convertFile, QString source, QString destination,
                                 const std::atomic<bool>& cancel, QObject* parent)
    : QThread(parent),
      FConvertFile(std::move(convertFile)),
      FSource(std::move(source)),
      FDestination(std::move(destination)),
      FCancel(cancel)
{
}

void TFileConversion::run()
{
    const TProgressProc report = [this](std::int64_t Position, std::int64_t Size, bool& Cancel) {
        emit ProgressReported(Position, Size);
        Cancel = FCancel.load();
    };
    // Nothing may escape a thread: what the converter throws is handed to the
    // window, which ends the batch with it.
    try {
        FConverted = FConvertFile && FConvertFile(FSource, FDestination, report, FReport);
    } catch (const std::exception& error) {
        FFailed = true;
        FErrorText = QString::fromLocal8Bit(error.what());
    } catch (...) {
        FFailed = true;
    }
}
