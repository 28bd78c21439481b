#include "engine/ConversionEngine.h"

#include "common/VeltraneCommon.h"
#include "audio/AudioLibrary.h"
#include "engine/AudrelDownmix.h"
#include "engine/AudrelLAME.h"
#include "engine/FFmpeg.h"
#include "engine/ToolLocator.h"
#include "tags/AudrelTags.h"

#include <array>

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

namespace {

// The lame mode and value for the encoding settings; a stored mode outside
// the known ones encodes as automatic.
std::pair<TLameBitrateMode, std::int32_t> LameModeFor(TMP3EncodingMode mode, std::int32_t bitrate, std::int32_t quality)
{
    switch (mode) {
    case memCBR:
        return {lbmCBR, bitrate};
    case memVBR:
        return {lbmVBR, quality};
    case memAuto:
    default:
        return {lbmCBR, 320};
    }
}

// What the encoder is started with: the program found, then the options.
// The wave header in front of the samples cannot know their length (its size
// fields read 0xFFFFFFFF), so lame is told to read its input to the end
// without believing them; else it writes a play length of 4294967295 ms
// (seven weeks) into the MP3's tag.
QStringList EncoderArguments(const QString& lame, const TLameCommandLine& commandLine)
{
    QStringList arguments = commandLine.Arguments;
    arguments.first() = lame;
    arguments.insert(1, QStringLiteral("--ignorelength"));
    return arguments;
}

// The streams of one conversion, freed on every path: the downmix stream (if
// any) before the source it draws from. The downmix state outlives both.
struct TPipelineStreams {
    HSTREAM Source = 0;
    HSTREAM EncodingChannel = 0;
    TDownmixInfo Downmix;

    TPipelineStreams() = default;
    TPipelineStreams(const TPipelineStreams&) = delete;
    TPipelineStreams& operator=(const TPipelineStreams&) = delete;
    ~TPipelineStreams()
    {
        if (EncodingChannel != Source)
            BASS_StreamFree(EncodingChannel);
        BASS_StreamFree(Source);
    }
};

}  // namespace

bool TConversionEngine::ConvertWithBass(const QString& Source, const QString& Destination,
                                        const TProgressProc& ProgressProc) const
{
    const QString lame = FindTool(FAppPath, QStringLiteral("lame"));
    if (lame.isEmpty())
        return false;

    TPipelineStreams streams;
    streams.Source = BASS_StreamCreateFile(false, Source, 0, 0, BASS_STREAM_DECODE | BASS_ASYNCFILE | BASS_UNICODE);
    if (!streams.Source)
        return false;
    streams.EncodingChannel = streams.Source;

    const auto [mode, value] = LameModeFor(FMode, FBitrate, FQuality);
    TTags tags;
    const bool hasTags = ReadTags(streams.Source, tags);
    const TLameCommandLine commandLine =
        BuildLameCommandLine(Destination, mode, value, FBestAlgorithms, hasTags ? &tags : nullptr);
    const QStringList arguments = EncoderArguments(lame, commandLine);

    CreateDownmixStream(streams.Source, streams.EncodingChannel, streams.Downmix);

    const HENCODE encoder =
        BASS_Encode_Start(streams.EncodingChannel, arguments,
                          BASS_ENCODE_RF64 | BASS_ENCODE_WFEXT | BASS_ENCODE_AUTOFREE | BASS_UNICODE, nullptr,
                          nullptr, commandLine.Environment);
    if (!encoder)
        return false;

    std::array<char, 20000> block;
    bool cancel = false;
    while (!cancel && BASS_ChannelIsActive(streams.EncodingChannel) != BASS_ACTIVE_STOPPED) {
        BASS_ChannelGetData(streams.EncodingChannel, block.data(), DWORD(block.size()));
        if (BASS_Encode_IsActive(encoder) == BASS_ACTIVE_STOPPED)
            return false;
        if (ProgressProc) {
            const auto position = std::int64_t(BASS_ChannelGetPosition(streams.Source, BASS_POS_BYTE));
            const auto length = std::int64_t(BASS_ChannelGetLength(streams.Source, BASS_POS_BYTE));
            ProgressProc(position, length, cancel);
        }
    }
    const bool ranOut = BASS_ChannelIsActive(streams.EncodingChannel) == BASS_ACTIVE_STOPPED;
    // The file is only whole once lame has written its last frames and ended well.
    return BASS_Encode_Finish(encoder) && ranOut;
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
