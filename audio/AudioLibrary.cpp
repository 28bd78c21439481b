#include "audio/AudioLibrary.h"

#include "common/EncoderProcess.h"

#include <array>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

using namespace AudioLib;

namespace {

// One stream: a decoding stream on a file or a user stream, with the
// encoders fed by its reads.
struct TChannel {
    // Held by each read, so that a stream is read by one thread at a time and
    // is not freed during a read. Never held while the library's lock is.
    std::mutex ReadLock;
    std::unique_ptr<TAudioSource> Source;  // null for a user stream
    STREAMPROC* Proc = nullptr;
    void* User = nullptr;
    DWORD Handle = 0;
    DWORD Rate = 0;
    DWORD Channels = 0;
    bool Float = false;
    DWORD CType = BASS_CTYPE_STREAM_USER;
    QWORD LengthFrames = 0;
    std::vector<std::shared_ptr<TEncoderProcess>> Encoders;  // under ReadLock

    std::atomic<QWORD> DeliveredBytes{0};  // in the stream's own sample format
    std::atomic<bool> Ended{false};
    bool Freed = false;                   // under ReadLock

    std::size_t SampleBytes() const { return Float ? sizeof(float) : sizeof(std::int16_t); }
};

// The library-wide state: whether it is started, and the handle table.
// Guarded by one mutex that is held only to look up, add and remove entries,
// never during decoding or a stream procedure.
class TLibrary {
public:
    bool Init()
    {
        std::lock_guard<std::mutex> lock(FLock);
        ++FUsers;
        return true;
    }

    // One user fewer; true when that was the last one.
    bool Leave()
    {
        std::lock_guard<std::mutex> lock(FLock);
        if (FUsers > 0)
            --FUsers;
        return FUsers == 0;
    }

    bool IsReady()
    {
        std::lock_guard<std::mutex> lock(FLock);
        return FUsers > 0;
    }

    // Registers the stream under a new handle; 0 when the library is not started.
    DWORD Add(const std::shared_ptr<TChannel>& channel)
    {
        std::lock_guard<std::mutex> lock(FLock);
        if (FUsers == 0)
            return 0;
        channel->Handle = NewHandle();
        FChannels.emplace(channel->Handle, channel);
        return channel->Handle;
    }

    DWORD AddEncoder(const std::shared_ptr<TEncoderProcess>& encoder, DWORD channel)
    {
        std::lock_guard<std::mutex> lock(FLock);
        if (FChannels.find(channel) == FChannels.end())
            return 0;  // freed meanwhile
        const DWORD handle = NewHandle();
        FEncoders.emplace(handle, TEncoderEntry{encoder, channel});
        return handle;
    }

    std::shared_ptr<TChannel> Find(DWORD handle)
    {
        std::lock_guard<std::mutex> lock(FLock);
        const auto found = FChannels.find(handle);
        return found == FChannels.end() ? nullptr : found->second;
    }

    std::shared_ptr<TEncoderProcess> FindEncoder(DWORD handle)
    {
        std::lock_guard<std::mutex> lock(FLock);
        const auto found = FEncoders.find(handle);
        return found == FEncoders.end() ? nullptr : found->second.Encoder;
    }

    // Takes the stream (and its encoders' handles) out of the table.
    std::shared_ptr<TChannel> Remove(DWORD handle)
    {
        std::lock_guard<std::mutex> lock(FLock);
        const auto found = FChannels.find(handle);
        if (found == FChannels.end())
            return nullptr;
        std::shared_ptr<TChannel> channel = std::move(found->second);
        FChannels.erase(found);
        RemoveEncodersOf(handle);
        return channel;
    }

    // Takes every stream out of the table.
    std::vector<std::shared_ptr<TChannel>> RemoveAll()
    {
        std::lock_guard<std::mutex> lock(FLock);
        std::vector<std::shared_ptr<TChannel>> channels;
        channels.reserve(FChannels.size());
        for (auto& entry : FChannels)
            channels.push_back(std::move(entry.second));
        FChannels.clear();
        FEncoders.clear();
        return channels;
    }

private:
    struct TEncoderEntry {
        std::shared_ptr<TEncoderProcess> Encoder;
        DWORD Channel;
    };

    DWORD NewHandle()
    {
        if (++FLastHandle == 0)
            ++FLastHandle;  // after 2^32 handles: 0 stays "none"
        return FLastHandle;
    }

    void RemoveEncodersOf(DWORD channel)
    {
        for (auto entry = FEncoders.begin(); entry != FEncoders.end();)
            entry = entry->second.Channel == channel ? FEncoders.erase(entry) : std::next(entry);
    }

