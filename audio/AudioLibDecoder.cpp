#include "audio/AudioLibDecoder.h"

#include "audio/AudioLibFile.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
}

namespace AudioLib {

namespace {

constexpr int KIoBufferSize = 64 * 1024;
// Probing reads at most this much: a large file that is not audio is refused quickly.
constexpr const char* KProbeSize = "5000000";
constexpr const char* KFormatProbeSize = "1048576";
constexpr const char* KAnalyzeDuration = "5000000";  // microseconds
// A run of this many packets that fail to decode ends the stream.
constexpr int KMaxConsecutiveErrors = 500;

// The demuxers that open further files or addresses (playlists, concat
// lists, external references) get nothing: only the named file is read.
int RefuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**)
{
    return AVERROR(EPERM);
}

bool StartsWith(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

void Classify(const char* demuxer, AVCodecID codec, TSourceInfo& info)
{
    const bool mpegAudio = codec == AV_CODEC_ID_MP1 || codec == AV_CODEC_ID_MP2 || codec == AV_CODEC_ID_MP3;
    info.TagList = TTagListKind::None;
    if (StartsWith(demuxer, "asf")) {
        info.CType = codec == AV_CODEC_ID_MP3 ? BASS_CTYPE_STREAM_WMA_MP3 : BASS_CTYPE_STREAM_WMA;
        info.TagList = TTagListKind::Asf;
    } else if (StartsWith(demuxer, "mov,")) {
        info.CType = BASS_CTYPE_STREAM_MP4;
        info.TagList = TTagListKind::Mp4;
    } else if (std::strcmp(demuxer, "ogg") == 0) {
        if (codec == AV_CODEC_ID_VORBIS || codec == AV_CODEC_ID_OPUS) {
            info.CType = BASS_CTYPE_STREAM_OGG;
            info.TagList = codec == AV_CODEC_ID_VORBIS ? TTagListKind::OggVorbis : TTagListKind::OggOpus;
        } else if (codec == AV_CODEC_ID_FLAC) {
            info.CType = BASS_CTYPE_STREAM_FLAC_OGG;
            info.TagList = TTagListKind::OggFlac;
        } else {
            info.CType = BASS_CTYPE_STREAM;
        }
    } else if (std::strcmp(demuxer, "flac") == 0) {
        info.CType = BASS_CTYPE_STREAM_FLAC;
        info.TagList = TTagListKind::Flac;
    } else if (std::strcmp(demuxer, "aac") == 0) {
        info.CType = BASS_CTYPE_STREAM_AAC;
    } else if (std::strcmp(demuxer, "aiff") == 0) {
        info.CType = BASS_CTYPE_STREAM_AIFF;
    } else if (std::strcmp(demuxer, "wav") == 0) {
        info.CType = BASS_CTYPE_STREAM_WAV;
    } else if (mpegAudio) {
        info.CType = codec == AV_CODEC_ID_MP1   ? BASS_CTYPE_STREAM_MP1
                     : codec == AV_CODEC_ID_MP2 ? BASS_CTYPE_STREAM_MP2
                                                : BASS_CTYPE_STREAM_MP3;
    } else {
        info.CType = BASS_CTYPE_STREAM;
    }
}

class TDecoder final : public TSource {
public:
    TDecoder() = default;
    TDecoder(const TDecoder&) = delete;
    TDecoder& operator=(const TDecoder&) = delete;
    ~TDecoder() override;

    bool Open(const QString& file, QWORD offset, QWORD length, bool floatSamples);
    const TSourceInfo& Info() const override { return FInfo; }
    std::size_t Read(void* buffer, std::size_t bytes, bool& ended) override;

private:
    static int ReadPacket(void* opaque, std::uint8_t* buffer, int size);
    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence);

    bool OpenInput(const QString& file);
    bool DecodeMore();
    void FeedPacket();
    bool Convert(const AVFrame* frame);
    bool PrepareResampler(const AVFrame* frame);
    void FlushResampler();
    std::uint8_t* CarrySpace(int frames);
    void CountError();
    void SetLength(const AVStream* stream);

    std::unique_ptr<TFileWindow> FFile;
    std::int64_t FFilePos = 0;
    AVIOContext* FIo = nullptr;
    AVFormatContext* FFormat = nullptr;
    AVCodecContext* FCodec = nullptr;
    SwrContext* FSwr = nullptr;
    AVPacket* FPacket = nullptr;
    AVFrame* FFrame = nullptr;
    int FStreamIndex = -1;

    // What the resampler was set up for, and what it delivers.
    int FSwrFormat = -1;
    int FSwrRate = 0;
    AVChannelLayout FSwrLayout{};
    AVChannelLayout FOutLayout{};
    bool FOutFixed = false;
    AVSampleFormat FOutFormat = AV_SAMPLE_FMT_S16;
    int FFrameBytes = 0;

    // Decoded samples not yet delivered.
    std::vector<std::uint8_t> FCarry;
    std::size_t FCarryStart = 0;
    std::size_t FCarryEnd = 0;

    bool FInputDone = false;  // the decoder has been told that no packet follows
    bool FFinished = false;   // nothing more comes beyond the carry
    int FErrors = 0;          // consecutive
    int FTotalErrors = 0;
    TSourceInfo FInfo;
};

TDecoder::~TDecoder()
{
    swr_free(&FSwr);
    av_frame_free(&FFrame);
    av_packet_free(&FPacket);
    avcodec_free_context(&FCodec);
    avformat_close_input(&FFormat);
    if (FIo) {
        av_freep(&FIo->buffer);
        avio_context_free(&FIo);
    }
    av_channel_layout_uninit(&FSwrLayout);
    av_channel_layout_uninit(&FOutLayout);
}

int TDecoder::ReadPacket(void* opaque, std::uint8_t* buffer, int size)
{
    auto* self = static_cast<TDecoder*>(opaque);
    const std::int64_t got = self->FFile->ReadAt(self->FFilePos, buffer, size);
    if (got < 0)
        return AVERROR(EIO);
    if (got == 0)
        return AVERROR_EOF;
    self->FFilePos += got;
    return static_cast<int>(got);
}

std::int64_t TDecoder::Seek(void* opaque, std::int64_t offset, int whence)
{
    auto* self = static_cast<TDecoder*>(opaque);
    if (whence == AVSEEK_SIZE)
        return self->FFile->Size();
    std::int64_t base = 0;
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET:
        break;
    case SEEK_CUR:
        base = self->FFilePos;
        break;
    case SEEK_END:
        base = self->FFile->Size();
        break;
    default:
        return AVERROR(EINVAL);
    }
    const std::int64_t target = base + offset;
    if (target < 0)
        return AVERROR(EINVAL);
    self->FFilePos = target;
    return target;
}

