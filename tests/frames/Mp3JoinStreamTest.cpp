// The streaming forms of the join held to the whole-memory join they
// replace (Mp3JoinReference): frames read and cut one by one, laid one by
// one, the header frame made as they go by, and pieces of lame's joined as
// they come give the same bytes; what is held stays small however long the
// stream; refused and broken pieces are said so.

#include "FramesMedia.h"
#include "Mp3JoinReference.h"

#include "frames/Mp3Check.h"
#include "frames/Mp3JoinStream.h"
#include "support/TestMedia.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

class Mp3JoinStreamMediaTest : public TFramesSuite {};

// Samples in an MPEG-1 layer III frame. At 22050 Hz a frame has 576, so a step of this size is two
// frames and cuts made on it still fall between frames.
constexpr std::int64_t KFrameSamples = 1152;
constexpr std::int64_t KWarmUpFrames = 32;
// Used for the sizes of what may be held, not for the pieces made here, which start KWarmUpFrames
// before their cut.
constexpr std::int64_t KRetryWarmUpFrames = 96;
constexpr std::int64_t KTailFrames = 4;
// 100 frames or 115200 samples: enough of the piece before to add the next again from 96 frames
// ahead of the cut, plus the 4 frames run past it.
constexpr std::int64_t KHeldSamples = (KRetryWarmUpFrames + KTailFrames) * KFrameSamples;

QStringList AllMp3Names()
{
    QStringList names = FfmpegMp3Names();
    for (const TLameRecipe& recipe : LameRecipes())
        names += QLatin1String(recipe.Name);
    return names;
}

struct TLayout {
    QByteArray InfoFrame;   // empty when the file has none
    QByteArray Audio;       // the audio frames after it
};

TLayout LayoutOf(const QByteArray& file)
{
    const TMp3Check check = CheckMp3Layout(file.constData(), static_cast<std::size_t>(file.size()));
    // A file that is not whole gives two empty parts, so the tests check for emptiness before they
    // rely on them.
    if (!check.Whole() || !check.FirstHeader)
        return {};
    // Without a header frame this is 0, and the first frame already counts as audio. Bytes before
    // AudioStart and after FramesEnd are left out in both cases.
    const qsizetype infoBytes = check.Info ? check.FirstHeader->FrameBytes : 0;
    const qsizetype start = check.AudioStart + infoBytes;
    return {file.mid(check.AudioStart, infoBytes), file.mid(start, check.FramesEnd - start)};
}

// A frame as it would be written, but for main_data_begin, and its main data.
std::string FrameKey(const TMp3CutFrame& frame)
{
    std::string bytes(static_cast<std::size_t>(MainDataOffset(frame.Header)), '\0');
    const std::array<char, 4> header = EncodeMp3FrameHeader(frame.Header);
    std::memcpy(bytes.data(), header.data(), header.size());
    WriteMp3SideInfo(frame.Header, frame.SideInfo, bytes.data());
    return bytes + std::string(frame.MainData.begin(), frame.MainData.end());
}

// Keeps the order, so equal lists mean the same frames, in the same number and order.
std::vector<std::string> Keys(const std::vector<TMp3CutFrame>& frames)
{
    std::vector<std::string> keys;
    for (const TMp3CutFrame& frame : frames)
        keys.push_back(FrameKey(frame));
    return keys;
}

