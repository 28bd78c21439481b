#include "audio/AudioLibMidi.h"

#include <QCoreApplication>
#include <QFile>

#include "audio/FluidSynthLibrary.h"
#include "common/FileSystem.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

namespace AudioLib {

namespace {

constexpr std::uint32_t KMidiRate = 44100;
constexpr std::uint32_t KMidiChannels = 2;
// Frames rendered after the song's last event, so that its last notes can fade.
constexpr std::int64_t KTailFrames = KMidiRate;
// Frames per call of the synthesizer: the player is checked between calls.
constexpr int KRenderBlock = 512;
// Songs longer than this are refused: such a file is broken or hostile.
constexpr double KMaxSeconds = 6 * 3600.0;
// Checked before a file is read into memory; it also keeps the int positions of TMidiReader far
// from overflow.
constexpr std::int64_t KMaxFileSize = 64 * 1024 * 1024;

// A cursor over the file's bytes. The reading calls take an exclusive `end`, so one reader serves
// both the whole file and a single chunk. It keeps only a reference: the data must outlive it.
class TMidiReader {
public:
    explicit TMidiReader(const QByteArray& data) : FData(data) {}

    bool AtEnd(int end) const { return FPos >= end; }
    int Pos() const { return FPos; }
    // Moves without a check of its own; outside data that is known to be there, ask Has first.
    void Skip(std::int64_t count) { FPos += static_cast<int>(count); }
    bool Has(std::int64_t count, int end) const { return count >= 0 && FPos + count <= end; }

    bool Byte(int end, std::uint8_t& value)
    {
        if (FPos >= end)
            return false;
        value = static_cast<std::uint8_t>(FData[FPos++]);
        return true;
    }

    // Big-endian number of `size` bytes, at most 4: 00 00 01 E0 gives 480. When the data end early
    // it returns false, with the bytes before that already consumed.
    bool Big(int end, int size, std::uint32_t& value)
    {
        value = 0;
        for (int i = 0; i < size; ++i) {
            std::uint8_t b = 0;
            if (!Byte(end, b))
                return false;
            value = value << 8 | b;
        }
        return true;
    }

    // Variable-length number: seven bits per byte, highest first, and the top bit says that
    // another byte follows. 81 48 gives 1 * 128 + 72 = 200. Four bytes (28 bits) are the most the
    // format allows, so a fourth byte that announces a fifth makes the number invalid.
    bool VarLen(int end, std::uint32_t& value)
    {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = 0;
            if (!Byte(end, b))
                return false;
            value = value << 7 | (b & 0x7F);
            if (!(b & 0x80))
                return true;
        }
        return false;
    }

private:
    const QByteArray& FData;
    int FPos = 0;
};

struct TTempoChange {
    std::uint64_t Tick;
    std::uint32_t MicrosecondsPerQuarter;
};

// One event of a track, as WalkTrack finds it: offsets into the file's bytes.
struct TTrackEvent {
    std::uint64_t Tick = 0;
    int DeltaAt = 0;             // its delta time
    int StatusAt = 0;            // its status byte, or under running status its first data byte
    int DataAt = 0;              // its data (a meta or sysex event's after its length)
    int End = 0;                 // just after its last byte
    std::uint8_t Status = 0;     // in effect: 0xFF meta, 0xF0/0xF7 sysex, else the channel or system status
    std::uint8_t MetaType = 0;
    bool RunningStatus = false;  // the status byte is left out: the last channel status goes on
    bool AfterMetaOrSysex = false;  // the event before it was a meta or sysex event
};

// Walks one track's events up to its end-of-track event or `end`, calling
// visit(const TTrackEvent&) for each. A meta or sysex event does not end a
// running status: files that go on with it after such an event are common,
// and the players people use read them so. False when the track is malformed.
template <typename TVisit>
bool WalkTrack(TMidiReader& reader, int end, TVisit&& visit)
{
    std::uint64_t tick = 0;
    std::uint8_t running = 0;
    bool afterMetaOrSysex = false;
    while (!reader.AtEnd(end)) {
        TTrackEvent event;
        event.DeltaAt = reader.Pos();
        std::uint32_t delta = 0;
        if (!reader.VarLen(end, delta))
            return false;
        tick += delta;
        event.Tick = tick;
        event.StatusAt = reader.Pos();
        event.AfterMetaOrSysex = afterMetaOrSysex;
        std::uint8_t status = 0;
        if (!reader.Byte(end, status))
            return false;
        if (status == 0xFF || status == 0xF0 || status == 0xF7) {
            std::uint32_t length = 0;
            if ((status == 0xFF && !reader.Byte(end, event.MetaType)) || !reader.VarLen(end, length) ||
                !reader.Has(length, end))
                return false;
            event.Status = status;
            event.DataAt = reader.Pos();
            reader.Skip(length);
            event.End = reader.Pos();
            afterMetaOrSysex = true;
            visit(event);
            if (status == 0xFF && event.MetaType == 0x2F)
                return true;  // end of track
            continue;
        }
        int dataBytes = 0;
        if (status & 0x80) {
            if (status >= 0xF0) {
                // Other system messages have no place in a file; skip their data.
                dataBytes = status == 0xF2 ? 2 : (status == 0xF1 || status == 0xF3) ? 1 : 0;
                running = 0;
            } else {
                running = status;
                const std::uint8_t kind = status & 0xF0;
                dataBytes = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
            }
            event.Status = status;
            event.DataAt = reader.Pos();
        } else {
            // Running status: this byte is the first data byte.
            if (running == 0)
                return false;
            const std::uint8_t kind = running & 0xF0;
            dataBytes = (kind == 0xC0 || kind == 0xD0 ? 1 : 2) - 1;
            event.Status = running;
            event.RunningStatus = true;
            event.DataAt = event.StatusAt;
        }
        if (!reader.Has(dataBytes, end))
            return false;
        reader.Skip(dataBytes);
        event.End = reader.Pos();
        afterMetaOrSysex = false;
        visit(event);
    }
    return true;  // a track without an end-of-track event ends with its chunk
}

std::uint32_t BigEndian24(const QByteArray& data, int at)
{
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[at])) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[at + 1])) << 8 |
           static_cast<std::uint8_t>(data[at + 2]);
}

