#include "audio/AudioLibDecoder.h"

#include "audio/AudioLibCommentMask.h"
#include "audio/AudioLibFile.h"
#include "audio/AudioLibStatedEnd.h"
#include "common/FileNameBytes.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/avstring.h>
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
// Undecodable data worth more than this much of the source's playing time
// (or a run of errors as long as above) make the stream end as damaged;
// shorter runs are skipped, as players skip a few bad frames.
constexpr double KMaxDamageSeconds = 1.0;
// What a second of the source is taken to weigh when neither its bitrate nor
// its length tells.
constexpr std::int64_t KFallbackBytesPerSecond = 16000;
// A source that ends more than this much of its playing time (and more than
// this share of its length) before the length its header states is cut
// short; less is what codecs and muxers round away (priming, a last frame).
constexpr double KMaxMissingSeconds = 1.0;
constexpr double KMaxMissingShare = 0.01;
// A seek that lands too late for the samples wanted (or for their warm-up)
// is tried this much further back, then from the stream's start.
constexpr double KSeekRetrySeconds = 10.0;

// Owners of FFmpeg's handles: each is freed by the call that belongs to it.
struct TIoContextDeleter {
    void operator()(AVIOContext* io) const
    {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};
struct TFormatContextDeleter {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct TCodecContextDeleter {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct TResamplerDeleter {
    void operator()(SwrContext* swr) const { swr_free(&swr); }
};
struct TPacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct TFrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using TIoContextPtr = std::unique_ptr<AVIOContext, TIoContextDeleter>;
using TFormatContextPtr = std::unique_ptr<AVFormatContext, TFormatContextDeleter>;
using TCodecContextPtr = std::unique_ptr<AVCodecContext, TCodecContextDeleter>;
using TResamplerPtr = std::unique_ptr<SwrContext, TResamplerDeleter>;
using TPacketPtr = std::unique_ptr<AVPacket, TPacketDeleter>;
using TFramePtr = std::unique_ptr<AVFrame, TFrameDeleter>;

// A channel layout that owns what it may have allocated.
struct TChannelLayout {
    AVChannelLayout Layout{};
    TChannelLayout() = default;
    TChannelLayout(const TChannelLayout&) = delete;
    TChannelLayout& operator=(const TChannelLayout&) = delete;
    ~TChannelLayout() { av_channel_layout_uninit(&Layout); }
};

// FFmpeg's warnings and errors go to the decoder that is working on the
// calling thread (each decoder works on one thread at a time), which keeps
// the last one for the reason of a failure.
class TDecoder;
thread_local TDecoder* tLogSink = nullptr;

// Makes the decoder the receiver of FFmpeg's messages while it lives.
class TLogScope {
public:
    explicit TLogScope(TDecoder* decoder) : FPrevious(tLogSink) { tLogSink = decoder; }
    ~TLogScope() { tLogSink = FPrevious; }
    TLogScope(const TLogScope&) = delete;
    TLogScope& operator=(const TLogScope&) = delete;

private:
    TDecoder* FPrevious;
};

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

bool MayHoldAudio(AVMediaType type)
{
    return type == AVMEDIA_TYPE_AUDIO || type == AVMEDIA_TYPE_DATA || type == AVMEDIA_TYPE_UNKNOWN;
}

bool HasSoundStream(const AVFormatContext* format)
{
    for (unsigned i = 0; i < format->nb_streams; ++i)
        if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
            return true;
    return false;
}

// The demuxers that take a stream's length from the file's header: FLAC's
// STREAMINFO, AIFF's frame count, MP3's Xing, Info or VBRI frame count, the
// MP4 family's and Matroska's durations. (Without such a frame count an
// MP3 file's length is estimated from its first bitrate, and FFmpeg says so.)
bool HeaderStatesLength(const char* demuxer)
{
    return std::strcmp(demuxer, "flac") == 0 || std::strcmp(demuxer, "aiff") == 0 ||
           std::strcmp(demuxer, "mp3") == 0 || StartsWith(demuxer, "mov,") || StartsWith(demuxer, "matroska");
}

// Whether the file holds no other stream of sound or pictures that a length
// of the whole file could be the length of.
bool IsSoleStream(const AVFormatContext* format, const AVStream* stream)
{
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream* other = format->streams[i];
        const AVMediaType type = other->codecpar->codec_type;
        if (other != stream && (other->disposition & AV_DISPOSITION_ATTACHED_PIC) == 0 &&
            (type == AVMEDIA_TYPE_AUDIO || type == AVMEDIA_TYPE_VIDEO))
            return false;
    }
    return true;
}

void Classify(const char* demuxer, AVCodecID codec, TSourceInfo& info)
{
    const bool mpegAudio = codec == AV_CODEC_ID_MP1 || codec == AV_CODEC_ID_MP2 || codec == AV_CODEC_ID_MP3;
    info.TagList = TTagListKind::None;
    if (StartsWith(demuxer, "asf")) {
        info.Kind = codec == AV_CODEC_ID_MP3 ? TSourceKind::WmaMp3 : TSourceKind::Wma;
        info.TagList = TTagListKind::Asf;
    } else if (StartsWith(demuxer, "mov,")) {
        info.Kind = TSourceKind::Mp4;
        info.TagList = TTagListKind::Mp4;
    } else if (std::strcmp(demuxer, "ogg") == 0) {
        if (codec == AV_CODEC_ID_VORBIS || codec == AV_CODEC_ID_OPUS) {
            info.Kind = TSourceKind::Ogg;
            info.TagList = codec == AV_CODEC_ID_VORBIS ? TTagListKind::OggVorbis : TTagListKind::OggOpus;
        } else if (codec == AV_CODEC_ID_FLAC) {
            info.Kind = TSourceKind::FlacOgg;
            info.TagList = TTagListKind::OggFlac;
        } else {
            info.Kind = TSourceKind::Other;
            info.TagList = TTagListKind::Container;
        }
    } else if (std::strcmp(demuxer, "flac") == 0) {
        info.Kind = TSourceKind::Flac;
        info.TagList = TTagListKind::Flac;
    } else if (std::strcmp(demuxer, "aac") == 0) {
        info.Kind = TSourceKind::Aac;
    } else if (std::strcmp(demuxer, "aiff") == 0) {
        // FFmpeg gives the NAME, AUTH, ANNO and "(c) " chunks as tags.
        info.Kind = TSourceKind::Aiff;
        info.TagList = TTagListKind::Container;
    } else if (std::strcmp(demuxer, "wav") == 0) {
        // FFmpeg gives the LIST/INFO chunk (INAM, IART, ICMT…) as tags.
        info.Kind = TSourceKind::Wav;
        info.TagList = TTagListKind::Container;
    } else if (mpegAudio) {
        info.Kind = codec == AV_CODEC_ID_MP1   ? TSourceKind::Mp1
                     : codec == AV_CODEC_ID_MP2 ? TSourceKind::Mp2
                                                : TSourceKind::Mp3;
    } else {
        info.Kind = TSourceKind::Other;
        info.TagList = TTagListKind::Container;
    }
}

// The demuxers and codecs whose seeks place a stream at an exact sample:
// the demuxer finds a packet at or before a timestamp, and the timestamps of
// the decoded frames count samples as a whole decoding does. Codecs whose
// frames overlap or draw on earlier ones (MP3's bit reservoir) are
// decoded for `WarmUpSeconds` before the place and dropped: once warmed up,
// FFmpeg's decoders give the very samples they give in a whole decoding (the
// tests compare them). Not here: AAC, whose decoder draws the noise of its
// noise bands from a generator that runs on from the file's start; Ogg
// Vorbis, whose frames' timestamps are off where the block size changes;
// Opus, whose speech layer's filters never quite forget where decoding began.
struct TExactSeek {
    const char* Demuxer;
    AVCodecID Codec;
    double WarmUpSeconds;
};

bool IsPcm(AVCodecID codec)
{
    return codec >= AV_CODEC_ID_PCM_S16LE && codec < AV_CODEC_ID_ADPCM_IMA_QT;
}

std::optional<double> SeekWarmUp(const char* demuxer, AVCodecID codec)
{
    static constexpr const char* KPcmDemuxers[] = {"wav", "aiff", "w64"};
    for (const char* name : KPcmDemuxers)
        if (IsPcm(codec) && std::strcmp(demuxer, name) == 0)
            return 0.0;
    static constexpr TExactSeek KExact[] = {
        {"flac", AV_CODEC_ID_FLAC, 0.0},
        {"wv", AV_CODEC_ID_WAVPACK, 0.0},
        {"tta", AV_CODEC_ID_TTA, 0.0},
        {"mp3", AV_CODEC_ID_MP3, 2.0},
    };
    for (const TExactSeek& exact : KExact)
        if (exact.Codec == codec && std::strcmp(demuxer, exact.Demuxer) == 0)
            return exact.WarmUpSeconds;
    return std::nullopt;
}

void AddTagEntries(const AVDictionary* tags, std::string& list)
{
    const AVDictionaryEntry* entry = nullptr;
    while ((entry = av_dict_get(tags, "", entry, AV_DICT_IGNORE_SUFFIX))) {
        list += entry->key;
        list += '=';
        list += entry->value;
        list += '\0';
    }
}

// The container's tags, then those of the sound's stream (where Ogg and
// Matroska keep theirs), as name=value texts.
std::string ContainerTagList(const AVFormatContext* format, const AVStream* stream)
{
    std::string list;
    AddTagEntries(format->metadata, list);
    AddTagEntries(stream->metadata, list);
    if (!list.empty())
        list += '\0';
    return list;
}

bool ContainsIgnoringCase(const char* text, const char* word)
{
    const std::size_t length = std::strlen(word);
    for (; text && *text; ++text)
        if (av_strncasecmp(text, word, length) == 0)
            return true;
    return false;
}

// FFmpeg names an ID3v2 picture's type in the "comment" entry ("Cover
// (front)"); APE and Matroska give only a key or file name ("Cover Art
// (Front)", "cover.jpg"), taken as the front cover unless it says back.
std::uint32_t AttachedPictureType(const AVDictionary* tags)
{
    const AVDictionaryEntry* entry = nullptr;
    bool cover = false;
    while ((entry = av_dict_get(tags, "", entry, AV_DICT_IGNORE_SUFFIX))) {
        for (const char* text : {entry->key, entry->value}) {
            if (ContainsIgnoringCase(text, "back"))
                return 4;
            cover = cover || ContainsIgnoringCase(text, "front") || ContainsIgnoringCase(text, "cover");
        }
    }
    return cover ? 3 : 0;
}

std::vector<TPicture> AttachedPictures(const AVFormatContext* format)
{
    std::vector<TPicture> pictures;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream* stream = format->streams[i];
        const AVPacket& picture = stream->attached_pic;
        if ((stream->disposition & AV_DISPOSITION_ATTACHED_PIC) == 0 || picture.size <= 0 ||
            static_cast<std::size_t>(picture.size) > KMaxPictureBytes)
            continue;
        QByteArray image(reinterpret_cast<const char*>(picture.data), picture.size);
        if (auto made = MakePicture(std::move(image), AttachedPictureType(stream->metadata), QString()))
            pictures.push_back(std::move(*made));
    }
    return pictures;
}

class TDecoder final : public TSource {
public:
    TDecoder() = default;
    TDecoder(const TDecoder&) = delete;
    TDecoder& operator=(const TDecoder&) = delete;
    ~TDecoder() override = default;