    std::mutex FLock;
    int FUsers = 0;  // BASS_Init calls not yet matched by BASS_Free
    DWORD FLastHandle = 0;
    std::unordered_map<DWORD, std::shared_ptr<TChannel>> FChannels;
    std::unordered_map<DWORD, TEncoderEntry> FEncoders;
};

TLibrary& Library()
{
    static TLibrary library;
    return library;
}

// The error of the calling thread's last call, as BASS_ErrorGetCode gives it.
thread_local int tLastError = BASS_OK;

// Records the outcome of a call and hands back its result.
template <typename T>
T Outcome(T result, int code)
{
    tLastError = code;
    return result;
}

// The library's error code for why a source did not open.
int ErrorCode(TOpenFailure failure)
{
    switch (failure) {
    case TOpenFailure::None:
        return BASS_OK;
    case TOpenFailure::Unreadable:
    case TOpenFailure::NotAFile:
        return BASS_ERROR_FILEOPEN;
    case TOpenFailure::NotAudio:
        return BASS_ERROR_FILEFORM;
    case TOpenFailure::NoSound:
        return BASS_ERROR_NOTAUDIO;
    case TOpenFailure::CannotDecode:
        return BASS_ERROR_NOTAVAIL;
    case TOpenFailure::OutOfMemory:
        return BASS_ERROR_MEM;
    }
    return BASS_ERROR_UNKNOWN;
}

// Ends a stream taken out of the table: waits for a read in progress, lets
// its encoders finish (their children have ended when this returns) and
// releases the decoder.
void Release(const std::shared_ptr<TChannel>& channel)
{
    std::vector<std::shared_ptr<TEncoderProcess>> encoders;
    std::unique_ptr<TAudioSource> source;
    {
        std::lock_guard<std::mutex> lock(channel->ReadLock);
        channel->Freed = true;
        channel->Ended = true;
        encoders.swap(channel->Encoders);
        source = std::move(channel->Source);
    }
    for (const auto& encoder : encoders)
        encoder->Finish();
}

// Turns `count` 16-bit samples at the start of `from` into floats at `to`,
// where `from` lies `count` * 2 bytes after `to` (the same buffer): each float
// lands only on samples already read.
void Int16ToFloatForward(const unsigned char* from, unsigned char* to, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        std::int16_t sample;
        std::memcpy(&sample, from + i * sizeof sample, sizeof sample);
        const float value = static_cast<float>(sample) * (1.0f / 32768.0f);
        std::memcpy(to + i * sizeof value, &value, sizeof value);
    }
}

}  // namespace

DWORD ChannelTypeOf(TSourceKind kind)
{
    static constexpr std::array<std::pair<TSourceKind, DWORD>, 13> types{{
        {TSourceKind::Ogg, BASS_CTYPE_STREAM_OGG},
        {TSourceKind::Mp1, BASS_CTYPE_STREAM_MP1},
        {TSourceKind::Mp2, BASS_CTYPE_STREAM_MP2},
        {TSourceKind::Mp3, BASS_CTYPE_STREAM_MP3},
        {TSourceKind::Aiff, BASS_CTYPE_STREAM_AIFF},
        {TSourceKind::Wav, BASS_CTYPE_STREAM_WAV},
        {TSourceKind::Wma, BASS_CTYPE_STREAM_WMA},
        {TSourceKind::WmaMp3, BASS_CTYPE_STREAM_WMA_MP3},
        {TSourceKind::Flac, BASS_CTYPE_STREAM_FLAC},
        {TSourceKind::FlacOgg, BASS_CTYPE_STREAM_FLAC_OGG},
        {TSourceKind::Aac, BASS_CTYPE_STREAM_AAC},
        {TSourceKind::Mp4, BASS_CTYPE_STREAM_MP4},
        {TSourceKind::Midi, BASS_CTYPE_STREAM_MIDI},
    }};
    for (const auto& [source, type] : types)
        if (source == kind)
            return type;
    return BASS_CTYPE_STREAM;
}

std::optional<TTagBlockKind> TagBlockKindOf(DWORD tags)
{
    switch (tags) {
    case BASS_TAG_ID3:
        return TTagBlockKind::Id3v1;
    case BASS_TAG_ID3V2:
        return TTagBlockKind::Id3v2;
    case BASS_TAG_OGG:
        return TTagBlockKind::VorbisComments;
    case BASS_TAG_MP4:
        return TTagBlockKind::Mp4Items;
    case BASS_TAG_WMA:
        return TTagBlockKind::AsfAttributes;
    case KTagContainer:
        return TTagBlockKind::Container;
    default:
        return std::nullopt;
    }
}

