/*
 * Checks the mixing of three to eight channels down to stereo at three depths: the weights from
 * FillMixingFactors, the float stream from CreateDownmixStream, and MP3 files made by the command
 * line program. A separate table of weights and synthesized WAV files with known channel values
 * give the expected output, which Mix works out. Where a downmix is created, TDownmixInfo is
 * declared ahead of both stream owners, so it outlives the streams built with it. The last test
 * measures tone levels per side instead, since MP3 does not keep exact sample values.
 */
#include "support/QtPrinters.h"
#include "engine/Downmix.h"
#include "support/AudioLibrarySuite.h"
#include "support/CliProcess.h"
#include "support/TestMedia.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Raw weights by channel count (index 0 = first interleaved channel), before
// each side is divided by its sum: fronts and backs/sides at 1 on their own
// side, the centre (and with 6 to 8 channels the low frequencies, with 7 the
// back centre) at 1/sqrt(2) on both.
struct TRawWeights {
    std::vector<double> Left;
    std::vector<double> Right;
};

// The table is written out by hand rather than taken from the engine, so an error in
// FillMixingFactors cannot hide in the expectation. Counts outside 3 to 8 give two empty lists,
// which Normalized must not be asked to index.
TRawWeights RawWeights(int channels)
{
    const double d = 1.0 / std::sqrt(2.0);
    switch (channels) {
    case 3: return {{1, 0, d}, {0, 1, d}};
    case 4: return {{1, 0, 1, 0}, {0, 1, 0, 1}};
    case 5: return {{1, 0, d, 1, 0}, {0, 1, d, 0, 1}};
    case 6: return {{1, 0, d, d, 1, 0}, {0, 1, d, d, 0, 1}};
    case 7: return {{1, 0, d, d, d, 1, 0}, {0, 1, d, d, d, 0, 1}};
    case 8: return {{1, 0, d, d, 1, 0, 1, 0}, {0, 1, d, d, 0, 1, 0, 1}};
    default: return {};
    }
}

// Dividing by the side's own sum makes its weights add up to 1, so channels within full scale
// cannot push the mix beyond it. For six channels the left sum is 1 + 0.7071 + 0.7071 + 1 =
// 3.4142, which gives the front left 1 / 3.4142 = 0.2929. The list must not be empty and the index
// must lie inside it.
double Normalized(const std::vector<double>& weights, int index)
{
    double sum = 0;
    for (const double w : weights)
        sum += w;
    return weights[static_cast<std::size_t>(index)] / sum;
}

// The expected output sample of one side for constant channel values.
double Mix(const std::vector<double>& weights, const std::vector<double>& values)
{
    // With three channels at 0.5, 0.25 and 0.125 the left side gets (0.5 + 0.7071 * 0.125) /
    // 1.7071 = 0.3447. The weights need at least as many entries as there are values.
    double result = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
        result += Normalized(weights, static_cast<int>(i)) * values[i];
    return result;
}

// The names are ffmpeg's. They fix which speaker each channel index stands for, and the weights
// depend on that order.
QString ChannelLayout(int channels)
{
    switch (channels) {
    case 1: return QStringLiteral("mono");
    case 2: return QStringLiteral("stereo");
    case 3: return QStringLiteral("3.0");
    case 4: return QStringLiteral("quad");
    case 5: return QStringLiteral("5.0");
    case 6: return QStringLiteral("5.1");
    case 7: return QStringLiteral("6.1");
    case 8: return QStringLiteral("7.1");
    default: return {};  // no standard layout: just the count
    }
}

