/*
 * Compares the loudness meter with ffmpeg's ebur128 filter, then checks the cases without a value
 * and the texts written for players. Generated files are decoded to interleaved samples, fed to a
 * meter in blocks, and the gain and peak it gives are held against ffmpeg's figures for the same
 * file. The meters are kept, so that the album value can be taken from two of them without
 * decoding again.
 */
#include "support/QtPrinters.h"
#include "support/TestMedia.h"
#include "engine/Loudness.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// What ffmpeg's own ebur128 filter says of a file: integrated loudness (LUFS)
// and sample peak (dBFS).
std::pair<double, double> FFmpegLoudness(const QString& path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"),
                                            QStringLiteral("-i"), path, QStringLiteral("-af"),
                                            QStringLiteral("ebur128=peak=sample"), QStringLiteral("-f"),
                                            QStringLiteral("null"), QStringLiteral("-")});
    ffmpeg.waitForFinished(60000);
    const QString text = QString::fromLocal8Bit(ffmpeg.readAllStandardError());
    // The filter also logs running values while it works; only the figures after the last
    // "Summary:" are for the whole file.
    const QString summary = text.mid(text.lastIndexOf(QStringLiteral("Summary:")));
    const auto number = [&summary](const char* pattern) {
        const QRegularExpressionMatch match = QRegularExpression(QString::fromLatin1(pattern)).match(summary);
        // NAN is near no number, so a run of ffmpeg that failed or printed no summary makes the
        // comparisons fail instead of passing by chance.
        return match.hasMatch() ? match.captured(1).toDouble() : NAN;
    };
    return {number("I:\\s+(-?[0-9.]+) LUFS"), number("Peak:\\s+(-?[0-9.]+) dBFS")};
}

TLoudnessMeter Measured(const std::vector<float>& samples, int channels, std::int64_t rate)
{
    // Positions count frames, one sample per channel, hence the factor for the pointer. 6 s at
    // 44100 Hz are 264600 frames: 105 blocks of 2500 and a last one of 2100.
    TLoudnessMeter meter(channels, rate);
    // In blocks, as the encoder's feed goes.
    const std::size_t block = 2500;
    for (std::size_t frame = 0; frame * channels < samples.size(); frame += block)
        meter.Add(samples.data() + frame * channels,
                  std::min(block, samples.size() / channels - frame));
    return meter;
}

}  // namespace

TEST(LoudnessTest, TrackAndAlbumValuesAgreeWithFFmpegsMeasure)
{
    QTemporaryDir folder;
    struct Track {
        const char* name;
        const char* source;  // lavfi
        int channels;
    } const tracks[] = {
        {"loud.wav", "sine=frequency=440:duration=6,volume=-6dB", 2},
        {"quiet.wav", "anoisesrc=color=pink:duration=5:amplitude=0.2:seed=7", 2},
        {"mono.wav", "sine=frequency=1000:duration=4,volume=-20dB", 1},
    };
    std::vector<TLoudnessMeter> meters;
    QStringList concatInputs;
    for (const Track& track : tracks) {
        const QString path = folder.filePath(QString::fromLatin1(track.name));
        ASSERT_TRUE(MakeMedia(path, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                     QString::fromLatin1(track.source), QStringLiteral("-ac"),
                                     QString::number(track.channels), QStringLiteral("-ar"), QStringLiteral("44100")}));
        QString messages;
        const std::vector<float> samples = DecodeStrictly(path, &messages);
        ASSERT_FALSE(samples.empty()) << messages.toStdString();
        meters.push_back(Measured(samples, track.channels, 44100));
        const std::optional<TReplayGain> gain = meters.back().TrackGain();
        ASSERT_TRUE(gain) << track.name;
        const auto [lufs, peakDb] = FFmpegLoudness(path);
        // The gain brings a track to -18 LUFS: one measured at -23 LUFS gets +5 dB.
        EXPECT_NEAR(gain->GainDb, -18.0 - lufs, 0.1) << track.name;
        // Peak is linear with 1.0 as full scale, ffmpeg's is in dB: 0.5 is about -6.02 dBFS.
        EXPECT_NEAR(20 * std::log10(gain->Peak), peakDb, 0.1) << track.name;
    }
    // The album: the stereo tracks as one, against ffmpeg on them laid end to end (of
    // about the same loudness, so that the blocks across their meeting barely count).
    const QString both = folder.filePath(QStringLiteral("both.wav"));
    ASSERT_TRUE(MakeMedia(both, {QStringLiteral("-i"), folder.filePath(QStringLiteral("loud.wav")), QStringLiteral("-i"),
                                 folder.filePath(QStringLiteral("quiet.wav")), QStringLiteral("-filter_complex"),
                                 QStringLiteral("[0:a][1:a]concat=n=2:v=0:a=1")}));
    // The mono track stays out, as the joined file holds only the two stereo ones. The pointers go
    // into the vector, which must not grow while they are in use.
    const std::optional<TReplayGain> album = AlbumGain({&meters[0], &meters[1]});
    ASSERT_TRUE(album);
    const auto [lufs, peakDb] = FFmpegLoudness(both);
    EXPECT_NEAR(album->GainDb, -18.0 - lufs, 0.1);
    EXPECT_NEAR(20 * std::log10(album->Peak), peakDb, 0.1);
    // The album's peak is the larger of its tracks' peaks, not a mean.
    EXPECT_DOUBLE_EQ(album->Peak, std::max(meters[0].TrackGain()->Peak, meters[1].TrackGain()->Peak));
}

TEST(LoudnessTest, SilenceAndTooShortHaveNoValues)
{
    TLoudnessMeter silent(2, 48000);
    const std::vector<float> zeros(2 * 48000 * 3, 0.0f);
    // Add takes frames, not samples: 144000 frames here for 288000 values. The length is ample, so
    // it is the silence alone that leaves no value.
    silent.Add(zeros.data(), 48000 * 3);
    EXPECT_FALSE(silent.TrackGain());
    TLoudnessMeter brief(2, 48000);
    const std::vector<std::int16_t> click(2 * 4800, 8000);
    brief.Add(click.data(), 4800);  // 0.1 s: no gated block
    EXPECT_FALSE(brief.TrackGain());
    // An album whose tracks all lack a value has none either.
    EXPECT_FALSE(AlbumGain({&silent, &brief}));
    EXPECT_FALSE(TLoudnessMeter(0, 44100).IsValid());
}

TEST(LoudnessTest, TextsAsPlayersReadThem)
{
    EXPECT_EQ(ReplayGainText(-6.5249), QStringLiteral("-6.52 dB"));
    EXPECT_EQ(ReplayGainText(3.1), QStringLiteral("3.10 dB"));
    // Rounds to zero and must lose its minus sign, or it would read "-0.00 dB".
    EXPECT_EQ(ReplayGainText(-0.001), QStringLiteral("0.00 dB"));
    EXPECT_EQ(ReplayPeakText(0.98855312), QStringLiteral("0.988553"));
}
