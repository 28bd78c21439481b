/*
 * Runs short media files and generated tones through the BASS calls and checks what comes back:
 * sample bytes, positions and lengths, tag blocks, and the output of encoder child processes.
 * ffmpeg makes the media from one table of recipes, and the expected numbers in the tests follow
 * from those recipes. The tests share one started library, one temporary directory and one set of
 * media, so a test that stops the library has to start it again. Decoding checks go through
 * DecodeAll, which opens a file, lets PullAll read it to its end, and takes position and length
 * before the stream is freed.
 */
#include "support/QtPrinters.h"
#include "audio/AudioLibrary.h"
#include "audio/AudioLibFile.h"
#include "audio/AudioLibTagBlocks.h"
#include "support/TestMedia.h"

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// One second at 44100 Hz. The counts in the tests rest on it: 44100 frames of 16-bit stereo are
// 176400 bytes, and as floats 352800. Changing rate or duration here breaks those numbers.
const QStringList KSine{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("sine=frequency=440:sample_rate=44100:duration=1")};
const QStringList KStereo{QStringLiteral("-ac"), QStringLiteral("2")};
const QStringList KVideo{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                         QStringLiteral("testsrc=size=160x120:rate=10:duration=1")};
// The tag tests look for these very values, "3/12" with its total included, so a change here needs
// the same change in their expected entries.
const QStringList KMetadata{
    QStringLiteral("-metadata"), QStringLiteral("title=Song"),      QStringLiteral("-metadata"),
    QStringLiteral("artist=Singer"), QStringLiteral("-metadata"),   QStringLiteral("album=Record"),
    QStringLiteral("-metadata"), QStringLiteral("date=2019"),       QStringLiteral("-metadata"),
    QStringLiteral("track=3/12"), QStringLiteral("-metadata"),      QStringLiteral("genre=Jazz"),
    QStringLiteral("-metadata"), QStringLiteral("comment=Nice"),    QStringLiteral("-metadata"),
    QStringLiteral("composer=Writer"), QStringLiteral("-metadata"), QStringLiteral("copyright=Holder")};

// Splits at each space, so an argument that itself contains a space cannot go through here. The
// filter text of ten.wav ("pan=10 channels|...") does contain one, and is therefore given as a
// list of its own.
QStringList Args(const char* text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// What ffmpeg is given to make each test file (between "ffmpeg -y" and the name).
const TMediaSet KMedia(QStringLiteral("AudioLibraryTest"), [] {
    // ffmpeg applies options to the file that follows them, so the inputs (KVideo, KSine) stand
    // before the codec and tag options, which then belong to the output. Where no -f is given for
    // the output, the extension of the name picks the container.
    return std::vector<TMediaRecipe>{
        {QStringLiteral("sine.wav"), KSine + KStereo},
        {QStringLiteral("sine.flac"), KSine + KStereo + KMetadata},
        {QStringLiteral("vorbis.ogg"), KSine + KStereo + Args("-c:a libvorbis") + KMetadata},
        {QStringLiteral("flac.ogg"), KSine + KStereo + Args("-c:a flac") + KMetadata},
        {QStringLiteral("opus.ogg"), KSine + KStereo + Args("-c:a libopus") + KMetadata},
        {QStringLiteral("sine.mp3"), KSine + KStereo + Args("-c:a libmp3lame") + KMetadata},
        {QStringLiteral("id3v23.mp3"),
         KSine + KStereo + Args("-c:a libmp3lame -id3v2_version 3 -write_id3v1 1") + KMetadata},
        {QStringLiteral("id3v24.mp3"),
         KSine + KStereo + Args("-c:a libmp3lame -id3v2_version 4 -write_id3v1 1") + KMetadata},
        {QStringLiteral("sine.mp2"), KSine + KStereo + Args("-c:a mp2")},
        {QStringLiteral("sine.aac"), KSine + KStereo + Args("-c:a aac -f adts")},
        {QStringLiteral("sine.m4a"), KSine + KStereo + Args("-c:a aac") + KMetadata},
        {QStringLiteral("video.mp4"), KVideo + KSine + KStereo + Args("-c:v mpeg4 -c:a aac")},
        {QStringLiteral("sine.wma"), KSine + KStereo + Args("-c:a wmav2") + KMetadata},
        {QStringLiteral("mp3.wmv"), KVideo + KSine + KStereo + Args("-c:v wmv2 -c:a libmp3lame")},
        {QStringLiteral("sine.aiff"), KSine + KStereo + Args("-write_id3v2 1") + KMetadata},
        {QStringLiteral("six.flac"), KSine + Args("-ac 6")},
        {QStringLiteral("ten.wav"),
         KSine + QStringList{QStringLiteral("-af"),
                             QStringLiteral("pan=10 channels|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0|c6=c0|c7=c0|c8=c0|c9=c0")}},
        {QStringLiteral("bare.flac"), KSine + KStereo + Args("-map_metadata -1 -fflags +bitexact -flags:a +bitexact")},
    };
});

// What one full decode gave. Apart from Opened, the fields hold results only when the open
// succeeded, so tests assert Opened before they look at Info.
struct TDecoded {
    bool Opened = false;
    BASS_CHANNELINFO Info;
    QByteArray Data;
    QWORD Position = 0;
    QWORD Length = 0;
    // Starts as true, so a file that did not open cannot pass for a stream that was read to its
    // end.
    bool ActiveAfter = true;
};

// Pulls the whole stream; returns the bytes delivered.
QByteArray PullAll(HSTREAM stream, DWORD block = 20000)
{
    QByteArray pulled;
    // `block` may carry BASS_DATA_FLOAT next to the byte count. The flag is masked out for the
    // buffer size but stays in the value handed to BASS_ChannelGetData.
    std::vector<char> buffer(block & ~BASS_DATA_FLOAT);
    // Bounds the loop for a stream that never stops, since a read of 0 bytes does not end it. The
    // limit must stay above the largest number of reads a test needs: 176400 bytes in blocks of 4
    // take 44100.
    int guard = 100000;
    while (BASS_ChannelIsActive(stream) != BASS_ACTIVE_STOPPED && --guard > 0) {
        const DWORD got = BASS_ChannelGetData(stream, buffer.data(), block);
        // Tested before the append, because the end marker is not a byte count and would be taken
        // for a huge size.
        if (got == BASS_DATA_END)
            break;
        pulled.append(buffer.data(), static_cast<qsizetype>(got));
    }
    return pulled;
}

// Opens the file and pulls everything as the pipeline does, in blocks of `block` bytes.
TDecoded DecodeAll(const QString& path, DWORD flags = 0, DWORD block = 20000)
{
    TDecoded result;
    const HSTREAM stream = BASS_StreamCreateFile(false, path, 0, 0, flags | BASS_STREAM_DECODE);
    if (!stream)
        return result;
    result.Opened = true;
    BASS_ChannelGetInfo(stream, &result.Info);
    result.Data = PullAll(stream, block);
    // Position and length are asked for after the last read and before the free: the position is
    // then the total delivered, and the handle is still valid.
    result.Position = BASS_ChannelGetPosition(stream, BASS_POS_BYTE);
    result.Length = BASS_ChannelGetLength(stream, BASS_POS_BYTE);
    result.ActiveAfter = BASS_ChannelIsActive(stream) != BASS_ACTIVE_STOPPED;
    BASS_StreamFree(stream);
    return result;
}

// Walks texts that lie one after another, each ended by a zero byte, until an empty one:
// "A=1\0B=2\0\0" gives two entries. A null block gives an empty list. The walk has no size to stop
// it, so the block must end with an empty text.
std::vector<std::string> NameValueTexts(const char* block)
{
    std::vector<std::string> texts;
    for (const char* text = block; text && *text; text += std::strlen(text) + 1)
        texts.emplace_back(text);
    return texts;
}

// Compares whole texts and minds the case: "TITLE=Song" does not match "Title=Song", which is how
// the tests tell the key styles of the formats apart.
bool Contains(const std::vector<std::string>& texts, const std::string& wanted)
{
    for (const std::string& text : texts)
        if (text == wanted)
            return true;
    return false;
}

// Copies four bytes in the machine's own order, so the result is the little-endian value on a
// little-endian host. memcpy allows any alignment, but nothing checks the range: at + 4 must not
// exceed the size.
std::uint32_t Le32(const QByteArray& bytes, int at)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.constData() + at, 4);
    return value;
}