// Reads at most `most` bytes a call, as a pipe or a slow disk may.
TMp3ReadAt ChoppedReadAt(const QByteArray& bytes, std::int64_t most)
{
    // The reader is given a pointer into `bytes`, so the array has to stay alive while the reader
    // is in use.
    const TMp3ReadAt whole = MemoryMp3ReadAt(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return [whole, most](std::int64_t offset, char* data, std::int64_t size) {
        return whole(offset, data, std::min(size, most));
    };
}

TMp3Sink AppendTo(std::string& out)
{
    // Holds `out` by reference, so the string must outlive the sink. Returning true tells the
    // caller that the bytes were taken.
    return [&out](const char* data, std::size_t size) {
        out.append(data, size);
        return true;
    };
}

// ---------------------------------------------------------------------------
// lame's pieces of one source, placed as the engine places them.

QString Path(const QTemporaryDir& folder, const QString& name)
{
    return QDir(folder.path()).filePath(name);
}

// Tones, clicks (short blocks) and a little noise, stereo, some 400 frames.
bool MakeSource(const QString& path, int rate)
{
    // The two channels are parted by the bar, and the commas inside the functions are escaped
    // because a bare comma ends a filter in ffmpeg. lt(mod(t,0.37),0.001) is 1 for the first
    // millisecond of each 0.37 s, which makes the clicks; the second channel has them shifted by
    // 0.1 s.
    const QString expression = QStringLiteral(
        "0.3*sin(2*PI*440*t)+0.2*sin(2*PI*3100*t)+0.6*lt(mod(t\\,0.37)\\,0.001)+0.05*(random(0)-0.5)|"
        "0.3*sin(2*PI*660*t)+0.6*lt(mod(t+0.1\\,0.37)\\,0.001)+0.05*(random(1)-0.5)");
    // 700 samples short of 400 frames, so the length is no whole number of frames and the end
    // padding matters: 460100 samples at 44100 Hz, 229700 at 22050 Hz. Both last under the 12 s
    // generated, so the trim sets the length.
    const std::int64_t samples = 400 * KFrameSamples * rate / 44100 - 700;
    return MakeMedia(path, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("aevalsrc=%1:s=%2:d=12").arg(expression).arg(rate), QStringLiteral("-af"),
                            QStringLiteral("atrim=end_sample=%1").arg(samples), QStringLiteral("-c:a"),
                            QStringLiteral("pcm_s16le")});
}

// Cuts samples `from` up to, but not including, `to` out of the source and encodes them with lame.
// The wav is a step between and may be overwritten by the next piece.
bool EncodePiece(const QString& source, const QString& options, std::int64_t from, std::int64_t to,
                 const QString& wav, const QString& mp3)
{
    QString trim = QStringLiteral("atrim=start_sample=%1").arg(from);
    // A `to` of 0 means up to the source's end, as for the last piece.
    if (to > 0)
        trim += QStringLiteral(":end_sample=%1").arg(to);
    return MakeMedia(wav, {QStringLiteral("-i"), source, QStringLiteral("-af"), trim, QStringLiteral("-c:a"),
                           QStringLiteral("pcm_s16le")}) &&
           RunProgram(QStringLiteral("lame"),
                      QStringList{QStringLiteral("--silent")} + options.split(u' ') + QStringList{wav, mp3});
}

// The source's samples cut into `count` pieces on frames of 1152 samples;
// each piece after the first starts a warm-up before its cut, each but the
// last runs a few frames past the next cut.
std::vector<Mp3JoinReference::TPlacedPiece> LamePieces(const QTemporaryDir& folder, const QString& source,
                                                       std::int64_t samples, const QString& options, int count)
{
    const std::int64_t frames = samples / KFrameSamples;
    std::vector<std::int64_t> cuts;
    for (int k = 0; k < count; ++k)
        cuts.push_back(std::llround(double(k) * double(frames) / count) * KFrameSamples);
    std::vector<Mp3JoinReference::TPlacedPiece> pieces;
    for (int k = 0; k < count; ++k) {
        // The source must be long enough that a piece's cut lies at least a warm-up from the
        // start, or this would go negative.
        const std::int64_t first = k == 0 ? 0 : cuts[std::size_t(k)] - KWarmUpFrames * KFrameSamples;
        const std::int64_t end = k + 1 < count ? cuts[std::size_t(k + 1)] + KTailFrames * KFrameSamples : 0;
        const QString mp3 = Path(folder, QStringLiteral("piece-%1.mp3").arg(k));
        // An empty list reports the failure; the caller's check of the count stops the test there.
        if (!EncodePiece(source, options, first, end, Path(folder, QStringLiteral("piece.wav")), mp3))
            return {};
        pieces.push_back({ReadFile(mp3).toStdString(), first, cuts[std::size_t(k)]});
    }
    return pieces;
}