    bool Open(const QString& file, std::uint64_t offset, std::uint64_t length, bool floatSamples, TOpenError& error);
    // Only what the header and the probing tell: the stream's format and length.
    bool ReadLength(const QString& file, TSourceLength& length);
    const TSourceInfo& Info() const override { return FInfo; }
    std::size_t Read(void* buffer, std::size_t bytes, bool& ended) override;
    TSourceFault Fault() const override { return FFault; }
    TSeekResult Seek(std::uint64_t frame) override;

private:
    // How a try to place the stream went.
    enum class TPlacing : std::uint8_t { Placed, TooLate, Failed };
    static int ReadPacket(void* opaque, std::uint8_t* buffer, int size);
    static std::int64_t SeekFile(void* opaque, std::int64_t offset, int whence);

    bool OpenInput(const QString& file);
    bool OpenFile(const QString& file, std::uint64_t offset, std::uint64_t length, TOpenError& error);
    const AVStream* FindAudioStream(const AVCodec** codec, TOpenError& error);
    bool DecodeMore();
    TPlacing PlaceAt(std::uint64_t frame, std::int64_t from, std::int64_t warmUp);
    void RestartAt(std::int64_t from);
    std::int64_t FramePlace(const AVFrame* frame) const;
    void FeedPacket();
    void NotePacketPlace(std::int64_t pos, std::int64_t size);
    bool Convert(const AVFrame* frame);
    bool FixOutput(const AVFrame* frame);
    bool IsDelivered(const AVFrame* frame) const;
    bool PrepareResampler(const AVFrame* frame);
    void FlushResampler();
    std::uint8_t* CarrySpace(int frames);
    void CountError();
    void CountBadPacket(std::int64_t size);
    void CheckDamage();
    void EndDamaged(TFaultKind kind, const QString& text);
    void NoteEndOfInput();
    void EndDecoding();
    void CheckStatedEnd();
    void SetLength(const AVStream* stream);
    void SetStatedLength(const AVStream* stream);
    void SetWaveStatedLength(const AVStream* stream);
    void SetDamageLimit(const AVStream* stream);