bool TDecoder::OpenInput(const QString& file)
{
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(KIoBufferSize));
    if (!buffer)
        return false;
    FIo = avio_alloc_context(buffer, KIoBufferSize, 0, this, &TDecoder::ReadPacket, nullptr, &TDecoder::Seek);
    if (!FIo) {
        av_free(buffer);
        return false;
    }
    FFormat = avformat_alloc_context();
    if (!FFormat)
        return false;
    FFormat->pb = FIo;
    FFormat->flags |= AVFMT_FLAG_CUSTOM_IO;
    FFormat->io_open = &RefuseNestedOpen;

    AVDictionary* options = nullptr;
    av_dict_set(&options, "probesize", KProbeSize, 0);
    av_dict_set(&options, "formatprobesize", KFormatProbeSize, 0);
    av_dict_set(&options, "analyzeduration", KAnalyzeDuration, 0);
    // The name only serves the probing (its extension); the data come through FIo.
    const QByteArray name = file.toUtf8();
    const int result = avformat_open_input(&FFormat, name.constData(), nullptr, &options);
    av_dict_free(&options);
    return result >= 0;  // on failure FFormat has been freed and set to null
}

bool TDecoder::Open(const QString& file, QWORD offset, QWORD length, bool floatSamples)
{
    FFile = std::make_unique<TFileWindow>(file, offset, length);
    if (!FFile->IsOpen() || FFile->Size() == 0 || !OpenInput(file))
        return false;

    // Only audio is looked at: other streams are skipped already while probing.
    for (unsigned i = 0; i < FFormat->nb_streams; ++i)
        if (FFormat->streams[i]->codecpar->codec_type != AVMEDIA_TYPE_AUDIO)
            FFormat->streams[i]->discard = AVDISCARD_ALL;
    avformat_find_stream_info(FFormat, nullptr);  // a failure leaves what it could find

    const AVCodec* codec = nullptr;
    FStreamIndex = av_find_best_stream(FFormat, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (FStreamIndex < 0 || !codec)
        return false;
    for (unsigned i = 0; i < FFormat->nb_streams; ++i)
        if (static_cast<int>(i) != FStreamIndex)
            FFormat->streams[i]->discard = AVDISCARD_ALL;
    AVStream* stream = FFormat->streams[FStreamIndex];
    const AVCodecParameters* parameters = stream->codecpar;
    if (parameters->sample_rate <= 0 || parameters->ch_layout.nb_channels <= 0)
        return false;

    FCodec = avcodec_alloc_context3(codec);
    if (!FCodec || avcodec_parameters_to_context(FCodec, parameters) < 0)
        return false;
    FCodec->pkt_timebase = stream->time_base;
    FCodec->thread_count = 1;
    if (avcodec_open2(FCodec, codec, nullptr) < 0)
        return false;
    FPacket = av_packet_alloc();
    FFrame = av_frame_alloc();
    if (!FPacket || !FFrame)
        return false;

    FOutFormat = floatSamples ? AV_SAMPLE_FMT_FLT : AV_SAMPLE_FMT_S16;
    FInfo.Float = floatSamples;
    FInfo.Rate = static_cast<DWORD>(parameters->sample_rate);
    FInfo.Channels = static_cast<DWORD>(parameters->ch_layout.nb_channels);
    Classify(FFormat->iformat->name, parameters->codec_id, FInfo);

    // The first samples are decoded now: they fix the delivered format, and a
    // file of which nothing decodes is refused. A file that holds an audio
    // stream without any packet is an empty stream.
    if (!DecodeMore()) {
        if (FTotalErrors > 0)
            return false;
        FFrameBytes = static_cast<int>(FInfo.Channels) * av_get_bytes_per_sample(FOutFormat);
    }
    SetLength(stream);
    return true;
}

void TDecoder::SetLength(const AVStream* stream)
{
    std::int64_t frames = 0;
    if (stream->duration > 0 && stream->duration != AV_NOPTS_VALUE && stream->time_base.den > 0) {
        std::int64_t duration = stream->duration;
        // An MP3 file with a LAME tag counts the encoder delay that the
        // decoder skips in its duration, and states it as its start time.
        if (std::strcmp(FFormat->iformat->name, "mp3") == 0 && stream->start_time != AV_NOPTS_VALUE &&
            stream->start_time > 0 && stream->start_time < duration)
            duration -= stream->start_time;
        frames = av_rescale(duration, static_cast<std::int64_t>(stream->time_base.num) * FInfo.Rate,
                            stream->time_base.den);
    }
    else if (FFormat->duration > 0 && FFormat->duration != AV_NOPTS_VALUE)
        frames = av_rescale(FFormat->duration, FInfo.Rate, AV_TIME_BASE);
    FInfo.LengthFrames = frames > 0 ? static_cast<QWORD>(frames) : 0;
}

void TDecoder::CountError()
{
    ++FTotalErrors;
    if (++FErrors > KMaxConsecutiveErrors)
        FFinished = true;  // nothing usable comes any more: the stream ends early
}

// Refills the (empty) carry with at least one sample frame; false when
// nothing more comes.
bool TDecoder::DecodeMore()
{
    FCarryStart = FCarryEnd = 0;
    while (!FFinished) {
        const int result = avcodec_receive_frame(FCodec, FFrame);
        if (result == 0) {
            const bool produced = Convert(FFrame);
            av_frame_unref(FFrame);
            if (produced) {
                FErrors = 0;
                return true;
            }
        } else if (result == AVERROR_EOF) {
            FlushResampler();
            FFinished = true;
        } else if (result != AVERROR(EAGAIN)) {
            CountError();
        } else if (FInputDone) {
            FFinished = true;  // drained: no frame can come any more
        } else {
            FeedPacket();
        }
    }
    return FCarryEnd > 0;
}

void TDecoder::FeedPacket()
{
    const int result = av_read_frame(FFormat, FPacket);
    if (result == AVERROR(EAGAIN)) {
        CountError();
        return;
    }
    if (result < 0) {
        // The end of the file, or a read error: deliver what the decoder holds.
        avcodec_send_packet(FCodec, nullptr);
        FInputDone = true;
        return;
    }
    if (FPacket->stream_index == FStreamIndex) {
        const int sent = avcodec_send_packet(FCodec, FPacket);
        if (sent < 0 && sent != AVERROR(EAGAIN))
            CountError();
    }
    av_packet_unref(FPacket);
}

bool TDecoder::PrepareResampler(const AVFrame* frame)
{
    if (!FOutFixed) {
        // The first decoded frame fixes what the stream delivers.
        FOutFixed = true;
        if (av_channel_layout_copy(&FOutLayout, &frame->ch_layout) < 0)
            return false;
        FInfo.Rate = static_cast<DWORD>(frame->sample_rate);
        FInfo.Channels = static_cast<DWORD>(frame->ch_layout.nb_channels);
        FFrameBytes = static_cast<int>(FInfo.Channels) * av_get_bytes_per_sample(FOutFormat);
    }
    if (FSwr && frame->format == FSwrFormat && frame->sample_rate == FSwrRate &&
        av_channel_layout_compare(&frame->ch_layout, &FSwrLayout) == 0)
        return true;
    // The input changed (or this is the first frame): a new resampler that
    // still delivers the stream's own format.
    swr_free(&FSwr);
    av_channel_layout_uninit(&FSwrLayout);
    if (swr_alloc_set_opts2(&FSwr, &FOutLayout, FOutFormat, static_cast<int>(FInfo.Rate),
                            const_cast<AVChannelLayout*>(&frame->ch_layout),
                            static_cast<AVSampleFormat>(frame->format), frame->sample_rate, 0, nullptr) < 0 ||
        swr_init(FSwr) < 0) {
        swr_free(&FSwr);
        return false;
    }
    FSwrFormat = frame->format;
    FSwrRate = frame->sample_rate;
    av_channel_layout_copy(&FSwrLayout, &frame->ch_layout);
    return true;
}

std::uint8_t* TDecoder::CarrySpace(int frames)
{
    const std::size_t needed = FCarryEnd + static_cast<std::size_t>(frames) * FFrameBytes;
    if (FCarry.size() < needed)
        FCarry.resize(needed);
    return FCarry.data() + FCarryEnd;
}

bool TDecoder::Convert(const AVFrame* frame)
{
    if (frame->nb_samples <= 0 || frame->sample_rate <= 0 || frame->ch_layout.nb_channels <= 0)
        return false;
    if (!PrepareResampler(frame)) {
        CountError();
        return false;
    }
    const int room = swr_get_out_samples(FSwr, frame->nb_samples);
    if (room <= 0)
        return false;
    std::uint8_t* out = CarrySpace(room);
    const int made = swr_convert(FSwr, &out, room, const_cast<const std::uint8_t**>(frame->extended_data),
                                 frame->nb_samples);
    if (made < 0) {
        CountError();
        return false;
    }
    FCarryEnd += static_cast<std::size_t>(made) * FFrameBytes;
    return made > 0;
}

void TDecoder::FlushResampler()
{
    if (!FSwr || swr_get_delay(FSwr, FInfo.Rate) <= 0)
        return;
    const int room = swr_get_out_samples(FSwr, 0);
    if (room <= 0)
        return;
    std::uint8_t* out = CarrySpace(room);
    const int made = swr_convert(FSwr, &out, room, nullptr, 0);
    if (made > 0)
        FCarryEnd += static_cast<std::size_t>(made) * FFrameBytes;
}

std::size_t TDecoder::Read(void* buffer, std::size_t bytes, bool& ended)
{
    auto* out = static_cast<std::uint8_t*>(buffer);
    std::size_t done = 0;
    while (done < bytes) {
        if (FCarryStart == FCarryEnd && !DecodeMore())
            break;
        const std::size_t count = std::min(bytes - done, FCarryEnd - FCarryStart);
        std::memcpy(out + done, FCarry.data() + FCarryStart, count);
        FCarryStart += count;
        done += count;
    }
    if (FCarryStart == FCarryEnd && FFinished)
        ended = true;
    return done;
}

}  // namespace

std::unique_ptr<TSource> OpenDecoder(const QString& file, QWORD offset, QWORD length, bool floatSamples)
{
    auto decoder = std::make_unique<TDecoder>();
    if (!decoder->Open(file, offset, length, floatSamples))
        return nullptr;
    return decoder;
}

void SilenceFFmpegLog()
{
    av_log_set_level(AV_LOG_QUIET);
}

}  // namespace AudioLib