// Walks one track's events; gives the tick of its last event and its tempo changes.
bool ParseTrack(const QByteArray& data, TMidiReader& reader, int end, std::uint64_t& lastTick,
                std::vector<TTempoChange>& tempos)
{
    return WalkTrack(reader, end, [&](const TTrackEvent& event) {
        if (event.Status == 0xFF && event.MetaType == 0x51 && event.End - event.DataAt == 3) {
            const std::uint32_t tempo = BigEndian24(data, event.DataAt);
            if (tempo > 0)
                tempos.push_back({event.Tick, tempo});
        }
        lastTick = std::max(lastTick, event.Tick);
    });
}

// Where the parts of a Standard MIDI File lie: its header, and the chunks up
// to the last track that the header announces.
struct TMidiChunk {
    int Start;      // its 8-byte header
    int DataStart;
    int End;
    bool Track;     // an "MTrk" chunk
};
struct TMidiLayout {
    int HeaderEnd = 0;
    std::uint16_t Division = 0;
    std::vector<TMidiChunk> Chunks;
};

bool ReadMidiLayout(const QByteArray& data, TMidiLayout& layout)
{
    const int size = static_cast<int>(data.size());
    TMidiReader reader(data);
    std::uint32_t headerLength = 0, format = 0, tracks = 0, division = 0;
    if (!data.startsWith("MThd"))
        return false;
    reader.Skip(4);
    if (!reader.Big(size, 4, headerLength) || headerLength < 6 || !reader.Has(headerLength, size))
        return false;
    layout.HeaderEnd = reader.Pos() + static_cast<int>(headerLength);
    reader.Big(size, 2, format);
    reader.Big(size, 2, tracks);
    reader.Big(size, 2, division);
    if (format > 2 || tracks == 0 || division == 0)
        return false;
    layout.Division = static_cast<std::uint16_t>(division);
    reader.Skip(layout.HeaderEnd - reader.Pos());

    std::uint32_t found = 0;
    while (found < tracks) {
        const int start = reader.Pos();
        std::uint32_t id = 0, length = 0;
        if (!reader.Big(size, 4, id) || !reader.Big(size, 4, length) || !reader.Has(length, size))
            return false;  // a track announced by the header is missing or cut short
        const bool track = id == 0x4D54726B;  // "MTrk"
        layout.Chunks.push_back({start, reader.Pos(), reader.Pos() + static_cast<int>(length), track});
        reader.Skip(length);
        if (track)
            ++found;
    }
    return true;
}

void AppendBigEndian32(QByteArray& bytes, std::uint32_t value)
{
    for (const int shift : {24, 16, 8, 0})
        bytes += static_cast<char>((value >> shift) & 0xFF);
}