    std::unique_ptr<TFileWindow> FFile;
    std::int64_t FFilePos = 0;
    // The format context reads through the I/O context: it is declared after
    // it, so that it goes first.
    TIoContextPtr FIo;
    TFormatContextPtr FFormat;
    TCodecContextPtr FCodec;
    TResamplerPtr FSwr;
    TPacketPtr FPacket;
    TFramePtr FFrame;
    int FStreamIndex = -1;

    // What the resampler was set up for, and what it delivers.
    int FSwrFormat = -1;
    int FSwrRate = 0;
    TChannelLayout FSwrLayout;
    TChannelLayout FOutLayout;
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

    // Damage: the bytes of the file that did not decode since the last frame
    // that did (skipped by the demuxer or refused by the decoder), and where
    // the file's data were expected to go on.
    std::int64_t FBadBytes = 0;
    std::int64_t FNextPacketPos = -1;
    std::int64_t FBlockPos = -1;  // where the last packet's block began
    std::int64_t FLastPacketSize = 0;
    std::int64_t FMaxBadBytes = KFallbackBytesPerSecond;
    std::uint64_t FDecodedFrames = 0;  // sample frames produced so far
    std::int64_t FPackets = 0;         // of the sound's stream, read from the file
    // The timestamp of the first samples delivered, in the stream's time
    // base: where a seek counts sample frames from. None: no seek is exact.
    std::int64_t FOriginPts = AV_NOPTS_VALUE;
    bool FOriginSeen = false;

    // Where the file's own header says the sound ends: sample frames (0: it
    // states none that can be trusted), or, for a compressed wave file whose
    // data chunk the file holds only in part, the share of it that is there
    // (below 1). An Ogg file states nothing, but may stop inside a page.
    std::uint64_t FStatedFrames = 0;
    double FPresentShare = 1.0;
    bool FTornPage = false;
    TSourceFault FFault;       // Position in sample frames here
    QString FLastLogLine;