// Two-byte counterpart of Le32, with the same conditions on byte order and range.
std::uint16_t Le16(const QByteArray& bytes, int at)
{
    std::uint16_t value = 0;
    std::memcpy(&value, bytes.constData() + at, 2);
    return value;
}

// A float stereo user stream: a 440 Hz tone of `Frames` frames at 44100 Hz.
struct TToneState {
    std::int64_t Frames = 44100;
    // Frames delivered so far. It also carries the phase of the sine from one call to the next, so
    // the tone has no jump at block borders.
    std::int64_t Made = 0;
};

// A frame is two floats, 8 bytes, and a request is rounded down to whole frames. The end flag goes
// out together with the last bytes, not in an extra call: with requests of 20000 bytes (2500
// frames), 17 calls make 42500 of 44100 frames, and the 18th returns 12800 bytes with the flag
// set.
DWORD ToneProc(HSTREAM, void* buffer, DWORD length, void* user)
{
    auto* state = static_cast<TToneState*>(user);
    auto* out = static_cast<float*>(buffer);
    const std::int64_t frames = std::min<std::int64_t>(length / 8, state->Frames - state->Made);
    for (std::int64_t i = 0; i < frames; ++i) {
        const float value = 0.5f * static_cast<float>(std::sin(2 * M_PI * 440 * (state->Made + i) / 44100.0));
        out[2 * i] = value;
        out[2 * i + 1] = value;
    }
    state->Made += frames;
    const DWORD bytes = static_cast<DWORD>(frames * 8);
    return state->Made >= state->Frames ? bytes | BASS_STREAMPROC_END : bytes;
}

}  // namespace

class AudioLibraryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        BASS_SetConfig(BASS_CONFIG_UPDATEPERIOD, 0);
        // Device 0 is "no sound" in BASS's numbering; the tests only use decoding streams, which
        // they read themselves.
        BASS_Init(0, 44100, 0, nullptr, nullptr);
        Dir = std::make_unique<QTemporaryDir>();
        Made = std::make_unique<TSuiteMedia>(KMedia);
    }
    // The suite leaves the library as it found it: the tests that come after
    // it in the same program start their own.
    static void TearDownTestSuite()
    {
        Made.reset();
        Dir.reset();
        BASS_Free();
    }

    // A test file of the suite's media, which no test changes: made by ffmpeg
    // the first time a test of this process asks for it, unless the test run
    // made them all beforehand.
    static QString Media(const char* name)
    {
        const QString path = Made->File(name);
        // A failed expectation is recorded but does not stop the test, so the caller goes on with
        // an empty path and fails again when it opens it.
        EXPECT_FALSE(path.isEmpty()) << name;
        return path;
    }

    // Replaces a file of the same name; the directory is shared by the whole suite, so tests
    // should pick names of their own. The QFile closes on return, which flushes the data before
    // the caller opens or runs the file.
    static QString Write(const char* name, const QByteArray& data)
    {
        const QString path = Dir->filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return path;
    }

    // A file that cannot be opened gives the same empty array as an empty file, so callers check
    // size or content afterwards.
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static std::unique_ptr<QTemporaryDir> Dir;  // what the tests write
    static std::unique_ptr<TSuiteMedia> Made;
};

std::unique_ptr<QTemporaryDir> AudioLibraryTest::Dir;
std::unique_ptr<TSuiteMedia> AudioLibraryTest::Made;

