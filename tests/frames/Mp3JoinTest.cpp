// The choice of a join frame between two pieces, on frames made here: the
// window rule, the reservoir rule, the seamless preference, the raised
// bitrate and the fallback when nothing fits.

#include "FramesMedia.h"

#include "frames/Mp3Join.h"
#include "frames/Mp3JoinStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// MPEG-1 layer III, 128 kbit/s, 44.1 kHz, joint stereo: 417-byte frames
// with 381 bytes of main data area.
TMp3CutFrame Frame(int blockType, int neededBytes, int mainDataBegin, int gain = 100)
{
    const char header[] = {'\xFF', '\xFB', '\x90', '\x44'};
    TMp3CutFrame frame;
    frame.Header = *ParseMp3FrameHeader(header, 4);
    frame.SideInfo.Granules = 2;
    frame.SideInfo.Channels = 2;
    frame.SideInfo.MainDataBegin = mainDataBegin;
    for (auto& granule : frame.SideInfo.Granule)
        for (TMp3GranuleInfo& channel : granule) {
            channel.WindowSwitching = blockType != 0;
            channel.BlockType = blockType;
            channel.GlobalGain = gain;
        }
    // Spread over the granules and channels: each holds 12 bits.
    int bits = neededBytes * 8;
    for (auto& granule : frame.SideInfo.Granule)
        for (TMp3GranuleInfo& channel : granule) {
            channel.Part23Length = std::min(bits, 4095);
            bits -= channel.Part23Length;
        }
    frame.MainData.assign(static_cast<std::size_t>(neededBytes), '\x55');
    return frame;
}

std::vector<TMp3CutFrame> Frames(std::size_t count, int gain)
{
    return std::vector<TMp3CutFrame>(count, Frame(0, 381, 0, gain));
}

// The join the program takes for the two pieces as files, B starting at
// A's frame `bStarts`: A's frames from bStarts + 1 on held, those before laid.
std::optional<TMp3Join> StreamJoin(const std::vector<TMp3CutFrame>& a, const std::vector<TMp3CutFrame>& b,
                                   std::size_t bStarts, std::size_t cut, bool variable)
{
    const std::string aFile = PieceFileOf(a);
    const std::string bFile = PieceFileOf(b);
    constexpr std::int64_t KSamples = 1152;
    // Held: the frames of these samples and the delay of 576, and one more.
    const auto held = static_cast<std::int64_t>(a.size() - bStarts - 3) * KSamples;
    TMp3JoinStream join([](const char*, std::size_t) { return true; }, {variable, held});
    if (aFile.empty() || bFile.empty() ||
        join.AddPiece(MemoryMp3ReadAt(aFile.data(), aFile.size()), 0, 0) != TMp3JoinStep::Joined ||
        join.AddPiece(MemoryMp3ReadAt(bFile.data(), bFile.size()), static_cast<std::int64_t>(bStarts) * KSamples,
                      static_cast<std::int64_t>(cut) * KSamples) != TMp3JoinStep::Joined ||
        !join.Finish())
        return std::nullopt;
    return join.Joins().front();
}

}  // namespace

TEST(Mp3JoinTest, TheJoinFrameFollowsTheWindowAndReservoirRules)
{
    // A: frames 0..19, the cut at 16; B starts at A's frame 8.
    const std::size_t bStarts = 8;
    const std::size_t cut = 16;
    const struct {
        const char* what;
        int lastOfA;        // block type of A's frame before the cut
        int firstOfB;       // block type of B's frame at the cut
        int bNeeds;         // main data bytes of B's frame at the cut
        int bBegin;         // its main_data_begin
        bool variable;
        std::optional<std::size_t> joinAtA;
        std::optional<int> raisedTo;
    } cases[] = {
        {"long meets long: at the cut", 0, 0, 381, 0, false, cut, {}},
        {"stop meets start: at the cut", 3, 1, 381, 0, false, cut, {}},
        {"short meets stop: at the cut", 2, 3, 381, 0, false, cut, {}},
        {"start meets long: one frame back", 1, 0, 381, 0, false, cut - 1, {}},
        {"long meets short: one frame back", 0, 2, 381, 0, false, cut - 1, {}},
        {"B's main data reaches back where A left none free (CBR): one back", 0, 0, 481, 100, false, cut - 1, {}},
        {"the same in VBR: A's last frame raised to 160 kbit/s", 0, 0, 481, 100, true, cut, 10},
        {"reaching back 300 bytes: raised to 224 kbit/s", 0, 0, 681, 300, true, cut, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<TMp3CutFrame> a = Frames(20, 100);
        std::vector<TMp3CutFrame> b = Frames(20, 101);
        a[cut - 1] = Frame(c.lastOfA, 381, 0, 100);
        // B's frame before leaves free what B's frame at the cut reaches back.
        b[cut - bStarts - 1] = Frame(0, 381 - c.bBegin, 0, 101);
        b[cut - bStarts] = Frame(c.firstOfB, c.bNeeds, c.bBegin, 101);
        const std::optional<TMp3Join> join = ChooseMp3Join(a, b, bStarts, cut, c.variable);
        ASSERT_EQ(join.has_value(), c.joinAtA.has_value());
        EXPECT_EQ(join->JoinAtA, *c.joinAtA);
        EXPECT_EQ(join->JoinAtB, *c.joinAtA - bStarts);
        EXPECT_FALSE(join->Seamless);
        EXPECT_EQ(join->RaisedBitrateIndex, c.raisedTo);
        // The joined frames lay into a stream.
        EXPECT_TRUE(JoinMp3Frames(a, b, *join));
        // The program's join, on the frames it holds, takes the same.
        const std::optional<TMp3Join> streamed = StreamJoin(a, b, bStarts, cut, c.variable);
        ASSERT_TRUE(streamed);
        EXPECT_EQ(streamed->JoinAtA, join->JoinAtA);
        EXPECT_EQ(streamed->RaisedBitrateIndex, join->RaisedBitrateIndex);
    }
}

TEST(Mp3JoinTest, ASeamlessJoinFrameIsPreferredToALaterOne)
{
    std::vector<TMp3CutFrame> a = Frames(20, 100);
    std::vector<TMp3CutFrame> b = Frames(20, 101);
    b[12 - 8] = a[12];
    const std::optional<TMp3Join> join = ChooseMp3Join(a, b, 8, 16, false);
    ASSERT_TRUE(join);
    EXPECT_EQ(join->JoinAtA, 12U);
    EXPECT_TRUE(join->Seamless);
}

TEST(Mp3JoinTest, NoJoinWhenNoFramePassesAndNeverAtBsFirstTwoFrames)
{
    std::vector<TMp3CutFrame> a = Frames(20, 100);
    std::vector<TMp3CutFrame> b = Frames(20, 101);
    // Every frame of A ends in a start block: no long granule after it may follow.
    for (TMp3CutFrame& frame : a)
        frame = Frame(1, 381, 0, 100);
    EXPECT_FALSE(ChooseMp3Join(a, b, 8, 16, true));
    // Only B's first two frames would pass.
    for (std::size_t i = 0; i < 2; ++i)
        b[i] = Frame(2, 381, 0, 101);
    EXPECT_FALSE(ChooseMp3Join(a, b, 8, 16, true));
    // B's main data everywhere reaches back further than A and its frame can give.
    std::vector<TMp3CutFrame> c = Frames(20, 101);
    for (TMp3CutFrame& frame : c)
        frame = Frame(0, 381 + 511, 511, 101);
    EXPECT_FALSE(ChooseMp3Join(Frames(20, 100), c, 8, 16, false));
}
