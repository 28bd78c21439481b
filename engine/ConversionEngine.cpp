#include "engine/ConversionEngine.h"

#include "common/VeltraneCommon.h"
#include "engine/FFmpeg.h"
#include "engine/ToolLocator.h"

bool IsVideoFile(const QString& fileName)
{
    return MatchesMaskList(fileName, VideoFileMasks);
}

TConversionEngine::TConversionEngine(QString appPath) : FAppPath(std::move(appPath)) {}

TEncodingSettings TConversionEngine::EncodingSettings() const
{
    return {FMode, FBitrate, FQuality, FBestAlgorithms};
}

void TConversionEngine::SetEncodingSettings(const TEncodingSettings& settings)
{
    FMode = settings.Mode;
    FBitrate = settings.Bitrate;
    FQuality = settings.Quality;
    FBestAlgorithms = settings.BestAlgorithms;
}

bool TConversionEngine::ConvertFile(const QString& Source, const QString& Destination,
                                    const TProgressProc& ProgressProc) const
{
    if (IsVideoFile(Source))
        return ConvertWithFFmpeg(Source, Destination, ProgressProc);
    return ConvertWithBass(Source, Destination, ProgressProc);
}

bool TConversionEngine::ConvertWithBass(const QString& /*Source*/, const QString& /*Destination*/,
                                        const TProgressProc& /*ProgressProc*/) const
{
    return false;  // the decode-and-encode pipeline is not there yet
}

bool TConversionEngine::ConvertWithFFmpeg(const QString& Source, const QString& Destination,
                                          const TProgressProc& ProgressProc) const
{
    const QString exePath = FindTool(FAppPath, QStringLiteral("ffmpeg"));
    if (exePath.isEmpty())
        return false;
    QString output;
    return RunFFmpeg(exePath, Source, Destination, FFmpegOptions(FMode, FBitrate, FQuality), output, ProgressProc);
}