// Half a second at 8000 Hz of 16-bit WAV whose channels hold constant values.
bool MakeConstantChannels(const QString& path, const std::vector<double>& values, double seconds = 0.5)
{
    // aevalsrc takes one expression per channel, separated by '|', so the number of values sets
    // the number of channels. Seventeen significant digits carry a double through text unchanged.
    QStringList exprs;
    for (const double v : values)
        exprs += QString::number(v, 'g', 17);
    QString source = QStringLiteral("aevalsrc=exprs=") + exprs.join(u'|') + QStringLiteral(":s=8000:d=") +
                     QString::number(seconds);
    // Nine channels get no layout name, so the ":c=" option is left out instead of being passed
    // empty.
    const QString layout = ChannelLayout(static_cast<int>(values.size()));
    if (!layout.isEmpty())
        source += QStringLiteral(":c=") + layout;
    return MakeMedia(path, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source,
                            QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")});
}

// Frees a stream when it goes.
class TStream {
public:
    // Takes over the handle; 0 stands for no stream, as BASS returns it on failure, and the
    // destructor then frees nothing. Copying is deleted because two owners would free the same
    // handle twice.
    explicit TStream(HSTREAM handle = 0) : FHandle(handle) {}
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;
    ~TStream()
    {
        if (FHandle != 0)
            BASS_StreamFree(FHandle);
    }
    HSTREAM Get() const { return FHandle; }
    void Reset(HSTREAM handle) { FHandle = handle; }

private:
    HSTREAM FHandle;
};

HSTREAM OpenDecoding(const QString& path)
{
    // BASS_STREAM_DECODE makes a stream that is not played: its samples come out only when
    // BASS_ChannelGetData asks for them, so the tests run at their own pace. Offset and length 0
    // take the whole file, and a result of 0 means it could not be opened.
    return BASS_StreamCreateFile(false, path, 0, 0, BASS_STREAM_DECODE);
}

}  // namespace

TEST(DownmixTest, WeightsForThreeToEightChannels)
{
    // The expected values come from RawWeights, and the tolerance of 1e-6 leaves room for factors
    // kept in single precision.
    for (int channels = 3; channels <= 8; ++channels) {
        TDownmixInfo info;
        info.ChannelCount = static_cast<DWORD>(channels);
        ASSERT_TRUE(FillMixingFactors(info)) << channels;
        const TRawWeights raw = RawWeights(channels);
        // The sizes are asserted, not just expected, because the loop below indexes both lists up
        // to the channel count.
        ASSERT_EQ(info.LeftChannelMixingFactors.size(), raw.Left.size()) << channels;
        ASSERT_EQ(info.RightChannelMixingFactors.size(), raw.Right.size()) << channels;
        for (int i = 0; i < channels; ++i) {
            EXPECT_NEAR(info.LeftChannelMixingFactors[i], Normalized(raw.Left, i), 1e-6) << channels << " L" << i;
            EXPECT_NEAR(info.RightChannelMixingFactors[i], Normalized(raw.Right, i), 1e-6) << channels << " R" << i;
        }
    }
    // A few figures as they are usually quoted, to four places.
    TDownmixInfo six;
    six.ChannelCount = 6;
    ASSERT_TRUE(FillMixingFactors(six));
    // Front left of six: 1 / 3.4142 = 0.2929. The low frequencies, index 3, get 0.7071 / 3.4142 =
    // 0.2071 on both sides.
    EXPECT_NEAR(six.LeftChannelMixingFactors[0], 0.2929, 5e-5);
    EXPECT_NEAR(six.RightChannelMixingFactors[3], 0.2071, 5e-5);
    TDownmixInfo eight;
    eight.ChannelCount = 8;
    ASSERT_TRUE(FillMixingFactors(eight));
    // Eight channels have one more full weight per side, so the sum is 3 + 2 * 0.7071 = 4.4142: a
    // side channel gets 1 / 4.4142 = 0.2265 and the centre 0.7071 / 4.4142 = 0.1602.
    EXPECT_NEAR(eight.LeftChannelMixingFactors[6], 0.2265, 5e-5);
    EXPECT_NEAR(eight.RightChannelMixingFactors[2], 0.1602, 5e-5);

    // The counts just outside the range on both ends, and zero, are refused, and the left list
    // stays empty.
    for (const DWORD channels : {0u, 1u, 2u, 9u}) {
        TDownmixInfo info;
        info.ChannelCount = channels;
        EXPECT_FALSE(FillMixingFactors(info)) << channels;
        EXPECT_TRUE(info.LeftChannelMixingFactors.empty()) << channels;
    }
}

class DownmixStreamTest : public TAudioLibrarySuite<DownmixStreamTest> {
protected:
    // A file with these constant channel values, made once per name.
    static QString Constant(const char* name, const std::vector<double>& values, double seconds = 0.5)
    {
        // The name alone decides the path, so each set of values needs a name of its own within
        // the suite. A failure is reported with EXPECT because gtest's ASSERT macros work only in
        // functions returning void; the callers then stop at their own check that the stream
        // opened.
        const QString path = Media->filePath(QString::fromLatin1(name) + QStringLiteral(".wav"));
        EXPECT_TRUE(MakeConstantChannels(path, values, seconds)) << name;
        return path;
    }
};