// The track's bytes with the status byte written out for every event that
// goes on with a running status right after a meta or sysex event.
bool TrackWithStatusAfterMeta(const QByteArray& data, const TMidiChunk& chunk, QByteArray& track)
{
    TMidiReader reader(data);
    reader.Skip(chunk.DataStart);
    int copied = chunk.DataStart;
    const bool read = WalkTrack(reader, chunk.End, [&](const TTrackEvent& event) {
        if (!event.RunningStatus || !event.AfterMetaOrSysex)
            return;
        track += data.mid(copied, event.StatusAt - copied);
        track += static_cast<char>(event.Status);
        copied = event.StatusAt;
    });
    track += data.mid(copied, chunk.End - copied);
    return read;
}

// Adds up the stretches between tempo changes. With 480 ticks per quarter, a change to 250000 at
// tick 960 and a song of 1920 ticks, the first 960 ticks take 1 s and the rest 0.5 s, 1.5 s in
// all. `tempos` is taken by value because it is sorted here.
double TicksToSeconds(std::uint64_t ticks, std::uint16_t division, std::vector<TTempoChange> tempos)
{
    if (division & 0x8000) {
        // SMPTE: frames per second (29 meaning 29.97) and ticks per frame.
        const int fps = -static_cast<std::int8_t>(division >> 8);
        // Division 0xE728: the high byte is -25, so 25 frames per second, and 0x28 is 40 ticks per
        // frame, which makes 1000 ticks per second. Tempo changes play no part in this form.
        const int ticksPerFrame = division & 0xFF;
        const double rate = (fps == 29 ? 29.97 : fps) * ticksPerFrame;
        // Zero ticks per frame would divide by zero; such a song counts as 0 seconds long.
        return rate > 0 ? ticks / rate : 0;
    }
    const double ticksPerQuarter = division;
    // The changes come track by track and must be in time order. The sort is stable so that of
    // several changes at one tick the last one read stays in force.
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const TTempoChange& a, const TTempoChange& b) { return a.Tick < b.Tick; });
    double seconds = 0;
    std::uint64_t at = 0;
    std::uint32_t tempo = 500000;  // 120 beats per minute until the first change
    for (const TTempoChange& change : tempos) {
        // A change at or after the last tick has nothing left to affect.
        if (change.Tick >= ticks)
            break;
        seconds += (change.Tick - at) * (tempo / 1e6) / ticksPerQuarter;
        at = change.Tick;
        tempo = change.MicrosecondsPerQuarter;
    }
    return seconds + (ticks - at) * (tempo / 1e6) / ticksPerQuarter;
}

// Owners of FluidSynth's handles, each freed by its own call.
struct TSettingsDeleter {
    void operator()(fluid_settings_t* settings) const { FluidSynth()->DeleteSettings(settings); }
};
struct TSynthDeleter {
    void operator()(fluid_synth_t* synth) const { FluidSynth()->DeleteSynth(synth); }
};
// A player may still be playing when its stream is dropped, so it is stopped before it is deleted.
struct TPlayerDeleter {
    void operator()(fluid_player_t* player) const
    {
        FluidSynth()->PlayerStop(player);
        FluidSynth()->DeletePlayer(player);
    }
};
using TSettingsPtr = std::unique_ptr<fluid_settings_t, TSettingsDeleter>;
using TSynthPtr = std::unique_ptr<fluid_synth_t, TSynthDeleter>;
using TPlayerPtr = std::unique_ptr<fluid_player_t, TPlayerDeleter>;

// One song being rendered. The position only moves forward, through Read; Info is complete once
// Open has succeeded, and Read must not be called before that.
class TMidiSource final : public TSource {
public:
    TMidiSource() = default;
    TMidiSource(const TMidiSource&) = delete;
    TMidiSource& operator=(const TMidiSource&) = delete;