// What one streamed join gave. File is a complete file just when Finished is set, since the header
// frame is put in at the very end.
struct TStreamed {
    std::string File;
    std::vector<TMp3JoinStep> Steps;
    std::vector<TMp3Join> Joins;
    std::size_t PeakFrames = 0;
    std::size_t PeakBytes = 0;
    bool Finished = false;
};

// The pieces joined by TMp3JoinStream, read `chop` bytes at a time.
TStreamed StreamJoin(const std::vector<Mp3JoinReference::TPlacedPiece>& pieces, bool variable,
                     std::int64_t heldSamples = KHeldSamples, std::int64_t chop = 1 << 20)
{
    TStreamed out;
    TMp3JoinStream join(AppendTo(out.File), {variable, heldSamples});
    for (const auto& piece : pieces) {
        const QByteArray bytes = QByteArray::fromStdString(piece.Bytes);
        // The bytes live for one round of the loop, so the stream must have read all it needs of a
        // piece when AddPiece returns.
        out.Steps.push_back(join.AddPiece(ChoppedReadAt(bytes, chop), piece.FirstSample, piece.CutSample));
    }
    const std::optional<std::string> header = join.Finish();
    out.Joins = join.Joins();
    out.PeakFrames = join.PeakHeldFrames();
    out.PeakBytes = join.PeakHeldBytes();
    if (header && out.File.size() >= header->size()) {
        // The header frame depends on all the audio, so it is known after the last byte. It
        // overwrites the opening bytes of what the sink received, length for length, and the audio
        // behind it does not move.
        out.File.replace(0, header->size(), *header);
        out.Finished = true;
    }
    return out;
}

bool SameJoins(const std::vector<TMp3Join>& x, const std::vector<TMp3Join>& y)
{
    // With both ends given, lists of different length compare as unequal instead of being read
    // past the end.
    return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const TMp3Join& a, const TMp3Join& b) {
        return a.JoinAtA == b.JoinAtA && a.JoinAtB == b.JoinAtB && a.Seamless == b.Seamless &&
               a.RaisedBitrateIndex == b.RaisedBitrateIndex;
    });
}

// ---------------------------------------------------------------------------
// Pieces made here of frames that each fill their own frame: MPEG-1 layer
// III, 128 kbit/s, 44.1 kHz, joint stereo, 417 bytes with 381 of main data.

TMp3CutFrame Frame(int blockType, int gain)
{
    // A frame without CRC: 144 * 128000 / 44100 gives 417 bytes, and 417 - 4 of header - 32 of
    // side info leaves the 381 of main data.
    const char header[] = {'\xFF', '\xFB', '\x90', '\x44'};
    TMp3CutFrame frame;
    frame.Header = *ParseMp3FrameHeader(header, 4);
    frame.SideInfo.Granules = 2;
    frame.SideInfo.Channels = 2;
    for (auto& granule : frame.SideInfo.Granule)
        for (TMp3GranuleInfo& channel : granule) {
            // Block types other than 0, the long block, are signalled in the side info with window
            // switching on.
            channel.WindowSwitching = blockType != 0;
            channel.BlockType = blockType;
            channel.GlobalGain = gain;
        }
    // All 3048 bits go to one channel of one granule, which still fits its field of 12 bits. The
    // frame so fills its area, neither reaching back nor leaving bytes for the next.
    frame.SideInfo.Granule[0][0].Part23Length = 381 * 8;
    // The gain also fills the main data, so frames made with different gains never compare as the
    // same frame.
    frame.MainData.assign(381, static_cast<char>(gain));
    return frame;
}

std::string PieceFile(const std::vector<TMp3CutFrame>& frames, int padding = 0)
{
    return PieceFileOf(frames, padding);
}