TEST_F(DownmixStreamTest, OtherChannelCountsKeepTheSource)
{
    // One and two channels lie below the range that is mixed and nine lies above it. The call must
    // return false and leave the handle as it was, so a caller can go on reading the source
    // itself.
    for (const int channels : {1, 2, 9}) {
        const QString path = Constant(("c" + std::to_string(channels)).c_str(), std::vector<double>(channels, 0.5));
        const TStream source(OpenDecoding(path));
        ASSERT_NE(source.Get(), 0u) << channels;
        HSTREAM channel = source.Get();
        TDownmixInfo info;
        EXPECT_FALSE(CreateDownmixStream(source.Get(), channel, info)) << channels;
        EXPECT_EQ(channel, source.Get()) << channels;
    }
    // An arbitrary value that is no stream of this test shows that the output argument is left
    // alone even when the source handle is 0.
    HSTREAM channel = 12345;
    TDownmixInfo info;
    EXPECT_FALSE(CreateDownmixStream(0, channel, info));
    EXPECT_EQ(channel, 12345u);
}

// Reads the whole downmix stream of constant channels: every frame must be
// the expected pair, the stream stereo floats at the source's rate, and its
// end reported.
TEST_F(DownmixStreamTest, MixesConstantChannels)
{
    const double full = 32767.0 / 32768.0;  // 1.0 in a 16-bit file
    // Equal values on all channels must come out unchanged, as the weights of a side add up to 1;
    // that is why the full scale rows expect `full` itself. The other rows mix different values,
    // some negative, so a wrong weight or sign shows. In "five" the left side is (0.5 + 0.0884 +
    // 0.0625) / 2.7071 = 0.2404 and the right (0.25 + 0.0884 - 0.5) / 2.7071 = -0.0597.
    struct Case {
        const char* name;
        std::vector<double> values;
        double left;
        double right;
    } const cases[] = {
        {"lfe only", {0, 0, 0, 1, 0, 0}, 0.2071 * full, 0.2071 * full},
        {"six at full scale", std::vector<double>(6, 1.0), full, full},
        {"four at full scale", std::vector<double>(4, 1.0), full, full},
        {"three", {0.5, 0.25, 0.125}, Mix(RawWeights(3).Left, {0.5, 0.25, 0.125}),
         Mix(RawWeights(3).Right, {0.5, 0.25, 0.125})},
        {"four", {0.5, 0.25, 0.125, 0.0625}, Mix(RawWeights(4).Left, {0.5, 0.25, 0.125, 0.0625}),
         Mix(RawWeights(4).Right, {0.5, 0.25, 0.125, 0.0625})},
        {"five", {0.5, 0.25, 0.125, 0.0625, -0.5}, Mix(RawWeights(5).Left, {0.5, 0.25, 0.125, 0.0625, -0.5}),
         Mix(RawWeights(5).Right, {0.5, 0.25, 0.125, 0.0625, -0.5})},
        {"six", {0.5, 0.25, 0.125, 0.0625, -0.5, -0.25},
         Mix(RawWeights(6).Left, {0.5, 0.25, 0.125, 0.0625, -0.5, -0.25}),
         Mix(RawWeights(6).Right, {0.5, 0.25, 0.125, 0.0625, -0.5, -0.25})},
        {"seven", {0.5, 0.25, 0.125, 0.0625, -0.5, 0.75, -0.25},
         Mix(RawWeights(7).Left, {0.5, 0.25, 0.125, 0.0625, -0.5, 0.75, -0.25}),
         Mix(RawWeights(7).Right, {0.5, 0.25, 0.125, 0.0625, -0.5, 0.75, -0.25})},
        {"eight", {0.5, 0.25, 0.125, 0.0625, -0.5, -0.25, 0.75, -0.75},
         Mix(RawWeights(8).Left, {0.5, 0.25, 0.125, 0.0625, -0.5, -0.25, 0.75, -0.75}),
         Mix(RawWeights(8).Right, {0.5, 0.25, 0.125, 0.0625, -0.5, -0.25, 0.75, -0.75})},
    };
    for (const Case& c : cases) {
        const QString path = Constant(c.name, c.values);
        TDownmixInfo info;
        const TStream source(OpenDecoding(path));
        ASSERT_NE(source.Get(), 0u) << c.name;
        HSTREAM channel = source.Get();
        // Asserted before `downmix` takes the handle: after a failure `channel` would still be the
        // source's, and a second owner would free it again. Since `downmix` is declared after
        // `source`, it is freed first, while the stream it reads from still exists.
        ASSERT_TRUE(CreateDownmixStream(source.Get(), channel, info)) << c.name;
        const TStream downmix(channel);
        ASSERT_NE(channel, source.Get()) << c.name;

        BASS_CHANNELINFO format;
        ASSERT_TRUE(BASS_ChannelGetInfo(channel, &format)) << c.name;
        EXPECT_EQ(format.chans, 2u) << c.name;
        EXPECT_EQ(format.freq, 8000u) << c.name;
        EXPECT_TRUE(format.flags & BASS_SAMPLE_FLOAT) << c.name;

        // 5000 floats are 2500 stereo frames of 8 bytes, so the 4000 frames of a file need more
        // than one read and the mix is also checked across a block boundary.
        std::vector<float> block(5000);  // 20000 bytes, as the pipeline reads
        std::size_t frames = 0;
        int wrong = 0;
        for (;;) {
            // The end is tested for first, because any other result is taken as a byte count. That
            // count must be whole frames of two floats, and not 0, or the loop might never finish
            // and block[0] would hold no fresh sample.
            const DWORD bytes = BASS_ChannelGetData(channel, block.data(), 20000);
            if (bytes == BASS_DATA_END)
                break;
            ASSERT_EQ(bytes % 8, 0u) << c.name;
            ASSERT_NE(bytes, 0u) << c.name;
            // Wrong frames are counted rather than reported one by one, so a broken case does not
            // print thousands of messages. The two checks after the loop show the actual values of
            // the block's first frame.
            for (DWORD f = 0; f < bytes / 8; ++f)
                if (std::fabs(block[2 * f] - c.left) > 1e-4 || std::fabs(block[2 * f + 1] - c.right) > 1e-4)
                    ++wrong;
            EXPECT_NEAR(block[0], c.left, 1e-4) << c.name;
            EXPECT_NEAR(block[1], c.right, 1e-4) << c.name;
            frames += bytes / 8;
        }
        EXPECT_EQ(wrong, 0) << c.name;
        // Half a second at 8000 Hz is 4000 frames: none may be lost at the end of the source and
        // none added.
        EXPECT_EQ(frames, 4000u) << c.name;
    }
}