    friend void LogToDecoder(void*, int, const char*, va_list);
    TSourceInfo FInfo;
};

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

std::int64_t TDecoder::SeekFile(void* opaque, std::int64_t offset, int whence)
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
    FIo.reset(avio_alloc_context(buffer, KIoBufferSize, 0, this, &TDecoder::ReadPacket, nullptr, &TDecoder::SeekFile));
    if (!FIo) {
        av_free(buffer);
        return false;
    }
    AVFormatContext* format = avformat_alloc_context();
    if (!format)
        return false;
    format->pb = FIo.get();
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    format->io_open = &RefuseNestedOpen;

    AVDictionary* options = nullptr;
    av_dict_set(&options, "probesize", KProbeSize, 0);
    av_dict_set(&options, "formatprobesize", KFormatProbeSize, 0);
    av_dict_set(&options, "analyzeduration", KAnalyzeDuration, 0);
    // The name only serves the probing (its extension); the data come through FIo.
    const QByteArray name = FileNameBytes(file);
    const int result = avformat_open_input(&format, name.constData(), nullptr, &options);
    av_dict_free(&options);
    FFormat.reset(format);  // on failure the call has freed it and left null
    return result >= 0;
}

// Opens the file and its demuxer; `error` says why not.
bool TDecoder::OpenFile(const QString& file, std::uint64_t offset, std::uint64_t length, TOpenError& error)
{
    FFile = std::make_unique<TFileWindow>(file, offset, length);
    if (!FFile->IsOpen()) {
        error = {TOpenFailure::Unreadable, FFile->ErrorText()};
        return false;
    }
    HideCommentLists(*FFile);  // their tags are read by TagLib
    error = {TOpenFailure::NotAudio, QString()};
    if (FFile->Size() == 0 || !OpenInput(file)) {
        error.Text = FLastLogLine;
        return false;
    }
    return true;
}

// The best audio stream with a format, the others discarded; null when
// there is none (`error` says why). `codec` receives its decoder.
const AVStream* TDecoder::FindAudioStream(const AVCodec** codec, TOpenError& error)
{
    // Only audio is looked at: pictures, subtitles and attachments are
    // skipped already while probing. A stream of yet unknown content stays:
    // an MPEG transport stream declares some sound only as private data
    // (AAC or AC-3 of a Blu-ray or camcorder .m2ts), which the probing then
    // recognises by its packets.
    for (unsigned i = 0; i < FFormat->nb_streams; ++i)
        if (!MayHoldAudio(FFormat->streams[i]->codecpar->codec_type))
            FFormat->streams[i]->discard = AVDISCARD_ALL;
    avformat_find_stream_info(FFormat.get(), nullptr);  // a failure leaves what it could find

    FStreamIndex = av_find_best_stream(FFormat.get(), AVMEDIA_TYPE_AUDIO, -1, -1, codec, 0);
    if (FStreamIndex == AVERROR_STREAM_NOT_FOUND && FFormat->nb_streams > 0) {
        // Pictures, subtitles or data, but no sound. A sound stream without
        // a rate or channels is what a demuxer chosen by the file's name
        // makes of bytes that are not its kind at all.
        error = {HasSoundStream(FFormat.get()) ? TOpenFailure::NotAudio : TOpenFailure::NoSound, QString()};
        return nullptr;
    }
    if (FStreamIndex == AVERROR_DECODER_NOT_FOUND) {
        error = {TOpenFailure::CannotDecode, QCoreApplication::translate("AudioLibrary", "no decoder for its kind of sound")};
        return nullptr;
    }
    if (FStreamIndex < 0 || !*codec)
        return nullptr;
    for (unsigned i = 0; i < FFormat->nb_streams; ++i)
        if (static_cast<int>(i) != FStreamIndex)
            FFormat->streams[i]->discard = AVDISCARD_ALL;
    const AVStream* stream = FFormat->streams[FStreamIndex];
    const AVCodecParameters* parameters = stream->codecpar;
    if (parameters->sample_rate <= 0 || parameters->ch_layout.nb_channels <= 0)
        return nullptr;
    return stream;
}

bool TDecoder::ReadLength(const QString& file, TSourceLength& length)
{
    const TLogScope log(this);
    TOpenError error;
    const AVCodec* codec = nullptr;
    if (!OpenFile(file, 0, 0, error))
        return false;
    const AVStream* stream = FindAudioStream(&codec, error);
    if (!stream)
        return false;
    FInfo.Rate = static_cast<std::uint32_t>(stream->codecpar->sample_rate);
    FInfo.Channels = static_cast<std::uint32_t>(stream->codecpar->ch_layout.nb_channels);
    SetLength(stream);
    if (FInfo.LengthFrames == 0)
        return false;
    length = {static_cast<double>(FInfo.LengthFrames) / FInfo.Rate, FInfo.Rate, FInfo.Channels};
    return true;
}