// `count` frames of long blocks, each piece's main data its own.
std::vector<TMp3CutFrame> LongFrames(std::size_t count, int gain)
{
    return std::vector<TMp3CutFrame>(count, Frame(0, gain));
}

// A stream of `frames` frames in three pieces placed as lame's are.
std::vector<Mp3JoinReference::TPlacedPiece> SyntheticPieces(std::int64_t frames)
{
    // For 600 frames the cuts are at 0, 200 and 400, and the pieces cover frames 0 to 203, 168 to
    // 403 and 368 to 599.
    const std::int64_t cuts[] = {0, frames / 3, 2 * frames / 3};
    std::vector<Mp3JoinReference::TPlacedPiece> pieces;
    for (std::size_t k = 0; k < 3; ++k) {
        const std::int64_t first = k == 0 ? 0 : cuts[k] - KWarmUpFrames;
        const std::int64_t end = k + 1 < 3 ? cuts[k + 1] + KTailFrames : frames;
        // The gain and the padding differ from piece to piece. No join between them can be
        // seamless, and a padding taken from the wrong piece would show in the header frame.
        pieces.push_back({PieceFile(LongFrames(std::size_t(end - first), 100 + int(k)), int(k) * 100),
                          first * KFrameSamples, cuts[k] * KFrameSamples});
    }
    return pieces;
}

}  // namespace

// ---------------------------------------------------------------------------

TEST_F(Mp3JoinStreamMediaTest, FramesReadOneByOneAreCutAsTheWholeBytesAreCut)
{
    QTemporaryDir folder;
    for (const QString& name : AllMp3Names()) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray audio = LayoutOf(Mp3Bytes(*Media, folder.path(), name)).Audio;
        // LayoutOf gives empty audio for a file that is not whole, which must not pass as a stream
        // of no frames.
        ASSERT_FALSE(audio.isEmpty());
        const std::optional<std::vector<TMp3CutFrame>> whole =
            Mp3JoinReference::Cut(audio.constData(), static_cast<std::size_t>(audio.size()));
        ASSERT_TRUE(whole);
        // 333 bytes break frames at changing places, and 3 are fewer than a frame header's 4, so
        // the reader has to gather even a header over several reads.
        for (const std::int64_t chop : {std::int64_t{1} << 20, std::int64_t{333}, std::int64_t{3}}) {
            TMp3FrameReader reader(ChoppedReadAt(audio, chop), 0);
            std::vector<TMp3CutFrame> read;
            std::size_t mostHeld = 0;
            while (std::optional<TMp3CutFrame> frame = reader.Next()) {
                read.push_back(std::move(*frame));
                // Measured after each frame, as a peak in the middle of the file would not show at
                // its end.
                mostHeld = std::max(mostHeld, reader.HeldBytes());
            }
            // Next gives nothing both at the end and on an error, so the loop's end alone does not
            // prove that all was read.
            EXPECT_FALSE(reader.Failed()) << chop;
            EXPECT_EQ(Keys(read), Keys(*whole)) << chop;
            // The read-ahead and the reservoir, not the file.
            EXPECT_LE(mostHeld, std::size_t{64 * 1024}) << chop;
        }
        // The call on bytes in memory has to cut just as the reference does.
        const auto viaWrapper = CutMp3MainData(audio.constData(), static_cast<std::size_t>(audio.size()));
        ASSERT_TRUE(viaWrapper);
        EXPECT_EQ(Keys(*viaWrapper), Keys(*whole));
    }
}