// Stops the library in the middle of the suite and starts it again. The second BASS_Init matters
// beyond this test, since the tests after it use the same started library.
TEST_F(AudioLibraryTest, StreamsNeedTheLibraryAndFreeReleasesThem)
{
    const QString wav = Media("sine.wav");
    // Kept over the restart on purpose: the last handle made below is compared with it, so numbers
    // must not come round again even after BASS_Free.
    const HSTREAM before = BASS_StreamCreateFile(false, wav, 0, 0, BASS_STREAM_DECODE);
    ASSERT_NE(before, 0u);
    ASSERT_TRUE(BASS_Free());
    BASS_CHANNELINFO info;
    EXPECT_FALSE(BASS_ChannelGetInfo(before, &info)) << "BASS_Free releases every stream";
    EXPECT_EQ(BASS_StreamCreateFile(false, wav, 0, 0, BASS_STREAM_DECODE), 0u);
    // ToneProc would dereference the null user pointer if it were called; with creation refused
    // there is no stream to call it.
    EXPECT_EQ(BASS_StreamCreate(44100, 2, BASS_STREAM_DECODE, &ToneProc, nullptr), 0u);

    ASSERT_TRUE(BASS_Init(0, 44100, 0, nullptr, nullptr));
    const HSTREAM first = BASS_StreamCreateFile(false, wav, 0, 0, BASS_STREAM_DECODE);
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(BASS_StreamFree(first));
    EXPECT_FALSE(BASS_StreamFree(first));
    const HSTREAM second = BASS_StreamCreateFile(false, wav, 0, 0, BASS_STREAM_DECODE);
    EXPECT_NE(second, 0u);
    EXPECT_NE(second, first) << "handles are not reused";
    EXPECT_NE(second, before);
    BASS_StreamFree(second);
}

