#include "support/QtPrinters.h"
#include "audio/AudioLibMidi.h"
#include "audio/SourceLength.h"
#include "support/CliProcess.h"
#include "support/TestMedia.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

QByteArray Chunk(const char* id, const QByteArray& content)
{
    QByteArray chunk(id);
    const auto size = static_cast<quint32>(content.size());
    for (const int shift : {24, 16, 8, 0})
        chunk += static_cast<char>((size >> shift) & 0xFF);
    return chunk + content;
}

// A file of format 1 (0 with one track) at 96 ticks a quarter; `extra` comes
// between the header and the tracks.
QByteArray MidiFile(const std::vector<QByteArray>& tracks, const QByteArray& extra = {})
{
    QByteArray header = Hex("0001");
    header[1] = static_cast<char>(tracks.size() > 1 ? 1 : 0);
    header += static_cast<char>(tracks.size() >> 8);
    header += static_cast<char>(tracks.size() & 0xFF);
    header += Hex("0060");
    QByteArray file = Chunk("MThd", header) + extra;
    for (const QByteArray& track : tracks)
        file += Chunk("MTrk", track);
    return file;
}

// A tune of `quarters` quarter notes at 120 beats a minute (half a second
// each) on the piano, as some games' files are written: a marker before each
// note, and the note-off and the next note-on going on with the running
// status of the first note-on across it.
QByteArray TuneWithMarkers(int quarters)
{
    QByteArray track = Hex("00FF510307A120"  // tempo: 500000 microseconds a quarter
                           "00C000"          // piano
                           "00903C64");      // the first note on
    const char notes[] = {0x3C, 0x40, 0x43, 0x48};
    for (int i = 1; i < quarters; ++i) {
        track += Hex("60FF060178");  // 96 ticks later: a marker "x"
        track += Hex("00") + QByteArray(1, notes[(i - 1) % 4]) + Hex("00");  // running status: the last note off
        track += Hex("00") + QByteArray(1, notes[i % 4]) + Hex("64");        // the next note on
    }
    track += Hex("60") + QByteArray(1, notes[(quarters - 1) % 4]) + Hex("00");
    track += Hex("00FF2F00");
    return MidiFile({track});
}

}  // namespace

// Which bytes FluidSynth is handed: a status byte is written out only where
// a running status goes on right after a meta or sysex event, and the
// chunk lengths follow.
TEST(MidiRunningStatusTest, StatusIsWrittenOutOnlyAfterMetaAndSysexEvents)
{
    const QByteArray end = Hex("00FF2F00");
    const struct {
        const char* Name;
        QByteArray Input;
        QByteArray Expected;
    } cases[] = {
        {"well formed", TinyMidi(), TinyMidi()},
        {"running status after a channel event",
         MidiFile({Hex("00903C64" "10403C" "10803C00" "004000") + end}),
         MidiFile({Hex("00903C64" "10403C" "10803C00" "004000") + end})},
        {"after a meta event", MidiFile({Hex("00903C64" "10FF0100" "103C00") + end}),
         MidiFile({Hex("00903C64" "10FF0100" "10903C00") + end})},
        {"after a sysex event", MidiFile({Hex("00B10740" "00F0037E7FF7" "000A50") + end}),
         MidiFile({Hex("00B10740" "00F0037E7FF7" "00B10A50") + end})},
        {"a one-byte message after a tempo change", MidiFile({Hex("00C105" "00FF510307A120" "0006") + end}),
         MidiFile({Hex("00C105" "00FF510307A120" "00C106") + end})},
        {"each track on its own, other chunks kept",
         MidiFile({Hex("00FF0300") + end, Hex("00923C64" "00FF0100" "603C00") + end}, Chunk("XYZW", "ab")),
         MidiFile({Hex("00FF0300") + end, Hex("00923C64" "00FF0100" "60923C00") + end}, Chunk("XYZW", "ab"))},
        {"bytes after the tracks kept", MidiFile({Hex("00903C64" "10FF0100" "103C00") + end}) + "tail",
         MidiFile({Hex("00903C64" "10FF0100" "10903C00") + end}) + "tail"},
        {"no running status to go on", MidiFile({Hex("00FF0100" "103C00") + end}),
         MidiFile({Hex("00FF0100" "103C00") + end})},
        {"cut short", TuneWithMarkers(4).left(TuneWithMarkers(4).size() - 3),
         TuneWithMarkers(4).left(TuneWithMarkers(4).size() - 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AudioLib::MidiWithStatusAfterMeta(c.Input).toHex().toStdString(), c.Expected.toHex().toStdString())
            << c.Name;
        double before = -1;
        double after = -1;
        EXPECT_EQ(AudioLib::MidiFileDuration(c.Input, before), AudioLib::MidiFileDuration(c.Expected, after)) << c.Name;
        EXPECT_DOUBLE_EQ(before, after) << c.Name;
    }
}

// A 10-second tune that goes on with running status after its markers is
// converted whole: an MP3 as long as the length read beforehand says, with
// its notes heard throughout, not a second of silence.
TEST(MidiRunningStatusTest, TuneWithRunningStatusAfterMarkersConvertsWhole)
{
    const QTemporaryDir work;
    const QString in = work.filePath(QStringLiteral("in"));
    const QString out = work.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(in));
    const QString source = in + QStringLiteral("/104.mid");
    ASSERT_TRUE(WriteFile(source, TuneWithMarkers(20)));

    TSourceLength length;
    ASSERT_TRUE(ReadSourceLength(source, length));
    EXPECT_NEAR(length.Seconds, 11.0, 0.01);  // 20 quarters and the tail that lets the last note fade

    const CliRun run = RunCli({QStringLiteral("--fast"), QStringLiteral("-o"), out, source});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    const QString mp3 = out + QStringLiteral("/104.mp3");
    const TProbeResult probe = ProbeMedia(mp3);
    EXPECT_NEAR(probe.Duration, length.Seconds, 0.1);

    QString messages;
    const std::vector<float> stereo = DecodeStrictly(mp3, &messages);
    ASSERT_FALSE(stereo.empty()) << messages.toStdString();
    ASSERT_EQ(probe.Channels, 2);
    // Every second of the song (not its tail) holds sound.
    for (int second = 0; second < 10; ++second) {
        double sum = 0;
        const auto first = static_cast<std::size_t>(second) * probe.SampleRate * 2;
        const auto last = std::min(first + static_cast<std::size_t>(probe.SampleRate) * 2, stereo.size());
        for (std::size_t i = first; i < last; ++i)
            sum += double{stereo[i]} * stereo[i];
        const double rms = last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0.0;
        EXPECT_GT(rms, 0.001) << "second " << second;
    }
}