TEST_F(Mp3JoinStreamMediaTest, FramesLaidOneByOneAreTheWholeLayoutsBytesHandedOnWhenFinal)
{
    QTemporaryDir folder;
    for (const QString& name : AllMp3Names()) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray audio = LayoutOf(Mp3Bytes(*Media, folder.path(), name)).Audio;
        const std::optional<std::vector<TMp3CutFrame>> frames =
            Mp3JoinReference::Cut(audio.constData(), static_cast<std::size_t>(audio.size()));
        ASSERT_TRUE(frames && !frames->empty());
        const std::optional<TMp3Bytes> whole = Mp3JoinReference::Lay(*frames);
        ASSERT_TRUE(whole);
        std::string laid;
        TMp3FrameLayer layer(AppendTo(laid));
        for (std::size_t i = 0; i < frames->size(); ++i) {
            const TMp3CutFrame& frame = (*frames)[i];
            // A frame that cannot be laid would make the later comparisons meaningless, so the
            // test stops at it.
            ASSERT_TRUE(layer.Lay(frame)) << i;
            // Laid as the encoder laid them, the reservoir left is what the
            // next frame reaches back.
            if (i + 1 < frames->size()) {
                EXPECT_EQ(layer.FreeBytes(), (*frames)[i + 1].SideInfo.MainDataBegin) << i;
            }
            // The bound rests on the reach of main_data_begin and the frame's size, not on how
            // many frames went before: bytes no later frame can reach have to be handed on.
            EXPECT_LE(layer.HeldBytes(), std::size_t(2 * (MaxMainDataBegin(frame.Header.Version) + frame.Header.FrameBytes))) << i;
        }
        // Hands on the bytes still held back for later frames, so `laid` is complete just after
        // this.
        ASSERT_TRUE(layer.Finish());
        // Compared as a plain truth value, so that a failure does not print two whole files.
        EXPECT_TRUE(laid == std::string(whole->begin(), whole->end()));
    }
}

TEST_F(Mp3JoinStreamMediaTest, TheHeaderFrameMadeAsTheFramesGoByIsTheOneMadeFromTheirBytes)
{
    QTemporaryDir folder;
    for (const TLameRecipe& recipe : LameRecipes()) {
        SCOPED_TRACE(recipe.Name);
        const TLayout layout = LayoutOf(Mp3Bytes(*Media, folder.path(), QLatin1String(recipe.Name)));
        // Some recipes may give files without a header frame, and then there is no model to build
        // from.
        if (layout.InfoFrame.isEmpty())
            continue;
        const std::optional<std::vector<TMp3FrameSpan>> spans =
            FindMp3Frames(layout.Audio.constData(), static_cast<std::size_t>(layout.Audio.size()));
        ASSERT_TRUE(spans);
        std::optional<TMp3InfoFrameBuilder> builder = TMp3InfoFrameBuilder::FromModel(
            layout.InfoFrame.constData(), static_cast<std::size_t>(layout.InfoFrame.size()));
        ASSERT_TRUE(builder);
        // The builder gets the frames' bitrates and the audio bytes separately. The blocks of 1000
        // bytes do not follow the frames, so the checksum must not depend on how the audio is
        // split.
        for (const TMp3FrameSpan& span : *spans)
            builder->AddFrame(span.Header.Bitrate);
        for (qsizetype at = 0; at < layout.Audio.size(); at += 1000)
            builder->AddAudio(layout.Audio.constData() + at, static_cast<std::size_t>(std::min<qsizetype>(1000, layout.Audio.size() - at)));
        // The frame made must be as long as its model, since it has to fit the space kept for it
        // at the start of a file.
        EXPECT_EQ(builder->FrameBytes(), static_cast<std::size_t>(layout.InfoFrame.size()));
        // Delay and padding, both within the 12 bits that each has in the header frame.
        const std::optional<std::string> made = builder->Finish(1105, 777);
        const std::optional<std::string> expected = Mp3JoinReference::RebuildInfoFrame(
            layout.InfoFrame.constData(), static_cast<std::size_t>(layout.InfoFrame.size()), layout.Audio.constData(),
            static_cast<std::size_t>(layout.Audio.size()), 1105, 777);
        ASSERT_TRUE(made && expected);
        // In hex a failure shows which bytes differ.
        EXPECT_EQ(QByteArray::fromStdString(*made).toHex().toStdString(), QByteArray::fromStdString(*expected).toHex().toStdString());
        // The call on whole bytes must agree too, and it is compared as an optional, so a refusal
        // would count as a difference.
        EXPECT_EQ(RebuildMp3InfoFrame(layout.InfoFrame.constData(), static_cast<std::size_t>(layout.InfoFrame.size()),
                                      layout.Audio.constData(), static_cast<std::size_t>(layout.Audio.size()), 1105, 777),
                  expected);
    }
}