bool BASS_SetConfig(DWORD option, DWORD)
{
    return option == BASS_CONFIG_UPDATEPERIOD;
}

bool BASS_SetConfigPtr(DWORD option, const void* value)
{
    if (option != BASS_CONFIG_MIDI_DEFFONT)
        return false;
    SetDefaultSoundFont(value ? std::string(static_cast<const char*>(value)) : std::string());
    return true;
}

int BASS_ErrorGetCode()
{
    return tLastError;
}

bool BASS_Init(int, DWORD, DWORD, void*, const void*)
{
    // The command line program's output stays clean: the libraries print
    // nothing; FFmpeg's warnings are kept for the reasons of failures.
    // FluidSynth is loaded (and silenced) with the first MIDI file.
    QuietAudioLibraries();
    return Outcome(Library().Init(), BASS_OK);
}

bool BASS_Free()
{
    if (!Library().Leave())
        return Outcome(true, BASS_OK);  // others still use the library
    for (const auto& channel : Library().RemoveAll())
        Release(channel);
    return Outcome(true, BASS_OK);
}

HPLUGIN BASS_PluginLoad(const QString&, DWORD)
{
    return 0;
}

bool BASS_PluginFree(HPLUGIN)
{
    return true;
}

HSTREAM BASS_StreamCreateFile(bool mem, const QString& file, QWORD offset, QWORD length, DWORD flags)
{
    if (!Library().IsReady())
        return Outcome<HSTREAM>(0, BASS_ERROR_INIT);
    if (mem)
        return Outcome<HSTREAM>(0, BASS_ERROR_FILEOPEN);
    TSourceOptions options;
    options.Format = (flags & BASS_SAMPLE_FLOAT) != 0 ? TSampleFormat::Float32 : TSampleFormat::Int16;
    options.Offset = offset;
    options.Length = length;
    TSourceOpenError error;
    std::unique_ptr<TAudioSource> source = TAudioSource::Open(file, options, error);
    if (!source)
        return Outcome<HSTREAM>(0, ErrorCode(error.Kind));
    auto channel = std::make_shared<TChannel>();
    channel->Rate = source->Rate();
    channel->Channels = source->Channels();
    channel->Float = source->Format() == TSampleFormat::Float32;
    channel->CType = ChannelTypeOf(source->Kind());
    channel->LengthFrames = source->LengthFrames();
    channel->Source = std::move(source);
    const HSTREAM handle = Library().Add(channel);
    return Outcome(handle, handle ? BASS_OK : BASS_ERROR_INIT);
}

HSTREAM BASS_StreamCreate(DWORD freq, DWORD chans, DWORD flags, STREAMPROC* proc, void* user)
{
    if (!proc || freq == 0 || chans == 0)
        return 0;
    auto channel = std::make_shared<TChannel>();
    channel->Proc = proc;
    channel->User = user;
    channel->Rate = freq;
    channel->Channels = chans;
    channel->Float = (flags & BASS_SAMPLE_FLOAT) != 0;
    channel->CType = BASS_CTYPE_STREAM_USER;
    return Library().Add(channel);
}

bool BASS_StreamFree(HSTREAM handle)
{
    const std::shared_ptr<TChannel> channel = Library().Remove(handle);
    if (!channel)
        return false;
    Release(channel);
    return true;
}

bool BASS_ChannelGetInfo(DWORD handle, BASS_CHANNELINFO* info)
{
    const std::shared_ptr<TChannel> channel = Library().Find(handle);
    if (!channel || !info)
        return false;
    info->freq = channel->Rate;
    info->chans = channel->Channels;
    info->flags = channel->Float ? BASS_SAMPLE_FLOAT : 0;
    info->ctype = channel->CType;
    return true;
}

TTagBlock StreamTagBlock(DWORD handle, DWORD tags)
{
    const auto kind = TagBlockKindOf(tags);
    TTagBlock block;
    if (kind)
        WithStreamSource(handle, [&](TAudioSource& source) { block = source.TagBlock(*kind); });
    return block;
}

