// One source encoded by lame as two overlapping pieces, joined here: the
// joined file decodes under FFmpeg's strict checks to the source's length,
// and the error against the source around the join stays within what lame
// alone shows elsewhere.

#include "frames/Mp3Join.h"

#include "frames/Mp3Check.h"
#include "frames/Mp3JoinStream.h"
#include "support/TestMedia.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// Samples per channel in one MPEG-1 layer III frame.
constexpr int KFrameSamples = 1152;
constexpr int KSourceFrames = 400;
// B starts this many frames before the cut, so both pieces hold the frames among which a join is
// sought.
constexpr std::size_t KWarmUpFrames = 32;
constexpr std::size_t KTailFrames = 4;   // A runs on past the cut

QString Path(const QTemporaryDir& folder, const char* name)
{
    return QDir(folder.path()).filePath(QLatin1String(name));
}

// Tones, a click every 0.37 s (short blocks) and a little noise, stereo.
bool MakeSource(const QString& path)
{
    // The bar separates the left channel from the right. Commas inside the functions are escaped,
    // as ffmpeg would otherwise end the filter there. Each click lasts 1 ms, and the right
    // channel's come 0.1 s earlier than the left's.
    const QString expression = QStringLiteral(
        "0.3*sin(2*PI*440*t)+0.2*sin(2*PI*3100*t)+0.6*lt(mod(t\\,0.37)\\,0.001)+0.05*(random(0)-0.5)|"
        "0.3*sin(2*PI*660*t)+0.6*lt(mod(t+0.1\\,0.37)\\,0.001)+0.05*(random(1)-0.5)");
    const int samples = KSourceFrames * KFrameSamples - 700;
    return MakeMedia(path, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("aevalsrc=%1:s=44100:d=10").arg(expression), QStringLiteral("-af"),
                            QStringLiteral("atrim=end_sample=%1").arg(samples), QStringLiteral("-c:a"),
                            QStringLiteral("pcm_s16le")});
}

// Keeps the samples from `fromSample` up to, but not including, `toSample`; a `toSample` of 0
// means to the end of the source.
bool CutWav(const QString& source, const QString& path, qint64 fromSample, qint64 toSample)
{
    QString trim = QStringLiteral("atrim=start_sample=%1").arg(fromSample);
    if (toSample > 0)
        trim += QStringLiteral(":end_sample=%1").arg(toSample);
    return MakeMedia(path, {QStringLiteral("-i"), source, QStringLiteral("-af"), trim, QStringLiteral("-c:a"),
                            QStringLiteral("pcm_s16le")});
}

bool Lame(const QString& options, const QString& wav, const QString& mp3)
{
    // This split keeps empty parts, so `options` needs exactly one blank between words, or lame
    // gets an empty argument.
    return RunProgram(QStringLiteral("lame"),
                      QStringList{QStringLiteral("--silent")} + options.split(u' ') + QStringList{wav, mp3});
}

double Db(double ratio)
{
    // The factor 10 takes the ratio as one of powers: 0.5 gives about -3 dB. The floor turns a
    // ratio of zero into -300 dB instead of minus infinity.
    return 10 * std::log10(std::max(ratio, 1e-30));
}