// 2, 3 and 4 pieces of lame's, CBR and VBR, MPEG-1 and MPEG-2, joined as
// they come: the same file, byte for byte, as the pieces read whole and
// joined at once; a whole, gapless file.
TEST(Mp3JoinStreamTest, PiecesOfLameJoinedAsTheyComeGiveTheFileTheWholePiecesGive)
{
    // `variable` allows the join to raise a bitrate and is set just for the VBR options, as a
    // raised frame would break a constant bitrate.
    const struct {
        const char* options;
        bool variable;
        int rate;
    } modes[] = {{"-b 320 -q 0 --cbr", false, 44100}, {"-V 2", true, 44100}, {"-V 4", true, 22050}};
    for (const auto& mode : modes) {
        QTemporaryDir folder;
        const QString source = Path(folder, QStringLiteral("source.wav"));
        ASSERT_TRUE(MakeSource(source, mode.rate));
        QString messages;
        const std::vector<float> original = DecodeStrictly(source, &messages);
        ASSERT_FALSE(original.empty());
        // The decoded samples are stereo and interleaved, two floats for each sample position.
        const auto samples = static_cast<std::int64_t>(original.size() / 2);
        for (const int count : {2, 3, 4}) {
            SCOPED_TRACE(std::string(mode.options) + " at " + std::to_string(mode.rate) + " Hz, " +
                         std::to_string(count) + " pieces");
            const auto pieces = LamePieces(folder, source, samples, QLatin1String(mode.options), count);
            ASSERT_EQ(pieces.size(), std::size_t(count));
            const std::optional<Mp3JoinReference::TJoined> expected = Mp3JoinReference::JoinPieces(pieces, mode.variable);
            // The same pieces joined with each piece's own reservoir, to show where the two ways
            // of reckoning must agree.
            const std::optional<Mp3JoinReference::TJoined> before =
                Mp3JoinReference::JoinPieces(pieces, mode.variable, Mp3JoinReference::TReservoir::OwnPiece);
            ASSERT_TRUE(expected && before);
            // The first join is chosen on the first piece, laid from the
            // start either way; later joins reckoned with each piece's own
            // reservoir may have raised a bitrate or taken an earlier frame
            // where the reservoir laid did not need it.
            if (count == 2 || SameJoins(before->Joins, expected->Joins)) {
                EXPECT_TRUE(SameJoins(before->Joins, expected->Joins));
                EXPECT_TRUE(before->File == expected->File);
            }
            // Read 4096 bytes at a time, so frames lie across the borders between reads.
            const TStreamed streamed = StreamJoin(pieces, mode.variable, KHeldSamples, 4096);
            ASSERT_TRUE(streamed.Finished);
            // Each piece must join at once; none may ask for a longer warm-up.
            EXPECT_EQ(streamed.Steps, std::vector<TMp3JoinStep>(std::size_t(count), TMp3JoinStep::Joined));
            EXPECT_TRUE(SameJoins(streamed.Joins, expected->Joins));
            EXPECT_EQ(streamed.File.size(), expected->File.size());
            EXPECT_TRUE(streamed.File == expected->File);
            // At most the piece before's end and one warm-up are held.
            const std::size_t perFrame = 1152 / std::size_t(mode.rate < 32000 ? 576 : 1152);
            EXPECT_LE(streamed.PeakFrames, std::size_t(KRetryWarmUpFrames + KTailFrames + KWarmUpFrames + 8) * perFrame);

            const TMp3Check check = CheckMp3Layout(streamed.File.data(), streamed.File.size());
            EXPECT_TRUE(check.Whole()) << Mp3FlawName(check.Flaw);
            const QString joined = Path(folder, QStringLiteral("joined.mp3"));
            ASSERT_TRUE(WriteFile(joined, QByteArray::fromStdString(streamed.File)));
            const std::vector<float> decoded = DecodeStrictly(joined, &messages);
            EXPECT_TRUE(messages.isEmpty()) << messages.toStdString();
            // The header frame's delay and padding have to trim the joined stream to the source's
            // exact length, so a wrong value in either shows here.
            EXPECT_EQ(decoded.size(), original.size());
        }
    }
}

