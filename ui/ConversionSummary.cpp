#include "ui/ConversionSummary.h"

#include <QCoreApplication>

namespace {

// The line's texts, translated under one context.
struct TSummaryTexts {
    Q_DECLARE_TR_FUNCTIONS(TConversionSummary)
};

}  // namespace

QString EncodingSummaryText(const TEncodingSettings& encoding)
{
    switch (encoding.Mode) {
    case memCBR:
        return TSummaryTexts::tr("%1 kbit/s constant").arg(encoding.Bitrate);
    case memVBR:
        return TSummaryTexts::tr("variable, quality %1").arg(encoding.Quality);
    case memAuto:
    default:
        return TSummaryTexts::tr("%1 kbit/s constant").arg(320);
    }
}

QString ConversionSummaryText(int files, const TEncodingSettings& encoding, bool sameFolder,
                              const QString& outputFolder, const QString& exampleName)
{
    // English is written without a translation: its plural is chosen here.
    const QString count = files == 1 ? TSummaryTexts::tr("1 file") : TSummaryTexts::tr("%n files", nullptr, files);
    const QString speed = encoding.BestAlgorithms ? TSummaryTexts::tr("thorough") : TSummaryTexts::tr("fast");
    QString where = TSummaryTexts::tr("next to each file");
    if (!sameFolder)
        where = outputFolder.trimmed().isEmpty() ? TSummaryTexts::tr("no output folder named")
                                                 : TSummaryTexts::tr("into %1").arg(outputFolder);
    //: The line under the file list: how many files, the encoding, its
    //: speed and where the MP3 files go.
    const QString line = TSummaryTexts::tr("%1 · %2 · %3 · %4").arg(count, EncodingSummaryText(encoding), speed, where);
    if (exampleName.isEmpty())
        return line;
    //: The line under the file list goes on with the name the first file gets.
    return line + TSummaryTexts::tr(" · named like %1").arg(exampleName);
}