// Every channel of every layout reaches the output, on the sides it belongs
// to: 'L' left only, 'R' right only, 'B' both (in the usual channel orders:
// 3.0, quad, 5.0, 5.1, 6.1 FL FR FC LFE BC SL SR, 7.1 FL FR FC LFE BL BR SL SR).
TEST_F(DownmixStreamTest, EveryChannelIsHeardOnItsSides)
{
    // The position in `Sides` is the channel's index in the interleaved frame. The letters follow
    // the zero and non-zero entries of RawWeights, but are written separately.
    const struct {
        int Channels;
        const char* Sides;
    } layouts[] = {
        {3, "LRB"}, {4, "LRLR"}, {5, "LRBLR"}, {6, "LRBBLR"}, {7, "LRBBBLR"}, {8, "LRBBLRLR"},
    };
    for (const auto& layout : layouts) {
        // Guards the table itself, since a string shorter than the channel count would be read
        // past its end below.
        ASSERT_EQ(std::strlen(layout.Sides), static_cast<std::size_t>(layout.Channels));
        for (int index = 0; index < layout.Channels; ++index) {
            // Channel count and index both go into the name, as in "alone6_3", so no two of these
            // files share a path.
            const std::string name = "alone" + std::to_string(layout.Channels) + "_" + std::to_string(index);
            std::vector<double> values(static_cast<std::size_t>(layout.Channels), 0.0);
            values[static_cast<std::size_t>(index)] = 0.5;
            const QString path = Constant(name.c_str(), values, 0.1);
            TDownmixInfo info;
            const TStream source(OpenDecoding(path));
            ASSERT_NE(source.Get(), 0u) << name;
            HSTREAM channel = source.Get();
            ASSERT_TRUE(CreateDownmixStream(source.Get(), channel, info)) << name;
            const TStream downmix(channel);
            float pair[2] = {0.0f, 0.0f};
            // Asks for exactly one stereo frame of 8 bytes. The channels are constant, so the
            // first frame tells as much as the whole file.
            ASSERT_EQ(BASS_ChannelGetData(channel, pair, sizeof pair), sizeof pair) << name;
            const char side = layout.Sides[index];
            // The smallest weight in use is 0.1602, for the centre of eight channels, which turns
            // 0.5 into 0.08, well above the 0.01 limit. A side the channel does not belong to must
            // be exactly 0, not merely quiet: its weight is 0 and the other channels are silent.
            EXPECT_EQ(pair[0] > 0.01f, side != 'R') << name << " left " << pair[0];
            EXPECT_EQ(pair[1] > 0.01f, side != 'L') << name << " right " << pair[1];
            EXPECT_EQ(pair[0] == 0.0f, side == 'R') << name << " left " << pair[0];
            EXPECT_EQ(pair[1] == 0.0f, side == 'L') << name << " right " << pair[1];
        }
    }
}