// A piece refused is taken from further back: the piece before is still
// held whole, and the join is the one the longer warm-up gives.
TEST(Mp3JoinStreamTest, APieceRefusedJoinsWhenAddedAgainFromFurtherBack)
{
    // A: 40 frames, cut at 36; from frame 20 on each ends in a start block,
    // after which no long block may follow.
    std::vector<TMp3CutFrame> a = LongFrames(40, 100);
    for (std::size_t i = 20; i < a.size(); ++i)
        a[i] = Frame(1, 100);
    const std::string aFile = PieceFile(a);
    // 28 frames from frame 28 on. The join could be at frames 30 to 36 of A, and the frame before
    // each of these is a start block, so no place fits.
    const std::string shortB = PieceFile(LongFrames(8 + 20, 101), 300);
    // 44 frames from frame 12 on, ending at frame 56 like the short one. The range now goes back
    // to 14 and takes in frame 20, whose neighbour before, 19, is still a long block.
    const std::string longB = PieceFile(LongFrames(24 + 20, 101), 300);
    std::string file;
    // Holding 28 of A's 40 frames keeps those from 12 on, just where the longer piece starts.
    TMp3JoinStream join(AppendTo(file), {false, 28 * KFrameSamples});
    EXPECT_EQ(join.AddPiece(MemoryMp3ReadAt(aFile.data(), aFile.size()), 0, 0), TMp3JoinStep::Joined);
    // Being refused for its warm-up must not spoil the stream, as the next call goes on with the
    // same cut.
    EXPECT_EQ(join.AddPiece(MemoryMp3ReadAt(shortB.data(), shortB.size()), 28 * KFrameSamples, 36 * KFrameSamples),
              TMp3JoinStep::NeedsMoreWarmUp);
    EXPECT_EQ(join.AddPiece(MemoryMp3ReadAt(longB.data(), longB.size()), 12 * KFrameSamples, 36 * KFrameSamples),
              TMp3JoinStep::Joined);
    const std::optional<std::string> header = join.Finish();
    ASSERT_TRUE(header);
    file.replace(0, header->size(), *header);
    ASSERT_EQ(join.Joins().size(), 1U);
    // The latest place that fits: A keeps frames 0 to 19, and B goes on with its frame 8.
    EXPECT_EQ(join.Joins().front().JoinAtA, 20U);
    // The reference never sees the short piece, so equal files show that the refused one left
    // nothing behind in the output.
    const std::optional<Mp3JoinReference::TJoined> expected =
        Mp3JoinReference::JoinPieces({{aFile, 0, 0}, {longB, 12 * KFrameSamples, 36 * KFrameSamples}}, false);
    ASSERT_TRUE(expected);
    EXPECT_TRUE(file == expected->File);
}