bool TDecoder::Open(const QString& file, std::uint64_t offset, std::uint64_t length, bool floatSamples, TOpenError& error)
{
    const TLogScope log(this);
    if (!OpenFile(file, offset, length, error))
        return false;
    const AVCodec* codec = nullptr;
    const AVStream* stream = FindAudioStream(&codec, error);
    if (!stream)
        return false;
    const AVCodecParameters* parameters = stream->codecpar;

    FCodec.reset(avcodec_alloc_context3(codec));
    if (!FCodec || avcodec_parameters_to_context(FCodec.get(), parameters) < 0)
        return false;
    FCodec->pkt_timebase = stream->time_base;
    FCodec->thread_count = 1;
    if (avcodec_open2(FCodec.get(), codec, nullptr) < 0)
        return false;
    FPacket.reset(av_packet_alloc());
    FFrame.reset(av_frame_alloc());
    if (!FPacket || !FFrame) {
        error = {TOpenFailure::OutOfMemory, QString()};
        return false;
    }

    FOutFormat = floatSamples ? AV_SAMPLE_FMT_FLT : AV_SAMPLE_FMT_S16;
    FInfo.Float = floatSamples;
    FInfo.Rate = static_cast<std::uint32_t>(parameters->sample_rate);
    FInfo.Channels = static_cast<std::uint32_t>(parameters->ch_layout.nb_channels);
    Classify(FFormat->iformat->name, parameters->codec_id, FInfo);
    if (FInfo.TagList == TTagListKind::Container) {
        FInfo.ContainerTags = ContainerTagList(FFormat.get(), stream);
        FInfo.ContainerPictures = AttachedPictures(FFormat.get());
    }
    SetLength(stream);
    SetStatedLength(stream);
    SetDamageLimit(stream);

    // The first samples are decoded now: they fix the delivered format, and a
    // file of which nothing decodes is refused, also one whose packets give
    // no sample without a word of complaint. A stream without any packet is
    // an empty stream, and one that stops before its first samples but
    // states a length opens to end at once as cut short.
    if (!DecodeMore()) {
        const bool cutShort = FFault.Kind == TFaultKind::CutShort;
        if (!cutShort && (FTotalErrors > 0 || FFault.Kind != TFaultKind::None || FPackets > 0)) {
            error.Text = FFault.Kind == TFaultKind::Read ? FFault.Text : FLastLogLine;
            error.Kind = FFault.Kind == TFaultKind::Read ? TOpenFailure::Unreadable : TOpenFailure::NotAudio;
            return false;
        }
        FFrameBytes = static_cast<int>(FInfo.Channels) * av_get_bytes_per_sample(FOutFormat);
    }
    error = {};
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
    FInfo.LengthFrames = frames > 0 ? static_cast<std::uint64_t>(frames) : 0;
}

void TDecoder::SetStatedLength(const AVStream* stream)
{
    const char* demuxer = FFormat->iformat->name;
    if (std::strcmp(demuxer, "ogg") == 0) {
        FTornPage = EndsInsideOggPage(*FFile);
        return;
    }
    if (std::strcmp(demuxer, "wav") == 0) {
        SetWaveStatedLength(stream);
        return;
    }
    // FFmpeg takes an ASF file's play time only while the file is about the
    // size its header states: a shorter file is held to that play time.
    if (StartsWith(demuxer, "asf")) {
        const std::optional<TAsfFileProperties> properties = AsfFileProperties(*FFile);
        if (properties && FFile->Size() < properties->FileSize)
            FStatedFrames = static_cast<std::uint64_t>(properties->Seconds * FInfo.Rate);
        return;
    }
    // A length that FFmpeg estimated (from a bitrate, or from the last
    // timestamps) is no length the file states.
    const bool ownLength = stream->duration > 0 && stream->duration != AV_NOPTS_VALUE;
    if (HeaderStatesLength(demuxer) && FFormat->duration_estimation_method == AVFMT_DURATION_FROM_STREAM &&
        (ownLength || IsSoleStream(FFormat.get(), stream)))
        FStatedFrames = FInfo.LengthFrames;
}

// FFmpeg states a wave file's length from its data chunk only while the file
// holds the chunk whole, and estimates it from the file's size otherwise:
// the chunk is read here. Its samples are counted exactly where the codec
// gives each sample its bits (PCM); for other codecs the share of the chunk
// that is there tells, once the samples that it holds are known.
void TDecoder::SetWaveStatedLength(const AVStream* stream)
{
    const std::optional<TWaveData> data = WaveDataChunk(*FFile);
    if (!data)
        return;
    const std::int64_t present = std::max<std::int64_t>(FFile->Size() - data->Start, 0);
    if (present >= data->Size)
        return;
    const int bits = av_get_exact_bits_per_sample(stream->codecpar->codec_id);
    const auto frameBits = static_cast<std::int64_t>(bits) * stream->codecpar->ch_layout.nb_channels;
    if (bits > 0 && frameBits > 0)
        FStatedFrames = static_cast<std::uint64_t>(data->Size * 8 / frameBits);
    else
        FPresentShare = static_cast<double>(present) / static_cast<double>(data->Size);
}

void TDecoder::SetDamageLimit(const AVStream* stream)
{
    std::int64_t bytesPerSecond = 0;
    if (stream->codecpar->bit_rate > 0)
        bytesPerSecond = stream->codecpar->bit_rate / 8;
    else if (FInfo.LengthFrames > 0 && FInfo.Rate > 0)
        bytesPerSecond = av_rescale(FFile->Size(), FInfo.Rate, static_cast<std::int64_t>(FInfo.LengthFrames));
    if (bytesPerSecond <= 0)
        bytesPerSecond = KFallbackBytesPerSecond;
    FMaxBadBytes = static_cast<std::int64_t>(static_cast<double>(bytesPerSecond) * KMaxDamageSeconds);
}

void TDecoder::EndDamaged(TFaultKind kind, const QString& text)
{
    // The fault lies where the last good samples ended.
    FFault = {kind, FDecodedFrames, text};
    FFinished = true;
}

