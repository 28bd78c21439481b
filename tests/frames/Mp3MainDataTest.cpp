// Layer III side information and main data on lame's and ffmpeg's files:
// cut out and laid again, the frames come back byte for byte.

#include "FramesMedia.h"

#include "frames/Mp3Check.h"
#include "frames/Mp3MainData.h"
#include "frames/Mp3SideInfo.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Mp3MainDataTest : public TFramesSuite {};

// The audio frames of a file: after its tags and header frame, up to the
// end of the last frame.
QByteArray AudioFrames(const QByteArray& file)
{
    const TMp3Check check = CheckMp3Layout(file.constData(), static_cast<std::size_t>(file.size()));
    if (!check.Whole() || !check.FirstHeader)
        return {};
    const qsizetype start = check.AudioStart + (check.Info ? check.FirstHeader->FrameBytes : 0);
    return file.mid(start, check.FramesEnd - start);
}

QStringList AllMp3Names()
{
    QStringList names = FfmpegMp3Names();
    for (const TLameRecipe& recipe : LameRecipes())
        names += QLatin1String(recipe.Name);
    return names;
}

}  // namespace

TEST_F(Mp3MainDataTest, CutAndLaidAgainTheFramesAreTheSameBytes)
{
    QTemporaryDir folder;
    for (const QString& name : AllMp3Names()) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray frames = AudioFrames(Mp3Bytes(*Media, folder.path(), name));
        ASSERT_FALSE(frames.isEmpty());
        const auto cut = CutMp3MainData(frames.constData(), static_cast<std::size_t>(frames.size()));
        ASSERT_TRUE(cut);
        const std::optional<TMp3Bytes> laid = LayMp3MainData(*cut);
        ASSERT_TRUE(laid);
        EXPECT_TRUE(QByteArray(laid->data(), static_cast<qsizetype>(laid->size())) == frames);
    }
}

// Read from lame's and ffmpeg's frames, the side information gives a legal
// window sequence in every channel from granule to granule, and main data
// that fits in what each frame's cut holds.
TEST_F(Mp3MainDataTest, TheSideInformationReadGivesLegalWindowsAndMainDataThatFits)
{
    QTemporaryDir folder;
    for (const QString& name : AllMp3Names()) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray frames = AudioFrames(Mp3Bytes(*Media, folder.path(), name));
        const auto cut = CutMp3MainData(frames.constData(), static_cast<std::size_t>(frames.size()));
        ASSERT_TRUE(cut);
        const TMp3GranuleInfo* before[2] = {nullptr, nullptr};
        for (const TMp3CutFrame& frame : *cut) {
            EXPECT_LE(frame.NeededBytes(), static_cast<int>(frame.MainData.size()));
            EXPECT_LE(frame.SideInfo.MainDataBegin, MaxMainDataBegin(frame.Header.Version));
            for (int gr = 0; gr < frame.SideInfo.Granules; ++gr)
                for (int ch = 0; ch < frame.SideInfo.Channels; ++ch) {
                    const TMp3GranuleInfo& granule = frame.SideInfo.Granule[gr][ch];
                    EXPECT_TRUE(granule.WindowSwitching || granule.BlockType == 0);
                    if (before[ch]) {
                        EXPECT_EQ(before[ch]->EndsLong(), granule.StartsLong());
                    }
                    before[ch] = &granule;
                }
        }
    }
}

// lame's CBR files are padded as LameCbrPadding says, frame for frame.
TEST_F(Mp3MainDataTest, LamesConstantBitratePaddingIsComputedAgain)
{
    QTemporaryDir folder;
    for (const TLameRecipe& recipe : LameRecipes()) {
        if (QByteArray(recipe.Options).contains("-V"))
            continue;
        SCOPED_TRACE(recipe.Name);
        const QByteArray frames = AudioFrames(Mp3Bytes(*Media, folder.path(), QLatin1String(recipe.Name)));
        const auto spans = FindMp3Frames(frames.constData(), static_cast<std::size_t>(frames.size()));
        ASSERT_TRUE(spans && !spans->empty());
        const std::vector<bool> padding = LameCbrPadding(spans->front().Header, spans->size());
        std::vector<bool> read;
        for (const TMp3FrameSpan& span : *spans)
            read.push_back(span.Header.Padding);
        EXPECT_EQ(read, padding);
    }
}