TEST(Mp3JoinStreamTest, PiecesThatCannotJoinFailTheStream)
{
    const std::string a = PieceFile(LongFrames(40, 100));
    const std::string b = PieceFile(LongFrames(44, 101));
    std::vector<TMp3CutFrame> monoFrames(44, Frame(0, 101));
    for (TMp3CutFrame& frame : monoFrames) {
        // Mode, channel count and main data are changed together, so the mono frames agree within
        // themselves and what is left to refuse is the difference from A.
        frame.Header.ChannelMode = TChannelMode::Mono;
        frame.SideInfo.Channels = 1;
        frame.SideInfo.Granule[0][0].Part23Length = 100 * 8;
        frame.MainData.resize(100);
    }
    const std::string mono = PieceFile(monoFrames);
    std::string broken = b;
    // 100 bytes are less than a frame, so the last frame is cut in its middle.
    broken.resize(broken.size() - 100);
    // Takes off one frame's length, so the piece begins with an audio frame.
    std::string noHeaderFrame = b.substr(417);
    const struct {
        const char* what;
        std::string b;
        // Either a frame number or a sample position, told apart by size below.
        std::int64_t bFirst;
        std::int64_t heldSamples;
        bool sinkRefuses;
    } cases[] = {
        {"B's frames end inside a frame", broken, 28, KHeldSamples, false},
        {"B has no header frame", noHeaderFrame, 28, KHeldSamples, false},
        {"B is of another stream (mono)", mono, 28, KHeldSamples, false},
        {"B starts before A's frames held", b, 28, 0, false},
        {"B starts between two frames", b, 28 * KFrameSamples + 1, KHeldSamples, false},
        {"the sink refuses bytes", b, 28, KHeldSamples, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file;
        std::size_t taken = 0;
        // When told to refuse, takes bytes until 2000 have come in and then turns each write down.
        // `taken` counts just in that case, as the other operand ends the test first.
        const auto sink = [&](const char* data, std::size_t size) {
            file.append(data, size);
            return !c.sinkRefuses || (taken += size) < 2000;
        };
        TMp3JoinStream join(sink, {false, c.heldSamples});
        const TMp3JoinStep first = join.AddPiece(MemoryMp3ReadAt(a.data(), a.size()), 0, 0);
        // Values below 1152 are frame numbers: 28 becomes 32256 samples, while 28 * 1152 + 1 stays
        // as it is and falls between two frames.
        const std::int64_t bFirst = c.bFirst < KFrameSamples ? c.bFirst * KFrameSamples : c.bFirst;
        // With the refusing sink the first piece may already fail, and that result then stands for
        // the second.
        const TMp3JoinStep second =
            first == TMp3JoinStep::Joined ? join.AddPiece(MemoryMp3ReadAt(c.b.data(), c.b.size()), bFirst, 36 * KFrameSamples)
                                          : first;
        EXPECT_EQ(second, TMp3JoinStep::Failed);
        // This piece would join A if the stream were whole, so its refusal shows that a failure is
        // final. Finish must give no header frame either.
        EXPECT_EQ(join.AddPiece(MemoryMp3ReadAt(b.data(), b.size()), 28 * KFrameSamples, 36 * KFrameSamples),
                  TMp3JoinStep::Failed);
        EXPECT_FALSE(join.Finish());
    }
}

// However long the stream, the frames and bytes held are those of the
// join windows: a stream 100 times as long holds no more.
TEST(Mp3JoinStreamTest, WhatIsHeldDoesNotGrowWithTheStream)
{
    std::vector<TStreamed> runs;
    // The reference holds the longer stream whole for the comparison; the peaks below are those of
    // the streamed join alone.
    for (const std::int64_t frames : {std::int64_t{600}, std::int64_t{60000}}) {
        const auto pieces = SyntheticPieces(frames);
        const std::optional<Mp3JoinReference::TJoined> expected = Mp3JoinReference::JoinPieces(pieces, false);
        ASSERT_TRUE(expected);
        runs.push_back(StreamJoin(pieces, false));
        ASSERT_TRUE(runs.back().Finished);
        EXPECT_TRUE(runs.back().File == expected->File) << frames;
    }
    // Equal and not merely close: the pieces overlap alike in both runs, so any difference would
    // be a part that grows with the length.
    EXPECT_EQ(runs[0].PeakFrames, runs[1].PeakFrames);
    EXPECT_EQ(runs[0].PeakBytes, runs[1].PeakBytes);
    // 96 + 4 + 32 + 8 = 140 frames, out of 60000.
    EXPECT_LE(runs[1].PeakFrames, std::size_t(KRetryWarmUpFrames + KTailFrames + KWarmUpFrames + 8));
}