// Decodes each file twice, as 16-bit samples and as floats, and compares both with the recipe and
// with each other. The asserts return from the whole test, so a format that does not open also
// ends the check of those listed after it.
TEST_F(AudioLibraryTest, DecodesEachFormat)
{
    // `slack`: how far, in sample frames, the decoded length may lie from the
    // one second that was encoded, and the stated length from the decoded one:
    // one codec frame, plus for ADTS and MP3 in ASF the encoder delay that
    // those containers cannot state.
    struct Case {
        const char* file;
        DWORD ctype;
        // Also the expected number of frames, since the sources last one second. Opus is decoded
        // at 48000 Hz whatever rate went in, hence its different value.
        DWORD rate;
        DWORD channels;
        std::int64_t slack;
    } const cases[] = {
        {"sine.wav", BASS_CTYPE_STREAM_WAV, 44100, 2, 0},
        {"sine.flac", BASS_CTYPE_STREAM_FLAC, 44100, 2, 0},
        {"vorbis.ogg", BASS_CTYPE_STREAM_OGG, 44100, 2, 2048},
        {"flac.ogg", BASS_CTYPE_STREAM_FLAC_OGG, 44100, 2, 0},
        {"opus.ogg", BASS_CTYPE_STREAM_OGG, 48000, 2, 960},
        {"sine.mp3", BASS_CTYPE_STREAM_MP3, 44100, 2, 1152},
        {"sine.mp2", BASS_CTYPE_STREAM_MP2, 44100, 2, 1152},
        {"sine.aac", BASS_CTYPE_STREAM_AAC, 44100, 2, 1024 + 1024},
        {"sine.m4a", BASS_CTYPE_STREAM_MP4, 44100, 2, 1024},
        {"video.mp4", BASS_CTYPE_STREAM_MP4, 44100, 2, 1024},
        {"sine.wma", BASS_CTYPE_STREAM_WMA, 44100, 2, 2048},
        {"mp3.wmv", BASS_CTYPE_STREAM_WMA_MP3, 44100, 2, 1152 + 1152},
        {"sine.aiff", BASS_CTYPE_STREAM_AIFF, 44100, 2, 0},
        {"six.flac", BASS_CTYPE_STREAM_FLAC, 44100, 6, 0},
        {"ten.wav", BASS_CTYPE_STREAM_WAV, 44100, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = Media(c.file);
        const TDecoded pcm = DecodeAll(path);
        ASSERT_TRUE(pcm.Opened);
        EXPECT_EQ(pcm.Info.ctype, c.ctype);
        EXPECT_EQ(pcm.Info.freq, c.rate);
        EXPECT_EQ(pcm.Info.chans, c.channels);
        EXPECT_EQ(pcm.Info.flags & BASS_SAMPLE_FLOAT, 0u);
        EXPECT_FALSE(pcm.ActiveAfter);
        // Two bytes per 16-bit sample: 4 for stereo, 12 for six.flac, 20 for ten.wav.
        const std::int64_t frameBytes = 2 * c.channels;
        ASSERT_EQ(pcm.Data.size() % frameBytes, 0);
        const std::int64_t frames = pcm.Data.size() / frameBytes;
        // With a slack of 0 the count must be exact. For sine.mp3 the slack of 1152 allows 42948
        // to 45252 frames.
        EXPECT_LE(std::llabs(frames - static_cast<std::int64_t>(c.rate)), c.slack) << frames;
        EXPECT_EQ(pcm.Position, static_cast<QWORD>(pcm.Data.size()));
        EXPECT_LE(std::llabs(static_cast<std::int64_t>(pcm.Length / frameBytes) - frames), c.slack) << pcm.Length;
        EXPECT_EQ(pcm.Length % frameBytes, 0u);

        const TDecoded floats = DecodeAll(path, BASS_SAMPLE_FLOAT);
        ASSERT_TRUE(floats.Opened);
        EXPECT_EQ(floats.Info.flags & BASS_SAMPLE_FLOAT, BASS_SAMPLE_FLOAT);
        EXPECT_EQ(floats.Info.chans, c.channels);
        // The same number of samples at four bytes instead of two. For sine.wav that is 352800
        // bytes of data, while position and length stay at 176400.
        EXPECT_EQ(floats.Data.size(), 2 * pcm.Data.size());
        EXPECT_EQ(floats.Position, pcm.Position) << "float streams count 16-bit bytes too";
        EXPECT_EQ(floats.Length, pcm.Length);
    }
}

// The size of a request must not change what is decoded, only how it is cut into pieces.
TEST_F(AudioLibraryTest, AnyRequestSizeWorksAndFloatsCanBeAskedOf16BitStreams)
{
    const QString path = Media("sine.flac");
    const TDecoded whole = DecodeAll(path);
    ASSERT_TRUE(whole.Opened);
    // 4 is one stereo frame. 7, 1001 and 4099 are not multiples of it, so a read has to leave the
    // broken frame for the next one; a lost or repeated remainder would show up in the comparison
    // with the whole.
    for (const DWORD block : {4u, 7u, 1001u, 4099u, 65536u}) {
        const TDecoded pieces = DecodeAll(path, 0, block);
        EXPECT_EQ(pieces.Data, whole.Data) << block;
    }
    // Less than one sample frame: nothing, and the stream goes on.
    const HSTREAM stream = BASS_StreamCreateFile(false, path, 0, 0, BASS_STREAM_DECODE);
    char small[4];
    EXPECT_EQ(BASS_ChannelGetData(stream, small, 3), 0u);
    EXPECT_EQ(BASS_ChannelIsActive(stream), BASS_ACTIVE_PLAYING);
    EXPECT_EQ(BASS_ChannelGetData(stream, small, 4), 4u);
    BASS_StreamFree(stream);

    const TDecoded floats = DecodeAll(path, BASS_SAMPLE_FLOAT);
    // The stream is opened as 16-bit and floats are asked for read by read. 4000 counts bytes of
    // floats, so a request covers 500 frames.
    const TDecoded widened = DecodeAll(path, 0, 4000 | BASS_DATA_FLOAT);
    ASSERT_EQ(widened.Data.size(), floats.Data.size());
    ASSERT_EQ(widened.Data.size(), 2 * whole.Data.size());
    EXPECT_EQ(widened.Position, whole.Position);
    const auto* a = reinterpret_cast<const float*>(widened.Data.constData());
    const auto* b = reinterpret_cast<const float*>(floats.Data.constData());
    const auto* s = reinterpret_cast<const std::int16_t*>(whole.Data.constData());
    // One index serves all three arrays, because they hold the same number of samples: 352800 / 4
    // = 88200 floats and 176400 / 2 = 88200 integers.
    for (qsizetype i = 0; i < widened.Data.size() / 4; ++i) {
        // Full scale is 32768, so -32768 becomes -1.0 and 16384 becomes 0.5. Division by a power
        // of two loses nothing in a float. The stream opened for floats is only held to within one
        // 16-bit step.
        ASSERT_FLOAT_EQ(a[i], s[i] / 32768.0f) << i;
        ASSERT_NEAR(a[i], b[i], 1.0 / 32768) << i;
    }
}

TEST_F(AudioLibraryTest, MidiRendersWithTheSoundFont)
{
    const QString path = Write("tune.mid", TinyMidi());
    // The same checks run for both paths: a font path that leads nowhere must still give an opened
    // stream with audible notes.
    for (const char* font : {"/nowhere/midi.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"}) {
        SCOPED_TRACE(font);
        ASSERT_TRUE(BASS_SetConfigPtr(BASS_CONFIG_MIDI_DEFFONT, font));
        const TDecoded midi = DecodeAll(path);
        ASSERT_TRUE(midi.Opened);
        EXPECT_EQ(midi.Info.ctype, BASS_CTYPE_STREAM_MIDI);
        EXPECT_EQ(midi.Info.freq, 44100u);
        EXPECT_EQ(midi.Info.chans, 2u);
        EXPECT_FALSE(midi.ActiveAfter);
        // 16-bit stereo has 4 bytes per frame, so 352800 bytes are 2.0 seconds. The limits allow
        // 176400 to 529200 bytes.
        const double seconds = midi.Data.size() / 4.0 / 44100;
        EXPECT_GE(seconds, 1.0);
        EXPECT_LE(seconds, 3.0);
        EXPECT_EQ(midi.Position, static_cast<QWORD>(midi.Data.size()));
        EXPECT_EQ(midi.Length, midi.Position);
        int peak = 0;
        const auto* samples = reinterpret_cast<const std::int16_t*>(midi.Data.constData());
        for (qsizetype i = 0; i < midi.Data.size() / 2; ++i)
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        EXPECT_GT(peak, 1000) << "the notes are heard";
    }
    // The font is a setting of the library and not of a stream, so it would otherwise stay in
    // force for the streams opened after the loop.
    BASS_SetConfigPtr(BASS_CONFIG_MIDI_DEFFONT, "");
    const TDecoded floats = DecodeAll(path, BASS_SAMPLE_FLOAT);
    ASSERT_TRUE(floats.Opened);
    EXPECT_EQ(floats.Info.flags & BASS_SAMPLE_FLOAT, BASS_SAMPLE_FLOAT);

    // A tune without its last six bytes is refused at opening, unlike a wave file cut in its
    // samples, which opens and ends early.
    const QByteArray cut = TinyMidi().left(TinyMidi().size() - 6);
    EXPECT_EQ(BASS_StreamCreateFile(false, Write("cut.mid", cut), 0, 0, BASS_STREAM_DECODE), 0u);
}

TEST_F(AudioLibraryTest, BrokenFilesAreRefused)
{
    QByteArray noise(300000, '\0');
    // The fixed seed makes the noise the same in each run with the same C library, so a failure
    // can be repeated.
    std::srand(7);
    for (char& byte : noise)
        byte = static_cast<char>(std::rand());
    const QByteArray flac = Read(Media("sine.flac"));
    const QByteArray wav = Read(Media("sine.wav"));
    const QString cases[] = {
        Dir->filePath(QStringLiteral("missing.mp3")),
        Write("empty.mp3", QByteArray()),
        Write("cut.flac", flac.left(100)),
        Write("cut.wav", wav.left(40)),
        Write("noise.mp3", noise),
        Write("text.wav", "This is a text file, not a wave file.\n"),
        Write("text.mid", "Not MIDI either.\n"),
    };
    for (const QString& path : cases) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(BASS_StreamCreateFile(false, path, 0, 0, BASS_STREAM_DECODE), 0u) << path.toStdString();
        // Refusing must also be quick. An MPEG frame starts with eleven set bits, which random
        // data shows at about one place in 2048, so 300000 bytes offer some 146 false starts to
        // look into.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << path.toStdString();
    }
    EXPECT_EQ(BASS_StreamCreateFile(true, Media("sine.wav"), 0, 0, BASS_STREAM_DECODE), 0u) << "no files in memory";

    // A wave file named .mp3 is decoded as what it is.
    const TDecoded renamed = DecodeAll(Write("wave.mp3", wav));
    ASSERT_TRUE(renamed.Opened);
    EXPECT_EQ(renamed.Info.ctype, BASS_CTYPE_STREAM_WAV);
    // Full second of 44100 frames at 4 bytes: the .mp3 name neither changes the decoder nor costs
    // any samples.
    EXPECT_EQ(renamed.Data.size(), 176400);

    // A wave file without samples opens and ends at the first read.
    const QByteArray silent = QByteArray("RIFF") + QByteArray::fromHex("24000000") + "WAVEfmt " +
                              QByteArray::fromHex("100000000100020044AC000010B1020004001000") + "data" +
                              QByteArray::fromHex("00000000");
    // The header is consistent in itself: its RIFF size 0x24 is 36, the 44 bytes of the file less
    // the first 8, and the data chunk states 0 bytes. The file is thus valid and merely empty,
    // which is why it opens while cut.wav does not.
    const HSTREAM none = BASS_StreamCreateFile(false, Write("nothing.wav", silent), 0, 0, BASS_STREAM_DECODE);
    ASSERT_NE(none, 0u);
    char buffer[20000];
    // The stream counts as playing until a read finds the end, so the state alone does not reveal
    // that there is nothing to read.
    EXPECT_EQ(BASS_ChannelIsActive(none), BASS_ACTIVE_PLAYING);
    EXPECT_EQ(BASS_ChannelGetData(none, buffer, sizeof buffer), BASS_DATA_END);
    EXPECT_EQ(BASS_ChannelIsActive(none), BASS_ACTIVE_STOPPED);
    EXPECT_EQ(BASS_ChannelGetLength(none, BASS_POS_BYTE), 0u);
    BASS_StreamFree(none);

    // A file cut short in its audio ends early.
    const TDecoded shortened = DecodeAll(Write("half.wav", wav.left(wav.size() / 2)));
    ASSERT_TRUE(shortened.Opened);
    // The header was copied from the full file and still states the full amount of samples, so the
    // end has to come from the bytes that are really there.
    EXPECT_LT(shortened.Data.size(), 176400);
    EXPECT_FALSE(shortened.ActiveAfter);
}