DWORD BASS_ChannelGetData(DWORD handle, void* buffer, DWORD length)
{
    const std::shared_ptr<TChannel> channel = Library().Find(handle);
    if (!channel || !buffer)
        return BASS_DATA_END;
    const bool wantFloat = (length & BASS_DATA_FLOAT) != 0;
    const DWORD bytes = length & ~BASS_DATA_FLOAT;
    if (bytes & 0x80000000)
        return BASS_DATA_END;  // FFT and level requests are not offered

    std::lock_guard<std::mutex> lock(channel->ReadLock);
    if (channel->Freed || channel->Ended)
        return BASS_DATA_END;
    const std::size_t nativeSample = channel->SampleBytes();
    const bool convert = wantFloat && !channel->Float;
    const std::size_t outSample = convert ? sizeof(float) : nativeSample;
    const std::size_t frames = bytes / (outSample * channel->Channels);
    if (frames == 0)
        return 0;
    const std::size_t nativeBytes = frames * channel->Channels * nativeSample;

    // 16-bit samples that are to become floats go to the buffer's second
    // half, from where they are widened in place.
    auto* out = static_cast<unsigned char*>(buffer);
    unsigned char* target = convert ? out + nativeBytes : out;
    bool ended = false;
    std::size_t got = 0;
    if (channel->Source) {
        got = channel->Source->Read(target, nativeBytes, ended);
    } else {
        const DWORD result = channel->Proc(handle, target, static_cast<DWORD>(nativeBytes), channel->User);
        got = std::min<std::size_t>(result & ~BASS_STREAMPROC_END, nativeBytes);
        ended = (result & BASS_STREAMPROC_END) != 0;
    }
    for (const auto& encoder : channel->Encoders)
        encoder->Feed(target, got);
    channel->DeliveredBytes += got;
    if (ended)
        channel->Ended = true;
    if (convert) {
        const std::size_t samples = got / sizeof(std::int16_t);
        Int16ToFloatForward(target, out, samples);
        got = samples * sizeof(float);
    }
    if (got == 0 && ended)
        return BASS_DATA_END;
    return static_cast<DWORD>(got);
}

QWORD BASS_ChannelGetPosition(DWORD handle, DWORD mode)
{
    const std::shared_ptr<TChannel> channel = Library().Find(handle);
    if (!channel || mode != BASS_POS_BYTE)
        return static_cast<QWORD>(-1);
    return channel->DeliveredBytes / channel->SampleBytes() * sizeof(std::int16_t);
}

QWORD BASS_ChannelGetLength(DWORD handle, DWORD mode)
{
    const std::shared_ptr<TChannel> channel = Library().Find(handle);
    if (!channel || mode != BASS_POS_BYTE)
        return static_cast<QWORD>(-1);
    return channel->LengthFrames * channel->Channels * sizeof(std::int16_t);
}

DWORD BASS_ChannelIsActive(DWORD handle)
{
    const std::shared_ptr<TChannel> channel = Library().Find(handle);
    return channel && !channel->Ended ? BASS_ACTIVE_PLAYING : BASS_ACTIVE_STOPPED;
}

bool WithStreamSource(HSTREAM handle, const std::function<void(TAudioSource&)>& use)
{
    const std::shared_ptr<TChannel> channel = Library().Find(handle);
    if (!channel)
        return false;
    std::lock_guard<std::mutex> lock(channel->ReadLock);
    if (!channel->Source)
        return false;
    use(*channel->Source);
    return true;
}

HENCODE BASS_Encode_Start(DWORD handle, const QStringList& commandLine, DWORD, void*, void*,
                          const QStringList& environment, int outputFd)
{
    const std::shared_ptr<TChannel> channel = Library().Find(handle);
    if (!channel || commandLine.isEmpty())
        return 0;
    std::shared_ptr<TEncoderProcess> encoder =
        TEncoderProcess::Start(commandLine, MakeWaveHeader(channel->Rate, channel->Channels, channel->Float), environment,
                        outputFd);
    if (!encoder)
        return 0;
    {
        std::lock_guard<std::mutex> lock(channel->ReadLock);
        if (channel->Freed)
            return 0;  // the encoder finishes as it goes
        channel->Encoders.push_back(encoder);
    }
    const HENCODE result = Library().AddEncoder(encoder, handle);
    if (result == 0) {
        // The stream was freed meanwhile; its release may have missed this encoder.
        std::lock_guard<std::mutex> lock(channel->ReadLock);
        encoder->Finish();
    }
    return result;
}

DWORD BASS_Encode_IsActive(DWORD handle)
{
    const std::shared_ptr<TEncoderProcess> encoder = Library().FindEncoder(handle);
    return encoder && encoder->IsActive() ? BASS_ACTIVE_PLAYING : BASS_ACTIVE_STOPPED;
}