void TDecoder::CheckDamage()
{
    if (FBadBytes > FMaxBadBytes || FErrors > KMaxConsecutiveErrors)
        EndDamaged(TFaultKind::Damaged, FLastLogLine);
}

// Nothing more comes: where the file stops is checked against where its
// header says that it ends.
void TDecoder::EndDecoding()
{
    FFinished = true;
    CheckStatedEnd();
}

void TDecoder::CheckStatedEnd()
{
    if (FFault.Kind != TFaultKind::None)
        return;
    std::uint64_t stated = FStatedFrames;
    if (stated == 0 && FPresentShare < 1.0 && FDecodedFrames > 0)
        stated = static_cast<std::uint64_t>(static_cast<double>(FDecodedFrames) / FPresentShare);
    const double slack = std::max(FInfo.Rate * KMaxMissingSeconds, static_cast<double>(stated) * KMaxMissingShare);
    if (stated > 0 && static_cast<double>(stated) > static_cast<double>(FDecodedFrames) + slack)
        FFault = {TFaultKind::CutShort, FDecodedFrames, QString(), stated};
    else if (FTornPage)
        FFault = {TFaultKind::CutShort, FDecodedFrames, QString(), 0};
}

void TDecoder::CountError()
{
    ++FTotalErrors;
    ++FErrors;
    CheckDamage();
}

void TDecoder::CountBadPacket(std::int64_t size)
{
    FBadBytes += std::max<std::int64_t>(size, 0);
    CountError();
}

// No packet follows. A read error ends the stream as unreadable. Otherwise,
// when the samples fall short of the stated length, what the demuxer left of
// the file after the last packet did not decode: with what went before it,
// it may make the end damaged rather than merely early (a file cut short
// ends cleanly; one whose back part is overwritten does not).
void TDecoder::NoteEndOfInput()
{
    if (FFile->ReadFailed()) {
        EndDamaged(TFaultKind::Read, FFile->ErrorText());
        return;
    }
    const auto slack = static_cast<std::uint64_t>(FInfo.Rate * KMaxDamageSeconds);
    const bool shortOfLength = FInfo.LengthFrames > FDecodedFrames + slack;
    if (shortOfLength && FFormat->nb_streams == 1 && FNextPacketPos >= 0)
        FBadBytes += std::max<std::int64_t>(FFile->Size() - FNextPacketPos, 0);
    CheckDamage();
}

// Refills the (empty) carry with at least one sample frame; false when
// nothing more comes.
bool TDecoder::DecodeMore()
{
    FCarryStart = FCarryEnd = 0;
    while (!FFinished) {
        const int result = avcodec_receive_frame(FCodec.get(), FFrame.get());
        if (result == 0) {
            if (!FOriginSeen && FFrame->nb_samples > 0) {
                FOriginSeen = true;
                FOriginPts = FFrame->pts;
            }
            const bool produced = Convert(FFrame.get());
            av_frame_unref(FFrame.get());
            if (produced) {
                FErrors = 0;
                FBadBytes = 0;  // a short run of bad data is skipped
                return true;
            }
        } else if (result == AVERROR_EOF) {
            FlushResampler();
            EndDecoding();
        } else if (result != AVERROR(EAGAIN)) {
            CountBadPacket(FLastPacketSize);
        } else if (FInputDone) {
            EndDecoding();  // drained: no frame can come any more
        } else {
            FeedPacket();
        }
    }
    return FCarryEnd > 0;
}

// Packets that the container packs into one block (an Ogg page of Speex or
// Opus packets) all report where the block begins: they follow each other
// inside it, and only the gap before the next block counts as skipped.
void TDecoder::NotePacketPlace(std::int64_t pos, std::int64_t size)
{
    if (pos == FBlockPos && FNextPacketPos >= 0) {
        FNextPacketPos += size;
        return;
    }
    if (FNextPacketPos >= 0 && FFormat->nb_streams == 1 && pos > FNextPacketPos)
        FBadBytes += pos - FNextPacketPos;
    FBlockPos = pos;
    FNextPacketPos = pos + size;
}

void TDecoder::FeedPacket()
{
    const int result = av_read_frame(FFormat.get(), FPacket.get());
    if (result == AVERROR(EAGAIN)) {
        CountError();
        return;
    }
    if (result < 0) {
        // No more packets: deliver what the decoder holds, unless the end
        // is a fault.
        avcodec_send_packet(FCodec.get(), nullptr);
        FInputDone = true;
        NoteEndOfInput();
        return;
    }
    if (FPacket->stream_index == FStreamIndex) {
        // Bytes that the demuxer skipped to find this packet did not decode.
        // (With other streams in the file their packets lie between ours.)
        if (FPacket->pos >= 0)
            NotePacketPlace(FPacket->pos, FPacket->size);
        FLastPacketSize = FPacket->size;
        ++FPackets;
        const int sent = avcodec_send_packet(FCodec.get(), FPacket.get());
        if (sent < 0 && sent != AVERROR(EAGAIN))
            CountBadPacket(FPacket->size);
        else
            CheckDamage();
    }
    av_packet_unref(FPacket.get());
}