    // Makes settings, synthesizer and player in this order, as each needs the one before. On false
    // the object is of no use, but its owning pointers still free whatever was made.
    bool Open(const QByteArray& data, double seconds, const std::string& soundFont, bool floatSamples)
    {
        const TFluidSynth& fs = *FluidSynth();
        FSettings.reset(fs.NewSettings());
        if (!FSettings)
            return false;
        // The settings must be in place before the synthesizer is made from them.
        fs.SettingsSetNum(FSettings.get(), "synth.sample-rate", KMidiRate);
        fs.SettingsSetInt(FSettings.get(), "synth.lock-memory", 0);
        // The player follows the rendered samples, not the wall clock.
        fs.SettingsSetStr(FSettings.get(), "player.timing-source", "sample");
        FSynth.reset(fs.NewSynth(FSettings.get()));
        // The SoundFont is loaded before the player starts; without one there would be no
        // instruments to sound.
        if (!FSynth || !LoadSoundFont(soundFont))
            return false;
        FPlayer.reset(fs.NewPlayer(FSynth.get()));
        if (!FPlayer ||
            fs.PlayerAddMem(FPlayer.get(), data.constData(), static_cast<std::size_t>(data.size())) != FLUID_OK ||
            fs.PlayerPlay(FPlayer.get()) != FLUID_OK)
            return false;
        FInfo.Rate = KMidiRate;
        FInfo.Channels = KMidiChannels;
        FInfo.Float = floatSamples;
        FInfo.Kind = TSourceKind::Midi;
        // Adding 0.5 rounds to the nearest frame. MidiLength uses the same formula, so both give
        // the same length.
        const auto songFrames = static_cast<std::int64_t>(seconds * KMidiRate + 0.5);
        // The player follows the rendered samples, so the song's last event
        // comes after `songFrames`; the tail lets its notes fade. FluidSynth
        // itself reports the end only some seconds later.
        FEndFrames = songFrames + KTailFrames;
        FInfo.LengthFrames = static_cast<std::uint64_t>(FEndFrames);
        return true;
    }

    const TSourceInfo& Info() const override { return FInfo; }

    std::size_t Read(void* buffer, std::size_t bytes, bool& ended) override
    {
        // Only whole frames are delivered: a stereo frame takes 8 bytes as floats and 4 as
        // integers, so 4096 bytes hold 512 or 1024 frames. Leftover bytes of the buffer stay
        // untouched.
        const std::size_t frameBytes = KMidiChannels * (FInfo.Float ? sizeof(float) : sizeof(std::int16_t));
        const std::int64_t frames = static_cast<std::int64_t>(bytes / frameBytes);
        std::int64_t done = 0;
        while (done < frames && !AtEnd()) {
            // Asked only until the first "done"; from then on the tail counts down from one
            // second.
            if (FTailLeft < 0 && FluidSynth()->PlayerGetStatus(FPlayer.get()) == FLUID_PLAYER_DONE)
                FTailLeft = KTailFrames;
            // Bounded by the room in the buffer, the block size and the computed end. AtEnd was
            // false, so the count is at least 1 and the loop moves on.
            std::int64_t count = std::min<std::int64_t>({frames - done, KRenderBlock, FEndFrames - FRendered});
            if (FTailLeft > 0)
                count = std::min(count, FTailLeft);
            if (FInfo.Float) {
                float* out = static_cast<float*>(buffer) + done * KMidiChannels;
                // Left starts at index 0 and right at index 1 of the same buffer, both with a step
                // of 2, which interleaves the channels.
                FluidSynth()->SynthWriteFloat(FSynth.get(), static_cast<int>(count), out, 0, 2, out, 1, 2);
            } else {
                std::int16_t* out = static_cast<std::int16_t*>(buffer) + done * KMidiChannels;
                FluidSynth()->SynthWriteS16(FSynth.get(), static_cast<int>(count), out, 0, 2, out, 1, 2);
            }
            if (FTailLeft > 0)
                FTailLeft -= count;
            FRendered += count;
            done += count;
        }
        if (AtEnd())
            ended = true;
        return static_cast<std::size_t>(done) * frameBytes;
    }

private:
    // Tries the configured SoundFont first, then the system's, and stops at the first that loads.
    // IsSoundFont sorts out names that are missing or of another format before a load is
    // attempted.
    bool LoadSoundFont(const std::string& configured)
    {
        std::vector<std::string> candidates;
        if (!configured.empty())
            candidates.push_back(configured);
        for (const char* name : KSystemSoundFonts)
            candidates.emplace_back(name);
        for (const std::string& name : candidates)
            if (FluidSynth()->IsSoundFont(name.c_str()) && FluidSynth()->SynthSfLoad(FSynth.get(), name.c_str(), 1) != FLUID_FAILED)
                return true;
        return false;
    }

    // Declared in the order they are made: the player goes first, the settings last.
    TSettingsPtr FSettings;
    TSynthPtr FSynth;
    TPlayerPtr FPlayer;
    TSourceInfo FInfo;
    // Whichever comes first: the tail after the player's end has run out, or the computed length
    // is reached.
    bool AtEnd() const { return FTailLeft == 0 || FRendered >= FEndFrames; }