// A request far larger than the scratch buffer is served in pieces; nothing is
// written past what the procedure reports, and the next call ends the stream.
TEST_F(DownmixStreamTest, LargeRequestIsServedInPieces)
{
    const std::vector<double> values{0.5, 0.25, 0.125, 0.0625, -0.5, -0.25, 0.75, -0.75};
    const QString path = Constant("large", values, 1.0);  // 8000 frames of 8 channels
    TDownmixInfo info;
    const TStream source(OpenDecoding(path));
    ASSERT_NE(source.Get(), 0u);
    HSTREAM channel = source.Get();
    ASSERT_TRUE(CreateDownmixStream(source.Get(), channel, info));
    const TStream downmix(channel);

    // The request of 80000 bytes exceeds the 64000 bytes that the source can fill, so the
    // procedure has to loop over its scratch buffer and then stop short: 3125 + 3125 + 1750
    // frames.
    constexpr std::size_t requested = 10000;  // frames; the scratch holds 3125 of 8 channels
    constexpr unsigned char canary = 0xA5;
    std::vector<unsigned char> buffer(requested * 8 + 64, canary);
    // The procedure is called directly instead of through BASS, so the test chooses the request
    // size and sees the raw return value. The exact match with 64000 also shows that this call
    // does not carry the end flag yet.
    const DWORD bytes = DownmixStreamProc(channel, buffer.data(), static_cast<DWORD>(requested * 8), &info);
    ASSERT_EQ(bytes, 8000u * 8);
    // Covers the unused rest of the request as well as the 64 bytes after it.
    for (std::size_t i = bytes; i < buffer.size(); ++i)
        ASSERT_EQ(buffer[i], canary) << "written past the reported length at " << i;
    const double left = Mix(RawWeights(8).Left, values);
    const double right = Mix(RawWeights(8).Right, values);
    // These are the places where pieces meet: the first frame, the last of piece one, the first of
    // pieces two and three, and the very last frame. A wrong offset between pieces would show here
    // first. The expected pair is about 0.2 and -0.14.
    for (const std::size_t frame : {std::size_t{0}, std::size_t{3124}, std::size_t{3125}, std::size_t{6250},
                                    std::size_t{7999}}) {
        float pair[2];
        // The buffer holds plain bytes for the canary check, so the two floats are copied out
        // instead of being read through a cast pointer.
        std::memcpy(pair, buffer.data() + frame * 8, sizeof pair);
        EXPECT_NEAR(pair[0], left, 1e-4) << frame;
        EXPECT_NEAR(pair[1], right, 1e-4) << frame;
    }
    // With the source used up, the result is the end flag alone, with no byte count added to it.
    EXPECT_EQ(DownmixStreamProc(channel, buffer.data(), 20000, &info), BASS_STREAMPROC_END);
}