bool TDecoder::FixOutput(const AVFrame* frame)
{
    // The first decoded frame fixes what the stream delivers.
    FOutFixed = true;
    if (av_channel_layout_copy(&FOutLayout.Layout, &frame->ch_layout) < 0)
        return false;
    // The lengths counted at the rate the stream's parameters gave (an AAC
    // stream with SBR decodes at twice the rate its header names).
    const auto rate = static_cast<std::uint32_t>(frame->sample_rate);
    if (FInfo.Rate > 0 && rate != FInfo.Rate) {
        FInfo.LengthFrames =
            static_cast<std::uint64_t>(av_rescale(static_cast<std::int64_t>(FInfo.LengthFrames), rate, FInfo.Rate));
        FStatedFrames = static_cast<std::uint64_t>(av_rescale(static_cast<std::int64_t>(FStatedFrames), rate, FInfo.Rate));
    }
    FInfo.Rate = static_cast<std::uint32_t>(frame->sample_rate);
    FInfo.Channels = static_cast<std::uint32_t>(frame->ch_layout.nb_channels);
    FFrameBytes = static_cast<int>(FInfo.Channels) * av_get_bytes_per_sample(FOutFormat);
    return true;
}

bool TDecoder::IsDelivered(const AVFrame* frame) const
{
    return !FSwr && frame->format == FOutFormat && frame->sample_rate == static_cast<int>(FInfo.Rate) &&
           av_channel_layout_compare(&frame->ch_layout, &FOutLayout.Layout) == 0;
}

bool TDecoder::PrepareResampler(const AVFrame* frame)
{
    if (FSwr && frame->format == FSwrFormat && frame->sample_rate == FSwrRate &&
        av_channel_layout_compare(&frame->ch_layout, &FSwrLayout.Layout) == 0)
        return true;
    // The input changed (or this is the first frame): a new resampler that
    // still delivers the stream's own format.
    FSwr.reset();
    av_channel_layout_uninit(&FSwrLayout.Layout);
    SwrContext* swr = nullptr;
    const int made = swr_alloc_set_opts2(&swr, &FOutLayout.Layout, FOutFormat, static_cast<int>(FInfo.Rate),
                                         const_cast<AVChannelLayout*>(&frame->ch_layout),
                                         static_cast<AVSampleFormat>(frame->format),
                                         frame->sample_rate, 0, nullptr);
    FSwr.reset(swr);
    if (made < 0 || swr_init(FSwr.get()) < 0) {
        FSwr.reset();
        return false;
    }
    FSwrFormat = frame->format;
    FSwrRate = frame->sample_rate;
    av_channel_layout_copy(&FSwrLayout.Layout, &frame->ch_layout);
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
    if (!FOutFixed && !FixOutput(frame)) {
        CountError();
        return false;
    }
    if (IsDelivered(frame)) {
        // Interleaved samples of the stream's own format: no resampler needed.
        const std::size_t bytes = static_cast<std::size_t>(frame->nb_samples) * FFrameBytes;
        std::memcpy(CarrySpace(frame->nb_samples), frame->data[0], bytes);
        FCarryEnd += bytes;
        FDecodedFrames += static_cast<std::uint64_t>(frame->nb_samples);
        return true;
    }
    if (!PrepareResampler(frame)) {
        CountError();
        return false;
    }
    const int room = swr_get_out_samples(FSwr.get(), frame->nb_samples);
    if (room <= 0)
        return false;
    std::uint8_t* out = CarrySpace(room);
    const int made = swr_convert(FSwr.get(), &out, room, const_cast<const std::uint8_t**>(frame->extended_data),
                                 frame->nb_samples);
    if (made < 0) {
        CountError();
        return false;
    }
    FCarryEnd += static_cast<std::size_t>(made) * FFrameBytes;
    FDecodedFrames += static_cast<std::uint64_t>(made);
    return made > 0;
}

void TDecoder::FlushResampler()
{
    if (!FSwr || swr_get_delay(FSwr.get(), FInfo.Rate) <= 0)
        return;
    const int room = swr_get_out_samples(FSwr.get(), 0);
    if (room <= 0)
        return;
    std::uint8_t* out = CarrySpace(room);
    const int made = swr_convert(FSwr.get(), &out, room, nullptr, 0);
    if (made > 0) {
        FCarryEnd += static_cast<std::size_t>(made) * FFrameBytes;
        FDecodedFrames += static_cast<std::uint64_t>(made);
    }
}

// The sample frame of the source at which a decoded frame starts, counted
// from the first samples delivered.
std::int64_t TDecoder::FramePlace(const AVFrame* frame) const
{
    const AVRational timeBase = FFormat->streams[FStreamIndex]->time_base;
    return av_rescale_q(frame->pts - FOriginPts, timeBase, AVRational{1, static_cast<int>(FInfo.Rate)});
}

// Moves the demuxer to a packet at or before sample frame `from` and starts
// decoding afresh there; the fault accounting starts anew as well.
void TDecoder::RestartAt(std::int64_t from)
{
    const AVRational timeBase = FFormat->streams[FStreamIndex]->time_base;
    const std::int64_t timestamp =
        FOriginPts + av_rescale_q(from, AVRational{1, static_cast<int>(FInfo.Rate)}, timeBase);
    FFinished = av_seek_frame(FFormat.get(), FStreamIndex, timestamp, AVSEEK_FLAG_BACKWARD) < 0;
    avcodec_flush_buffers(FCodec.get());
    FSwr.reset();
    FCarryStart = FCarryEnd = 0;
    FInputDone = false;
    FErrors = 0;
    FBadBytes = 0;
    FNextPacketPos = -1;
    FBlockPos = -1;
}