    std::int64_t FTailLeft = -1;  // -1 until the player reports its end
    std::int64_t FRendered = 0;
    // The song and its tail in frames; set by Open and never exceeded by Read.
    std::int64_t FEndFrames = 0;
};

}  // namespace

// A file that cannot be opened or is shorter than four bytes simply counts as not MIDI.
bool HasMidiSignature(const QString& file)
{
    QFile in;
    return OpenForReading(in, file) && in.read(4) == "MThd";
}

bool MidiFileDuration(const QByteArray& data, double& seconds)
{
    seconds = 0;
    TMidiLayout layout;
    if (!ReadMidiLayout(data, layout))
        return false;
    std::uint64_t lastTick = 0;
    std::vector<TTempoChange> tempos;
    for (const TMidiChunk& chunk : layout.Chunks) {
        if (!chunk.Track)
            continue;
        TMidiReader reader(data);
        reader.Skip(chunk.DataStart);
        if (!ParseTrack(data, reader, chunk.End, lastTick, tempos))
            return false;
    }
    seconds = TicksToSeconds(lastTick, layout.Division, tempos);
    return true;
}

QByteArray MidiWithStatusAfterMeta(const QByteArray& data)
{
    TMidiLayout layout;
    if (!ReadMidiLayout(data, layout))
        return data;
    QByteArray repaired = data.left(layout.HeaderEnd);
    int copied = layout.HeaderEnd;
    for (const TMidiChunk& chunk : layout.Chunks) {
        if (!chunk.Track)
            continue;
        QByteArray track;
        if (!TrackWithStatusAfterMeta(data, chunk, track))
            return data;
        repaired += data.mid(copied, chunk.Start - copied);
        repaired += "MTrk";
        AppendBigEndian32(repaired, static_cast<std::uint32_t>(track.size()));
        repaired += track;
        copied = chunk.End;
    }
    repaired += data.mid(copied);
    return repaired;
}

// A song of 10 s gives 441000 + 44100 = 485100 frames, thus 11 s. On failure `length` stays at its
// default.
bool MidiLength(const QString& file, TSourceLength& length)
{
    length = {};
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly) || in.size() > KMaxFileSize)
        return false;
    double seconds = 0;
    if (!MidiFileDuration(in.readAll(), seconds) || seconds > KMaxSeconds)
        return false;
    const auto songFrames = static_cast<std::int64_t>(seconds * KMidiRate + 0.5);
    length = {static_cast<double>(songFrames + KTailFrames) / KMidiRate, KMidiRate, KMidiChannels};
    return true;
}

std::unique_ptr<TSource> OpenMidi(const QString& file, const std::string& soundFont, bool floatSamples,
                                  TOpenError& error)
{
    QFile in;
    QString openError;
    if (!OpenForReading(in, file, &openError)) {
        error = {TOpenFailure::Unreadable, openError};
        return nullptr;
    }
    if (!FluidSynth()) {
        error = {TOpenFailure::CannotDecode, QStringLiteral("FluidSynth, which plays MIDI files, cannot be loaded")};
        return nullptr;
    }
    error = {TOpenFailure::NotAudio, QString()};
    if (in.size() > KMaxFileSize)
        return nullptr;
    const QByteArray data = in.readAll();
    double seconds = 0;
    if (!MidiFileDuration(data, seconds))
        return nullptr;
    if (seconds > KMaxSeconds) {
        error = {TOpenFailure::CannotDecode, QCoreApplication::translate("AudioLibrary",
                                                                  "it would play for more than six hours")};
        return nullptr;
    }
    // FluidSynth sets up shared tables when its first synthesizer is made:
    // streams are made one at a time (they then render independently).
    static std::mutex creation;
    std::lock_guard<std::mutex> lock(creation);
    auto source = std::make_unique<TMidiSource>();
    // FluidSynth's own reader gives up on a track that goes on with a running
    // status after a meta event: it is handed the file with those status
    // bytes written out, which plays as long as MidiFileDuration says.
    if (!source->Open(MidiWithStatusAfterMeta(data), seconds, soundFont, floatSamples)) {
        error = {TOpenFailure::CannotDecode,
                 QCoreApplication::translate("AudioLibrary", "no SoundFont for MIDI files could be loaded")};
        return nullptr;
    }
    error = {};
    return source;
}

}  // namespace AudioLib