namespace {

// A 440 Hz tone in each channel in turn, `slot` seconds each, at 44100 Hz
// (the commas inside the expressions escaped from the filter graph).
bool MakeChannelTurns(const QString& path, const QString& layout, int channels, double slot)
{
    QStringList exprs;
    // gte and lt give 1 or 0, so their product switches the tone on from the start of the turn up
    // to, but not including, its end. With a slot of 0.6 channel 1 sounds from 0.6 s to 1.2 s, and
    // no two channels overlap.
    for (int i = 0; i < channels; ++i)
        exprs += QStringLiteral("0.5*sin(2*PI*440*t)*gte(t\\,%1)*lt(t\\,%2)").arg(i * slot).arg((i + 1) * slot);
    const QString source = QStringLiteral("aevalsrc=exprs=") + exprs.join(u'|') + QStringLiteral(":s=44100:c=") +
                           layout + QStringLiteral(":d=") + QString::number(channels * slot);
    return MakeMedia(path, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source,
                            QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")});
}

// The level in dB (full scale 0) of one side of interleaved stereo samples
// between two times.
double SideLevel(const std::vector<float>& stereo, int rate, int side, double from, double to)
{
    const auto first = static_cast<std::size_t>(from * rate);
    // The end is clamped to the frames present, so a decoded file shorter than expected is not
    // read past its end.
    const auto last = std::min(static_cast<std::size_t>(to * rate), stereo.size() / 2);
    double sum = 0;
    for (std::size_t f = first; f < last; ++f)
        sum += double{stereo[2 * f + side]} * stereo[2 * f + side];
    // An empty window counts as silence, and silence gives -200 instead of the minus infinity of
    // log10(0), which keeps the comparisons and messages of the caller in finite numbers.
    const double rms = last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0.0;
    return rms > 0 ? 20 * std::log10(rms) : -200.0;
}

}  // namespace

// Surround files converted by corvantis-cli: the tone of every channel is
// heard in the MP3 on the sides it belongs to, and the other side stays quiet.
TEST(DownmixEndToEndTest, EveryChannelIsHeardInTheMp3)
{
    const struct {
        const char* Layout;
        int Channels;
        const char* Sides;  // as in EveryChannelIsHeardOnItsSides
    } rows[] = {
        {"5.1", 6, "LRBBLR"},
        {"6.1", 7, "LRBBBLR"},
        {"7.1", 8, "LRBBLRLR"},
    };
    // Long enough to leave 0.3 s in the middle of each turn once 0.15 s is cut off at both ends.
    // Channel 1 is measured from 0.75 s to 1.05 s.
    constexpr double slot = 0.6;
    const QTemporaryDir work;
    for (const auto& row : rows) {
        const QString layout = QString::fromLatin1(row.Layout);
        // Each layout gets its own pair of folders, with a space in the name. Only the input
        // folder is created here; the output folder is left to the program.
        const QString in = work.filePath(QStringLiteral("in ") + layout);
        const QString out = work.filePath(QStringLiteral("out ") + layout);
        ASSERT_TRUE(QDir().mkpath(in));
        const QString source = in + QStringLiteral("/turns.wav");
        ASSERT_TRUE(MakeChannelTurns(source, layout, row.Channels, slot)) << row.Layout;
        // Makes sure the input really has the surround channels, as a file already mixed down
        // would make the rest of the test meaningless.
        ASSERT_EQ(ProbeMedia(source).Channels, row.Channels) << row.Layout;

        const CliRun run = RunCli({QStringLiteral("--fast"), QStringLiteral("-o"), out, source});
        ASSERT_EQ(run.exitCode, 0) << row.Layout << run.out.toStdString() << run.err.toStdString();
        const QString mp3 = out + QStringLiteral("/turns.mp3");
        const TProbeResult probe = ProbeMedia(mp3);
        // SideLevel reads the samples as interleaved pairs, so anything but two channels has to
        // stop the test here.
        ASSERT_EQ(probe.Channels, 2) << row.Layout;
        QString messages;
        const std::vector<float> decoded = DecodeStrictly(mp3, &messages);
        ASSERT_FALSE(decoded.empty()) << row.Layout << messages.toStdString();

        for (int index = 0; index < row.Channels; ++index) {
            // The middle of the channel's turn, away from the changes.
            const double from = index * slot + 0.15;
            const double to = (index + 1) * slot - 0.15;
            const double left = SideLevel(decoded, probe.SampleRate, 0, from, to);
            const double right = SideLevel(decoded, probe.SampleRate, 1, from, to);
            const char side = row.Sides[index];
            const std::string where = std::string(row.Layout) + " channel " + std::to_string(index) + ": left " +
                                      std::to_string(left) + " dB, right " + std::to_string(right) + " dB";
            // A tone of amplitude 0.5 is at -9 dB, and the smallest weight, 0.1602, takes off 16
            // dB more, so a wanted side should be near -25 dB or louder, clear of the -40 limit.
            // The unwanted side is compared with the other one instead of with zero, because lossy
            // coding may leave a little noise there. For 'B' both sides take the first branch.
            if (side != 'R')
                EXPECT_GT(left, -40.0) << where;
            else
                EXPECT_LT(left, right - 30.0) << where;
            if (side != 'L')
                EXPECT_GT(right, -40.0) << where;
            else
                EXPECT_LT(right, left - 30.0) << where;
        }
    }
}