// Decodes from the packet at or before `from` and drops the samples before
// `frame`; the frames decoded before it must make one unbroken run from
// `warmUp` sample frames before it on (or from the stream's start).
TDecoder::TPlacing TDecoder::PlaceAt(std::uint64_t frame, std::int64_t from, std::int64_t warmUp)
{
    RestartAt(from);
    const auto target = static_cast<std::int64_t>(frame);
    std::int64_t runStart = 0;
    std::int64_t next = 0;  // where the run goes on
    bool first = true;
    while (!FFinished) {
        const int result = avcodec_receive_frame(FCodec.get(), FFrame.get());
        if (result == AVERROR(EAGAIN) && !FInputDone) {
            FeedPacket();
            continue;
        }
        if (result == AVERROR_EOF || result == AVERROR(EAGAIN))
            return TPlacing::Failed;  // the stream ends before the frame
        if (result < 0 || FFrame->nb_samples <= 0)
            continue;  // a packet that gave nothing: the run breaks at the next frame
        if (FFrame->pts == AV_NOPTS_VALUE) {
            av_frame_unref(FFrame.get());
            return TPlacing::Failed;
        }
        const std::int64_t place = FramePlace(FFrame.get());
        if (first || place != next) {
            // The warm-up starts here: it must start early enough.
            first = false;
            runStart = place;
            if (place > 0 && place > target - warmUp) {
                av_frame_unref(FFrame.get());
                return TPlacing::TooLate;
            }
        }
        FCarryStart = FCarryEnd = 0;
        const bool converted = Convert(FFrame.get());
        av_frame_unref(FFrame.get());
        if (!converted || FFrameBytes <= 0)
            return TPlacing::Failed;
        next = place + static_cast<std::int64_t>(FCarryEnd / static_cast<std::size_t>(FFrameBytes));
        if (next > target) {
            FCarryStart = static_cast<std::size_t>(target - place) * static_cast<std::size_t>(FFrameBytes);
            FDecodedFrames = static_cast<std::uint64_t>(next);
            FErrors = 0;
            FBadBytes = 0;
            return runStart <= target ? TPlacing::Placed : TPlacing::Failed;
        }
        FCarryStart = FCarryEnd = 0;
    }
    return TPlacing::Failed;
}

TSeekResult TDecoder::Seek(std::uint64_t frame)
{
    const TLogScope log(this);
    const AVCodecID codec = FFormat->streams[FStreamIndex]->codecpar->codec_id;
    const std::optional<double> warmUpSeconds = SeekWarmUp(FFormat->iformat->name, codec);
    if (!warmUpSeconds || FOriginPts == AV_NOPTS_VALUE || !FOutFixed || FFault.Kind != TFaultKind::None ||
        FInfo.LengthFrames == 0 || frame >= FInfo.LengthFrames || (FFormat->iformat->flags & AVFMT_NOTIMESTAMPS) != 0)
        return TSeekResult::NotTried;
    const auto target = static_cast<std::int64_t>(frame);
    const auto warmUp = static_cast<std::int64_t>(*warmUpSeconds * FInfo.Rate);
    const auto retry = static_cast<std::int64_t>(KSeekRetrySeconds * FInfo.Rate);
    // Further back each time the demuxer lands too late, at last at the start.
    for (const std::int64_t from : {target - warmUp, target - warmUp - retry, std::int64_t(0)}) {
        const TPlacing placing = PlaceAt(frame, std::max<std::int64_t>(from, 0), warmUp);
        if (placing == TPlacing::Placed)
            return TSeekResult::Placed;
        if (placing == TPlacing::Failed || from <= 0)
            break;
    }
    // Where it stands now, nothing it delivers can be trusted.
    FCarryStart = FCarryEnd = 0;
    FFinished = true;
    FFault = {TFaultKind::Read, 0, QCoreApplication::translate("AudioLibrary", "the file cannot be positioned")};
    return TSeekResult::Lost;
}

std::size_t TDecoder::Read(void* buffer, std::size_t bytes, bool& ended)
{
    const TLogScope log(this);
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

bool DecoderLength(const QString& file, TSourceLength& length)
{
    length = {};
    TDecoder decoder;
    return decoder.ReadLength(file, length);
}

std::unique_ptr<TSource> OpenDecoder(const QString& file, std::uint64_t offset, std::uint64_t length, bool floatSamples,
                                     TOpenError& error)
{
    auto decoder = std::make_unique<TDecoder>();
    if (!decoder->Open(file, offset, length, floatSamples, error))
        return nullptr;
    return decoder;
}

namespace {

void LogToDecoder(void*, int level, const char* format, va_list arguments)
{
    if (level > AV_LOG_WARNING || !tLogSink)
        return;
    char line[512];
    std::vsnprintf(line, sizeof line, format, arguments);
    const QString text = QString::fromUtf8(line).trimmed();
    if (!text.isEmpty())
        tLogSink->FLastLogLine = text;
}

}  // namespace

void KeepFFmpegLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        av_log_set_level(AV_LOG_WARNING);
        av_log_set_callback(&LogToDecoder);
    });
}

}  // namespace AudioLib