TEST_F(AudioLibraryTest, Id3BlocksComeWhole)
{
    for (const char* name : {"id3v23.mp3", "id3v24.mp3"}) {
        SCOPED_TRACE(name);
        const QString path = Media(name);
        const QByteArray file = Read(path);
        const HSTREAM stream = BASS_StreamCreateFile(false, path, 0, 0, BASS_STREAM_DECODE);
        ASSERT_NE(stream, 0u);

        const TTagBlock v1 = StreamTagBlock(stream, BASS_TAG_ID3);
        ASSERT_NE(v1.Data, nullptr);
        ASSERT_EQ(v1.Size, 128u);
        // An ID3v1 tag is the last 128 bytes of a file: "TAG", then the title from offset 3.
        EXPECT_EQ(QByteArray(v1.Data, 128), file.right(128));
        EXPECT_EQ(QByteArray(v1.Data + 3, 4), "Song");
        // Asking again yields the same address, so the block is kept and not built anew for each
        // call.
        EXPECT_EQ(StreamTagBlock(stream, BASS_TAG_ID3).Data, v1.Data);

        const TTagBlock v2 = StreamTagBlock(stream, BASS_TAG_ID3V2);
        ASSERT_NE(v2.Data, nullptr);
        ASSERT_GE(v2.Size, 10u);
        EXPECT_EQ(QByteArray(v2.Data, 3), "ID3");
        // The sixth character of the file name is the expected version: '3' in "id3v23.mp3", '4'
        // in "id3v24.mp3". Renaming the media would break this.
        EXPECT_EQ(v2.Data[3], name[5] - '0') << "major version";
        const auto* h = reinterpret_cast<const unsigned char*>(v2.Data);
        // The tag size is stored with seven bits per byte and leaves out the 10-byte header. Bytes
        // 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the block would be 267 bytes long.
        EXPECT_EQ(v2.Size, 10u + (h[6] << 21 | h[7] << 14 | h[8] << 7 | h[9]));
        EXPECT_EQ(QByteArray(v2.Data, static_cast<qsizetype>(v2.Size)), file.left(static_cast<qsizetype>(v2.Size)));
        // An MPEG frame begins with the byte 0xFF. Finding it right behind the block shows that
        // the stated size covers the whole tag, padding included.
        EXPECT_EQ(static_cast<unsigned char>(file[static_cast<qsizetype>(v2.Size)]), 0xFF) << "audio follows the tag";
        EXPECT_TRUE(file.mid(10, static_cast<qsizetype>(v2.Size) - 10).contains("Song"));

        for (const DWORD list : {BASS_TAG_OGG, BASS_TAG_MP4, BASS_TAG_WMA})
            EXPECT_EQ(StreamTagBlock(stream, list).Data, nullptr) << list;
        BASS_StreamFree(stream);

        // A file cut inside its tag: only the bytes that are there.
        AudioLib::TFileWindow cut(Write("cut-tag.mp3", file.left(30)), 0, 0);
        EXPECT_EQ(AudioLib::ReadId3v2Block(cut), file.left(30).toStdString());
    }
    const HSTREAM wav = BASS_StreamCreateFile(false, Media("sine.wav"), 0, 0, BASS_STREAM_DECODE);
    EXPECT_EQ(StreamTagBlock(wav, BASS_TAG_ID3).Data, nullptr);
    EXPECT_EQ(StreamTagBlock(wav, BASS_TAG_ID3V2).Data, nullptr);
    BASS_StreamFree(wav);

    const HSTREAM aiff = BASS_StreamCreateFile(false, Media("sine.aiff"), 0, 0, BASS_STREAM_DECODE);
    ASSERT_NE(aiff, 0u);
    const TTagBlock chunk = StreamTagBlock(aiff, BASS_TAG_ID3V2);
    ASSERT_NE(chunk.Data, nullptr);
    EXPECT_EQ(QByteArray(chunk.Data, 3), "ID3");
    const auto* h = reinterpret_cast<const unsigned char*>(chunk.Data);
    // At least the size the tag states, not exactly: in an AIFF file the tag sits in a chunk, and
    // the block may be longer than the tag itself.
    EXPECT_GE(chunk.Size, 10u + (h[6] << 21 | h[7] << 14 | h[8] << 7 | h[9]));
    EXPECT_TRUE(QByteArray(chunk.Data, static_cast<qsizetype>(chunk.Size)).contains("Song"));
    BASS_StreamFree(aiff);
}

