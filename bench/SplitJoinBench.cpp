// corvantis-bench-joins: how a source encoded in pieces and joined compares
// with lame alone, on decodings of both as 32-bit float samples. Prints
// figures, never pass/fail.
//
//   corvantis-bench-joins CHANNELS PIECES SOURCE.f32 OURS.f32 ALONE.f32
//
// The files are raw interleaved floats (ffmpeg -f f32le). The error against
// the source is taken in windows of 1152 samples. The windows where a join
// may lie are those from the earliest frame a piece may start at (its second
// warm-up) before each cut to two frames after it, with the cuts the engine
// makes for PIECES pieces; they are set against the 99.9th percentile of the
// windows elsewhere and against lame alone's same windows.

#include "engine/SplitEncode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

struct TFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using TFile = std::unique_ptr<std::FILE, TFileCloser>;

double Db(double ratio)
{
    return 10 * std::log10(std::max(ratio, 1e-30));
}

// Reads one window of `frames` sample frames; the frames read.
std::size_t ReadWindow(std::FILE* file, std::vector<float>& samples, int channels)
{
    const std::size_t got = std::fread(samples.data(), sizeof(float), samples.size(), file);
    return got / std::size_t(channels);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s CHANNELS PIECES SOURCE.f32 OURS.f32 ALONE.f32\n", argv[0]);
        return 2;
    }
    const int channels = std::atoi(argv[1]);
    const int pieces = std::atoi(argv[2]);
    const TFile source(std::fopen(argv[3], "rb"));
    const TFile ours(std::fopen(argv[4], "rb"));
    const TFile alone(std::fopen(argv[5], "rb"));
    if (channels < 1 || pieces < 1 || !source || !ours || !alone) {
        std::fprintf(stderr, "cannot read the inputs\n");
        return 2;
    }
    const std::size_t window = std::size_t(KSplitFrameSamples) * std::size_t(channels);
    std::vector<float> s(window), o(window), a(window);
    std::vector<double> oursErrors, aloneErrors;
    double signal = 0, oursError = 0, aloneError = 0;
    std::int64_t sourceFrames = 0, oursFrames = 0, aloneFrames = 0;
    for (;;) {
        const std::size_t ns = ReadWindow(source.get(), s, channels);
        const std::size_t no = ReadWindow(ours.get(), o, channels);
        const std::size_t na = ReadWindow(alone.get(), a, channels);
        sourceFrames += std::int64_t(ns);
        oursFrames += std::int64_t(no);
        aloneFrames += std::int64_t(na);
        const std::size_t n = std::min({ns, no, na}) * std::size_t(channels);
        double eo = 0, ea = 0;
        for (std::size_t i = 0; i < n; ++i) {
            signal += double(s[i]) * s[i];
            eo += (double(o[i]) - s[i]) * (double(o[i]) - s[i]);
            ea += (double(a[i]) - s[i]) * (double(a[i]) - s[i]);
        }
        oursError += eo;
        aloneError += ea;
        if (n == window) {
            oursErrors.push_back(eo);
            aloneErrors.push_back(ea);
        }
        if (ns == 0 && no == 0 && na == 0)
            break;
    }

    std::vector<bool> atJoin(oursErrors.size(), false);
    for (const std::int64_t cut : SplitCuts(sourceFrames, pieces)) {
        if (cut == 0)
            continue;
        const std::int64_t frame = cut / KSplitFrameSamples;
        for (std::int64_t w = frame - KSplitRetryWarmUpFrames - 1; w <= frame + 2; ++w)
            if (w >= 0 && w < std::int64_t(atJoin.size()))
                atJoin[std::size_t(w)] = true;
    }
    std::vector<double> elsewhere;
    double worstJoin = 0, worstJoinAgainstAlone = -1e9;
    for (std::size_t w = 0; w < oursErrors.size(); ++w) {
        if (!atJoin[w]) {
            elsewhere.push_back(oursErrors[w]);
            continue;
        }
        worstJoin = std::max(worstJoin, oursErrors[w]);
        worstJoinAgainstAlone = std::max(worstJoinAgainstAlone, Db(oursErrors[w] / std::max(aloneErrors[w], 1e-30)));
    }
    std::sort(elsewhere.begin(), elsewhere.end());
    const double p999 = elsewhere.empty() ? 0 : elsewhere[std::size_t(0.999 * double(elsewhere.size() - 1))];

    std::printf("  decoded length: source %lld, ours %lld, lame alone %lld sample frames (%s)\n",
                static_cast<long long>(sourceFrames), static_cast<long long>(oursFrames),
                static_cast<long long>(aloneFrames), oursFrames == sourceFrames ? "equal" : "DIFFERENT");
    std::printf("  signal to error: ours %.3f dB, lame alone %.3f dB, difference %+.3f dB\n", Db(signal / oursError),
                Db(signal / aloneError), Db(signal / oursError) - Db(signal / aloneError));
    std::printf("  join windows (%d joins, %lld windows): worst %+.2f dB against the 99.9th percentile elsewhere, "
                "%+.2f dB against lame alone's same window\n",
                pieces - 1, static_cast<long long>(std::count(atJoin.begin(), atJoin.end(), true)),
                Db(worstJoin / std::max(p999, 1e-30)), worstJoinAgainstAlone);
    return 0;
}
