// One source encoded by lame as two overlapping pieces, joined here: the
// joined file decodes under FFmpeg's strict checks to the source's length,
// and the error against the source around the join stays within what lame
// alone shows elsewhere.

#include "frames/Mp3Join.h"

#include "support/TestMedia.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int KFrameSamples = 1152;
constexpr int KSourceFrames = 400;
constexpr int KCutFrame = 200;
constexpr int KWarmUpFrames = 32;
constexpr int KTailFrames = 4;   // A runs on past the cut

QString Path(const QTemporaryDir& folder, const char* name)
{
    return QDir(folder.path()).filePath(QLatin1String(name));
}

// Tones, a click every 0.37 s (short blocks) and a little noise, stereo.
bool MakeSource(const QString& path)
{
    const QString expression = QStringLiteral(
        "0.3*sin(2*PI*440*t)+0.2*sin(2*PI*3100*t)+0.6*lt(mod(t\\,0.37)\\,0.001)+0.05*(random(0)-0.5)|"
        "0.3*sin(2*PI*660*t)+0.6*lt(mod(t+0.1\\,0.37)\\,0.001)+0.05*(random(1)-0.5)");
    const int samples = KSourceFrames * KFrameSamples - 700;
    return MakeMedia(path, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("aevalsrc=%1:s=44100:d=10").arg(expression), QStringLiteral("-af"),
                            QStringLiteral("atrim=end_sample=%1").arg(samples), QStringLiteral("-c:a"),
                            QStringLiteral("pcm_s16le")});
}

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
    return RunProgram(QStringLiteral("lame"),
                      QStringList{QStringLiteral("--silent")} + options.split(u' ') + QStringList{wav, mp3});
}

// The file decoded to 32-bit float, stereo interleaved, under FFmpeg's
// strict checks; `messages` gets what ffmpeg says.
std::vector<float> Decode(const QString& path, QString* messages)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-xerror"),
                  QStringLiteral("-err_detect"), QStringLiteral("+crccheck+bitstream+buffer+explode"),
                  QStringLiteral("-i"), path, QStringLiteral("-f"), QStringLiteral("f32le"), QStringLiteral("-c:a"),
                  QStringLiteral("pcm_f32le"), QStringLiteral("-")});
    if (!ffmpeg.waitForFinished(120000))
        return {};
    *messages = QString::fromLocal8Bit(ffmpeg.readAllStandardError()).trimmed();
    const QByteArray bytes = ffmpeg.readAllStandardOutput();
    std::vector<float> samples(static_cast<std::size_t>(bytes.size()) / sizeof(float));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
    return ffmpeg.exitCode() == 0 ? samples : std::vector<float>{};
}

// The error energy against the source in each window of 1152 samples.
std::vector<double> WindowErrors(const std::vector<float>& decoded, const std::vector<float>& source)
{
    std::vector<double> errors;
    const std::size_t window = 2 * KFrameSamples;
    for (std::size_t at = 0; at + window <= std::min(decoded.size(), source.size()); at += window) {
        double sum = 0;
        for (std::size_t i = at; i < at + window; ++i)
            sum += (decoded[i] - source[i]) * static_cast<double>(decoded[i] - source[i]);
        errors.push_back(sum);
    }
    return errors;
}

double Db(double ratio)
{
    return 10 * std::log10(std::max(ratio, 1e-30));
}

std::optional<TMp3Piece> ReadPiece(const QString& path)
{
    const QByteArray bytes = ReadFile(path);
    return ReadMp3Piece(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

TEST(Mp3JoinPiecesTest, TwoPiecesOfLameJoinedDecodeStrictlyToTheSourceWithTheErrorOfLameAlone)
{
    QTemporaryDir folder;
    const QString source = Path(folder, "source.wav");
    const qint64 bStart = static_cast<qint64>(KCutFrame - KWarmUpFrames) * KFrameSamples;
    const qint64 aEnd = static_cast<qint64>(KCutFrame + KTailFrames) * KFrameSamples;
    ASSERT_TRUE(MakeSource(source));
    ASSERT_TRUE(CutWav(source, Path(folder, "a.wav"), 0, aEnd));
    ASSERT_TRUE(CutWav(source, Path(folder, "b.wav"), bStart, 0));
    QString messages;
    const std::vector<float> original = Decode(source, &messages);
    ASSERT_FALSE(original.empty());

    const struct {
        const char* options;
        bool variable;
    } modes[] = {{"-b 320 -q 0 --cbr", false}, {"-V 2", true}};
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.options);
        const QString options = QLatin1String(mode.options);
        ASSERT_TRUE(Lame(options, source, Path(folder, "whole.mp3")));
        ASSERT_TRUE(Lame(options, Path(folder, "a.wav"), Path(folder, "a.mp3")));
        ASSERT_TRUE(Lame(options, Path(folder, "b.wav"), Path(folder, "b.mp3")));
        const std::optional<TMp3Piece> a = ReadPiece(Path(folder, "a.mp3"));
        const std::optional<TMp3Piece> b = ReadPiece(Path(folder, "b.mp3"));
        ASSERT_TRUE(a && b);

        const std::optional<TMp3Join> join =
            ChooseMp3Join(a->Frames, b->Frames, KCutFrame - KWarmUpFrames, KCutFrame, mode.variable);
        ASSERT_TRUE(join);
        const std::optional<TMp3Bytes> joined = JoinMp3Pieces(*a, *b, *join);
        ASSERT_TRUE(joined);
        const QString joinedPath = Path(folder, "joined.mp3");
        ASSERT_TRUE(WriteFile(joinedPath, QByteArray(joined->data(), static_cast<qsizetype>(joined->size()))));

        const std::vector<float> ours = Decode(joinedPath, &messages);
        EXPECT_TRUE(messages.isEmpty()) << messages.toStdString();
        EXPECT_EQ(ours.size(), original.size());
        const std::vector<float> alone = Decode(Path(folder, "whole.mp3"), &messages);
        ASSERT_EQ(alone.size(), original.size());

        const std::vector<double> ourErrors = WindowErrors(ours, original);
        const std::vector<double> aloneErrors = WindowErrors(alone, original);
        // The windows around the join frame (the decoded frame starts 576
        // samples before the frame's place) against the windows elsewhere.
        const std::size_t joinWindow = join->JoinAtA;
        std::vector<double> elsewhere;
        for (std::size_t w = 2; w + 2 < ourErrors.size(); ++w)
            if (w + 2 < joinWindow || w > joinWindow + 2)
                elsewhere.push_back(ourErrors[w]);
        const double worstElsewhere = *std::max_element(elsewhere.begin(), elsewhere.end());
        for (std::size_t w = joinWindow - 2; w <= joinWindow + 2; ++w) {
            SCOPED_TRACE(w);
            EXPECT_LE(ourErrors[w], worstElsewhere)
                << "join at " << join->JoinAtA << ": " << Db(ourErrors[w] / aloneErrors[w]) << " dB against lame alone";
        }
    }
}