TEST_F(AudioLibraryTest, NameValueListsCarryTheMetadata)
{
    // `entries` lists texts that must be present. The block may hold more, such as a line about
    // the encoder, and the order does not matter. The keys are those of each format: TITLE, Title,
    // or WM/AlbumTitle.
    struct Case {
        const char* file;
        DWORD kind;
        std::vector<std::string> entries;
    } const cases[] = {
        {"sine.flac", BASS_TAG_OGG, {"TITLE=Song", "ARTIST=Singer", "ALBUM=Record", "DATE=2019", "GENRE=Jazz",
                                     "COMPOSER=Writer", "COPYRIGHT=Holder"}},
        {"vorbis.ogg", BASS_TAG_OGG, {"TITLE=Song", "ARTIST=Singer", "ALBUM=Record", "GENRE=Jazz"}},
        {"opus.ogg", BASS_TAG_OGG, {"TITLE=Song", "ARTIST=Singer"}},
        {"flac.ogg", BASS_TAG_OGG, {"TITLE=Song", "ARTIST=Singer"}},
        {"sine.m4a", BASS_TAG_MP4, {"Title=Song", "Artist=Singer", "Album=Record", "Date=2019", "Track=3/12",
                                    "Genre=Jazz", "Comment=Nice", "Composer=Writer", "Copyright=Holder"}},
        {"sine.wma", BASS_TAG_WMA, {"Title=Song", "Author=Singer", "WM/AlbumTitle=Record", "date=2019",
                                    "WM/TrackNumber=3/12", "WM/Genre=Jazz", "Description=Nice",
                                    "WM/Composer=Writer", "Copyright=Holder"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const HSTREAM stream = BASS_StreamCreateFile(false, Media(c.file), 0, 0, BASS_STREAM_DECODE);
        ASSERT_NE(stream, 0u);
        const TTagBlock block = StreamTagBlock(stream, c.kind);
        ASSERT_NE(block.Data, nullptr);
        // Guards the two index expressions that follow, which would reach before the block if it
        // were shorter.
        ASSERT_GE(block.Size, 2u);
        EXPECT_EQ(block.Data[block.Size - 1], '\0');
        // The last byte but one ends the last text, and the last byte is the empty text that stops
        // NameValueTexts. Size counts both.
        EXPECT_EQ(block.Data[block.Size - 2], '\0') << "ended by an empty text";
        const std::vector<std::string> texts = NameValueTexts(block.Data);
        for (const std::string& entry : c.entries)
            EXPECT_TRUE(Contains(texts, entry)) << entry;
        // A stream answers for one kind of list only; a reader can therefore try the kinds in turn
        // without getting the same tags twice.
        for (const DWORD other : {BASS_TAG_OGG, BASS_TAG_MP4, BASS_TAG_WMA}) {
            if (other != c.kind) {
                EXPECT_EQ(StreamTagBlock(stream, other).Data, nullptr) << other;
            }
        }
        BASS_StreamFree(stream);
    }

    // A file name beyond ASCII.
    const QString unicode = Dir->filePath(QStringLiteral("Ünïcode ♪ – song.flac"));
    ASSERT_TRUE(QFile::copy(Media("sine.flac"), unicode));
    const HSTREAM named = BASS_StreamCreateFile(false, unicode, 0, 0, BASS_STREAM_DECODE);
    ASSERT_NE(named, 0u);
    EXPECT_TRUE(Contains(NameValueTexts(StreamTagBlock(named, BASS_TAG_OGG).Data), "TITLE=Song"));
    BASS_StreamFree(named);

    // No tags at all: no blocks.
    for (const char* name : {"sine.wav", "bare.flac"}) {
        const HSTREAM stream = BASS_StreamCreateFile(false, Media(name), 0, 0, BASS_STREAM_DECODE);
        ASSERT_NE(stream, 0u) << name;
        // bare.flac is made without metadata and with ffmpeg's bitexact flags, which keep it from
        // adding its own encoder text. sine.flac would not do here.
        for (const DWORD kind : {BASS_TAG_ID3, BASS_TAG_ID3V2, BASS_TAG_OGG, BASS_TAG_MP4, BASS_TAG_WMA})
            EXPECT_EQ(StreamTagBlock(stream, kind).Data, nullptr) << name << " " << kind;
        BASS_StreamFree(stream);
    }
}

TEST_F(AudioLibraryTest, UserStreamsCallTheirProcedure)
{
    TToneState tone;
    const HSTREAM stream = BASS_StreamCreate(44100, 2, BASS_STREAM_DECODE | BASS_SAMPLE_FLOAT, &ToneProc, &tone);
    ASSERT_NE(stream, 0u);
    BASS_CHANNELINFO info;
    ASSERT_TRUE(BASS_ChannelGetInfo(stream, &info));
    EXPECT_EQ(info.ctype, BASS_CTYPE_STREAM_USER);
    EXPECT_EQ(info.flags & BASS_SAMPLE_FLOAT, BASS_SAMPLE_FLOAT);
    EXPECT_EQ(info.chans, 2u);
    const QByteArray data = PullAll(stream, 20000 | BASS_DATA_FLOAT);
    // 44100 frames of two floats. ToneProc's last call delivers data and end flag together, so
    // both the full size and the stopped state afterwards are checked.
    EXPECT_EQ(data.size(), 44100 * 8);
    EXPECT_EQ(BASS_ChannelIsActive(stream), BASS_ACTIVE_STOPPED) << "ended with the last bytes";
    char buffer[64];
    EXPECT_EQ(BASS_ChannelGetData(stream, buffer, sizeof buffer), BASS_DATA_END);
    // Counted as 16-bit samples although the stream delivers floats: 176400 for 352800 bytes
    // pulled. The length stays 0, as the procedure alone knows when it will end.
    EXPECT_EQ(BASS_ChannelGetPosition(stream, BASS_POS_BYTE), 44100u * 4);
    EXPECT_EQ(BASS_ChannelGetLength(stream, BASS_POS_BYTE), 0u);
    BASS_StreamFree(stream);
}

namespace {

struct TPullState {
    HSTREAM Source = 0;
    // 25000 floats, 100000 bytes: the most that one call of PullFromSource can pass on.
    std::vector<float> Scratch = std::vector<float>(25000);
};

// Like the downmix: takes floats from a decoding stream inside a read of its own.
DWORD PullFromSource(HSTREAM, void* buffer, DWORD length, void* user)
{
    auto* state = static_cast<TPullState*>(user);
    // Capped to the scratch buffer; for a larger request the procedure returns less than was
    // asked. `length`, `want` and `got` are all bytes of floats, although the source is a 16-bit
    // stream.
    const DWORD want = std::min<DWORD>(length, static_cast<DWORD>(state->Scratch.size() * 4));
    const DWORD got = BASS_ChannelGetData(state->Source, state->Scratch.data(), want | BASS_DATA_FLOAT);
    // The end is reported in a call of its own, without data, after the source's last samples went
    // out. Without this test the marker would be used as the size of the memcpy.
    if (got == BASS_DATA_END)
        return BASS_STREAMPROC_END;
    std::memcpy(buffer, state->Scratch.data(), got);
    return got;
}

}  // namespace

// A read on one stream starts a read on another within the same call, so a lock held across the
// procedure and shared by both streams would hang here.
TEST_F(AudioLibraryTest, AUserStreamCanReadAnotherStreamInsideItsProcedure)
{
    TPullState state;
    state.Source = BASS_StreamCreateFile(false, Media("sine.wav"), 0, 0, BASS_STREAM_DECODE);
    ASSERT_NE(state.Source, 0u);
    const HSTREAM stream =
        BASS_StreamCreate(44100, 2, BASS_STREAM_DECODE | BASS_SAMPLE_FLOAT, &PullFromSource, &state);
    ASSERT_NE(stream, 0u);
    const QByteArray data = PullAll(stream);
    EXPECT_EQ(data.size(), 44100 * 8);
    EXPECT_EQ(BASS_ChannelGetPosition(state.Source, BASS_POS_BYTE), 44100u * 4);
    EXPECT_EQ(BASS_ChannelIsActive(state.Source), BASS_ACTIVE_STOPPED);
    EXPECT_EQ(BASS_ChannelIsActive(stream), BASS_ACTIVE_STOPPED);
    // The outer stream goes first, because its procedure reads from state.Source.
    BASS_StreamFree(stream);
    BASS_StreamFree(state.Source);
}

TEST_F(AudioLibraryTest, TheEncoderGetsAHeaderAndEveryPulledByte)
{
    // The stand-in encoder copies its standard input to the file named by its argument.
    const QString script = Write("capture.sh", "#!/bin/sh\ncat > \"$1\"\n");
    // A newly written file is not executable, and the encoder is started from it as a program.
    ASSERT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString captured = Dir->filePath(QStringLiteral("captured.bin"));

    const HSTREAM stream = BASS_StreamCreateFile(false, Media("six.flac"), 0, 0, BASS_STREAM_DECODE);
    ASSERT_NE(stream, 0u);
    // The list is the program followed by its arguments. Nothing is written to the encoder by the
    // test itself; the bytes reach it as a side effect of pulling the stream.
    const HENCODE encoder = BASS_Encode_Start(stream, {script, captured},
                                              BASS_ENCODE_RF64 | BASS_ENCODE_WFEXT | BASS_ENCODE_AUTOFREE, nullptr,
                                              nullptr);
    ASSERT_NE(encoder, 0u);
    EXPECT_EQ(BASS_Encode_IsActive(encoder), 1u);
    const QByteArray pulled = PullAll(stream);
    EXPECT_EQ(pulled.size(), 44100 * 12);
    EXPECT_EQ(BASS_Encode_IsActive(encoder), 1u);
    // Freeing the stream also ends the encoder and must wait for the child. Only then is the
    // captured file complete, so reading it before this line could find a part of it.
    ASSERT_TRUE(BASS_StreamFree(stream));
    EXPECT_TRUE(ChildProcessesOf(getpid()).empty());
    EXPECT_EQ(BASS_Encode_IsActive(encoder), 0u);

    const QByteArray file = Read(captured);
    // 68 bytes of header: 12 for RIFF and WAVE, 8 + 40 for the fmt chunk, 8 for the start of the
    // data chunk.
    ASSERT_EQ(file.size(), 68 + pulled.size()) << "the header and exactly the bytes pulled";
    EXPECT_EQ(file.left(4), "RIFF");
    // The header leaves through a pipe before the amount of audio is known and cannot be patched
    // later, so both sizes, here and at offset 64, are filled with ones.
    EXPECT_EQ(Le32(file, 4), 0xFFFFFFFFu);
    EXPECT_EQ(file.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le32(file, 16), 40u);
    EXPECT_EQ(Le16(file, 20), 0xFFFE);   // WAVE_FORMAT_EXTENSIBLE
    EXPECT_EQ(Le16(file, 22), 6);        // channels
    EXPECT_EQ(Le32(file, 24), 44100u);   // rate
    // Rate times block align: six channels of two bytes make 12 per frame, so 529200 bytes per
    // second.
    EXPECT_EQ(Le32(file, 28), 44100u * 12);
    EXPECT_EQ(Le16(file, 32), 12);       // block align
    EXPECT_EQ(Le16(file, 34), 16);       // bits
    EXPECT_EQ(Le16(file, 36), 22);       // cbSize
    EXPECT_EQ(Le16(file, 38), 16);       // valid bits
    EXPECT_EQ(Le32(file, 40), 0x3Fu);    // FL FR FC LFE BL BR
    // In the extensible format the tag at offset 20 only says "extensible"; the real one, 1 for
    // PCM, opens this sub-format GUID.
    EXPECT_EQ(file.mid(44, 16), QByteArray::fromHex("0100000000001000800000AA00389B71"));
    EXPECT_EQ(file.mid(60, 4), "data");
    EXPECT_EQ(Le32(file, 64), 0xFFFFFFFFu);
    EXPECT_EQ(file.mid(68), pulled);
}

TEST_F(AudioLibraryTest, LameAcceptsTheHeader)
{
    const QString lame = QStandardPaths::findExecutable(QStringLiteral("lame"));
    ASSERT_FALSE(lame.isEmpty()) << "the lame program";

    // 16-bit samples from a decoding stream.
    const QString fromFile = Dir->filePath(QStringLiteral("from-file.mp3"));
    const HSTREAM source = BASS_StreamCreateFile(false, Media("sine.flac"), 0, 0, BASS_STREAM_DECODE);
    ASSERT_NE(source, 0u);
    ASSERT_NE(BASS_Encode_Start(source, {lame, QStringLiteral("--quiet"), QStringLiteral("-"), fromFile}, 0x80040480,
                                nullptr, nullptr),
              0u);
    // The pulled bytes are not needed here; pulling is what feeds lame.
    PullAll(source);
    BASS_StreamFree(source);

    // 32-bit floats from a user stream.
    const QString fromFloats = Dir->filePath(QStringLiteral("from-floats.mp3"));
    TToneState tone;
    // Twice the default, so that the two outputs differ in length and a mix-up would show in the
    // durations.
    tone.Frames = 2 * 44100;
    const HSTREAM user = BASS_StreamCreate(44100, 2, BASS_STREAM_DECODE | BASS_SAMPLE_FLOAT, &ToneProc, &tone);
    ASSERT_NE(user, 0u);
    ASSERT_NE(BASS_Encode_Start(user, {lame, QStringLiteral("--quiet"), QStringLiteral("-"), fromFloats}, 0x80040480,
                                nullptr, nullptr),
              0u);
    PullAll(user);
    BASS_StreamFree(user);

    // Both streams are freed by now and no child may be left, so lame has finished both files
    // before they are probed.
    EXPECT_TRUE(ChildProcessesOf(getpid()).empty());
    const std::vector<std::pair<QString, double>> outputs{{fromFile, 1.0}, {fromFloats, 2.0}};
    for (const auto& [path, seconds] : outputs) {
        const TProbeResult probe = ProbeMedia(path);
        ASSERT_TRUE(probe.Ok) << path.toStdString();
        EXPECT_EQ(probe.AudioCodec, QStringLiteral("mp3"));
        EXPECT_EQ(probe.Channels, 2);
        // MP3 comes in frames of 1152 samples, about 0.026 seconds at 44100 Hz, and may carry
        // padding, so the length is not exact. 0.1 seconds leaves room for almost four frames.
        EXPECT_NEAR(probe.Duration, seconds, 0.1) << path.toStdString();
    }
}

TEST_F(AudioLibraryTest, AnEncoderThatEndsAtOnceStopsWithoutHarm)
{
    const HSTREAM stream = BASS_StreamCreateFile(false, Media("sine.wav"), 0, 0, BASS_STREAM_DECODE);
    ASSERT_NE(stream, 0u);
    const HENCODE encoder = BASS_Encode_Start(stream, {QStringLiteral("/bin/true")}, 0x80040480, nullptr, nullptr);
    ASSERT_NE(encoder, 0u);
    char buffer[20000];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The child ends in its own time, so its end is polled for, with ten seconds as the limit.
    // Waiting matters for the next step: the reads must meet an encoder that is already gone.
    while (BASS_Encode_IsActive(encoder) != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(BASS_Encode_IsActive(encoder), 0u);
    // Writes to the ended child fail; the stream goes on and our process lives.
    const QByteArray rest = PullAll(stream);
    // Writing to a pipe that nobody reads raises SIGPIPE, which ends a process by default, so
    // getting here already says something. The full 176400 bytes show that the lost encoder cost
    // the reader nothing.
    EXPECT_EQ(rest.size(), 176400);
    EXPECT_EQ(BASS_ChannelGetData(stream, buffer, sizeof buffer), BASS_DATA_END);
    BASS_StreamFree(stream);
    EXPECT_TRUE(ChildProcessesOf(getpid()).empty());

    // Programs that cannot be started give no encoder.
    const HSTREAM other = BASS_StreamCreateFile(false, Media("sine.wav"), 0, 0, BASS_STREAM_DECODE);
    // Three ways to fail, each answered with 0: a program that does not exist, an empty command,
    // and no stream. No child may remain from the failed start either.
    EXPECT_EQ(BASS_Encode_Start(other, {QStringLiteral("/nowhere/lame")}, 0x80040480, nullptr, nullptr), 0u);
    EXPECT_EQ(BASS_Encode_Start(other, {}, 0x80040480, nullptr, nullptr), 0u);
    EXPECT_EQ(BASS_Encode_Start(0, {QStringLiteral("/bin/true")}, 0x80040480, nullptr, nullptr), 0u);
    EXPECT_EQ(BASS_Encode_IsActive(0), 0u);
    BASS_StreamFree(other);
    EXPECT_TRUE(ChildProcessesOf(getpid()).empty());
}

TEST_F(AudioLibraryTest, StreamsDecodeOnSeveralThreadsAtOnce)
{
    const char* names[] = {"sine.flac", "sine.mp3", "vorbis.ogg", "sine.m4a"};
    // Decoded one after another first, as the reference. This also has Media make the files before
    // the threads ask for them.
    std::vector<QByteArray> expected;
    for (const char* name : names)
        expected.push_back(DecodeAll(Media(name)).Data);
    // Sized before the threads start and not resized later; each thread writes only its own
    // element, so no lock is needed.
    std::vector<QByteArray> results(4);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] {
            // Each round replaces the result of the one before, so the comparison sees the third.
            // The block sizes run from 3000 to 6000 bytes and differ from the 20000 of the
            // reference, which must make no difference.
            for (int round = 0; round < 3; ++round)
                results[i] = DecodeAll(Media(names[i]), 0, 3000 + 1000 * i).Data;
        });
    // The results may only be read after all threads have been joined.
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(results[i], expected[i]) << names[i];
}