std::optional<TMp3Piece> ReadPiece(const QString& path)
{
    // The bytes are gone once this returns, so a piece must not point into them.
    const QByteArray bytes = ReadFile(path);
    return ReadMp3Piece(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The latest frame inside the warm-up that passes both rules and is not
// the same in both pieces: a join where the frames are laid anew.
std::optional<TMp3Join> LatestJoinLaidAnew(const TMp3Piece& a, const TMp3Piece& b, std::size_t bStartsAtA,
                                          std::size_t cutAtA)
{
    // For a cut at 120 and B starting at 88 this tries frames 120 down to 90 of A, which are 32
    // down to 2 of B. The lower bound also keeps `atA - 1` from wrapping below zero.
    for (std::size_t atA = cutAtA; atA >= bStartsAtA + 2; --atA) {
        const std::size_t atB = atA - bStartsAtA;
        const std::optional<int> free = FreeBytesBefore(a.Frames, atA);
        // The last frame kept from A must meet the first one taken from B, and B's data from there
        // on must fit the bytes A leaves free. `free` is tested before it is read.
        if (WindowsMeet(a.Frames[atA - 1], b.Frames[atB]) && free && MainDataFits(b.Frames, atB, *free) &&
            a.Frames[atA].MainData != b.Frames[atB].MainData)
            return TMp3Join{atA, atB, false, std::nullopt};
    }
    // Not a failure for the test, which then tries the chosen join alone.
    return std::nullopt;
}

}  // namespace

TEST(Mp3JoinPiecesTest, TwoPiecesOfLameJoinedDecodeStrictlyToTheSourceWithTheErrorOfLameAlone)
{
    QTemporaryDir folder;
    const QString source = Path(folder, "source.wav");
    ASSERT_TRUE(MakeSource(source));
    QString messages;
    // The reference is decoded the same way as the MP3 files, so samples can be compared one to
    // one.
    const std::vector<float> original = DecodeStrictly(source, &messages);
    ASSERT_FALSE(original.empty());

    const struct {
        const char* options;
        // Must agree with the options: it tells the join code whether the bitrate may vary.
        bool variable;
    } modes[] = {{"-b 320 -q 0 --cbr", false}, {"-V 2", true}};
    for (const auto& mode : modes) {
        const QString options = QLatin1String(mode.options);
        ASSERT_TRUE(Lame(options, source, Path(folder, "whole.mp3")));
        const std::vector<float> alone = DecodeStrictly(Path(folder, "whole.mp3"), &messages);
        ASSERT_EQ(alone.size(), original.size());
        // Samples of both channels lie interleaved, so a window of 2 * 1152 values spans one
        // frame's time and window numbers can be set beside frame numbers.
        const std::vector<double> aloneErrors = WindowErrors(alone, original, 2 * KFrameSamples);
        for (const std::size_t cut : {std::size_t{120}, std::size_t{250}}) {
            const std::size_t bStart = cut - KWarmUpFrames;
            // For the cut at 120, A holds samples 0 to 142847, which is 124 frames.
            ASSERT_TRUE(CutWav(source, Path(folder, "a.wav"), 0, static_cast<qint64>(cut + KTailFrames) * KFrameSamples));
            // B starts on a whole frame of the source, 88 * 1152 = 101376, so its frame n lines up
            // with A's frame 88 + n. Any other offset would break the frame arithmetic below.
            ASSERT_TRUE(CutWav(source, Path(folder, "b.wav"), static_cast<qint64>(bStart) * KFrameSamples, 0));
            ASSERT_TRUE(Lame(options, Path(folder, "a.wav"), Path(folder, "a.mp3")));
            ASSERT_TRUE(Lame(options, Path(folder, "b.wav"), Path(folder, "b.mp3")));
            const std::optional<TMp3Piece> a = ReadPiece(Path(folder, "a.mp3"));
            const std::optional<TMp3Piece> b = ReadPiece(Path(folder, "b.mp3"));
            ASSERT_TRUE(a && b);
            // Laid again unchanged, each piece's frames are lame's bytes.
            for (const auto& [piece, path] : {std::pair{&*a, "a.mp3"}, std::pair{&*b, "b.mp3"}}) {
                const std::optional<TMp3Bytes> laid = LayMp3MainData(piece->Frames);
                ASSERT_TRUE(laid);
                // Compares everything after the header frame up to the file's end, so a tag behind
                // the audio would fail here.
                EXPECT_TRUE(ReadFile(Path(folder, path)).mid(static_cast<qsizetype>(piece->InfoFrame.size())) ==
                            QByteArray(laid->data(), static_cast<qsizetype>(laid->size())));
            }
            const std::optional<TMp3Join> chosen = ChooseMp3Join(a->Frames, b->Frames, bStart, cut, mode.variable);
            ASSERT_TRUE(chosen);
            // Joined as the program joins them, while they come: the same join, the same file.
            {
                // Collects what the stream hands out, in order, as a file on disk would.
                std::string streamed;
                TMp3JoinStream stream(
                    [&streamed](const char* data, std::size_t size) {
                        streamed.append(data, size);
                        return true;
                    },
                    {mode.variable, 100 * KFrameSamples});
                const QByteArray aBytes = ReadFile(Path(folder, "a.mp3"));
                const QByteArray bBytes = ReadFile(Path(folder, "b.mp3"));
                // The first piece starts at 0 and has no cut before it.
                EXPECT_EQ(stream.AddPiece(MemoryMp3ReadAt(aBytes.constData(), static_cast<std::size_t>(aBytes.size())), 0, 0),
                          TMp3JoinStep::Joined);
                // The stream counts in samples where ChooseMp3Join counts in frames: for the cut
                // at 120 these are 101376 and 138240.
                EXPECT_EQ(stream.AddPiece(MemoryMp3ReadAt(bBytes.constData(), static_cast<std::size_t>(bBytes.size())),
                                          static_cast<std::int64_t>(bStart) * KFrameSamples,
                                          static_cast<std::int64_t>(cut) * KFrameSamples),
                          TMp3JoinStep::Joined);
                // The final header frame comes only after the last piece. It replaces the same
                // number of bytes at the start, so the audio behind it keeps its place.
                const std::optional<std::string> header = stream.Finish();
                ASSERT_TRUE(header && streamed.size() >= header->size());
                streamed.replace(0, header->size(), *header);
                ASSERT_EQ(stream.Joins().size(), 1U);
                EXPECT_EQ(stream.Joins().front().JoinAtA, chosen->JoinAtA);
                const std::optional<TMp3Bytes> joined = JoinMp3Pieces(*a, *b, *chosen);
                ASSERT_TRUE(joined);
                EXPECT_TRUE(streamed == std::string(joined->data(), joined->size()));
            }
            // The chosen join may fall where both pieces hold the same frame; the second candidate
            // makes sure, where there is one, that frames which differ are joined as well.
            for (const std::optional<TMp3Join>& join : {chosen, LatestJoinLaidAnew(*a, *b, bStart, cut)}) {
                if (!join)
                    continue;
                SCOPED_TRACE(std::string(mode.options) + ", cut at " + std::to_string(cut) + ", join at " +
                             std::to_string(join->JoinAtA) + (join->Seamless ? " (seamless)" : ""));
                const std::optional<TMp3Bytes> joined = JoinMp3Pieces(*a, *b, *join);
                ASSERT_TRUE(joined);
                // The header frame holds the joined frames' counts and CRCs.
                const TMp3Check check = CheckMp3Layout(joined->data(), joined->size());
                EXPECT_TRUE(check.Whole()) << Mp3FlawName(check.Flaw);
                ASSERT_TRUE(check.Info && check.Info->Lame);
                // The joined file begins as A does and ends as B does, so it takes the delay from
                // one and the padding from the other.
                EXPECT_EQ(check.Info->Lame->EncoderDelay, a->EncoderDelay);
                EXPECT_EQ(check.Info->Lame->EncoderPadding, b->EncoderPadding);

                const QString joinedPath = Path(folder, "joined.mp3");
                ASSERT_TRUE(WriteFile(joinedPath, QByteArray(joined->data(), static_cast<qsizetype>(joined->size()))));
                const std::vector<float> ours = DecodeStrictly(joinedPath, &messages);
                EXPECT_TRUE(messages.isEmpty()) << messages.toStdString();
                // A wrong frame count, delay or padding would show up here as a different length.
                ASSERT_EQ(ours.size(), original.size());

                // The windows around the join frame against the windows elsewhere.
                const std::vector<double> ourErrors = WindowErrors(ours, original, 2 * KFrameSamples);
                std::vector<double> elsewhere;
                // Leaves out two windows at each end of the file and the five around the join: for
                // a join at 110, windows 108 to 112.
                for (std::size_t w = 2; w + 2 < ourErrors.size(); ++w)
                    if (w + 2 < join->JoinAtA || w > join->JoinAtA + 2)
                        elsewhere.push_back(ourErrors[w]);
                const double worstElsewhere = *std::max_element(elsewhere.begin(), elsewhere.end());
                // The limit is the worst window of this same file away from the join; the
                // comparison with lame alone only goes into the message.
                for (std::size_t w = join->JoinAtA - 2; w <= join->JoinAtA + 2; ++w)
                    EXPECT_LE(ourErrors[w], worstElsewhere)
                        << "window " << w << ": " << Db(ourErrors[w] / aloneErrors[w]) << " dB against lame alone";
                // Setting this variable prints the figures for passing joins too; it does not
                // change the result.
                if (std::getenv("CORVANTIS_JOIN_REPORT"))
                    for (std::size_t w = join->JoinAtA - 2; w <= join->JoinAtA + 2; ++w)
                        std::printf("%s cut %zu join %zu%s: window %zu %+.2f dB against lame alone, %+.2f dB against worst elsewhere\n",
                                    mode.options, cut, join->JoinAtA, join->Seamless ? " seamless" : join->RaisedBitrateIndex ? " raised" : "",
                                    w, Db(ourErrors[w] / aloneErrors[w]), Db(ourErrors[w] / worstElsewhere));
            }
        }
    }
}
