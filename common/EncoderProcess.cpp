#include "common/EncoderProcess.h"

#include "common/ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <unistd.h>

namespace {

// How long Finish waits for the child after closing its input.
constexpr auto KFinishTimeout = std::chrono::seconds(120);
// Data go to the child in pieces of this size, through a pipe this large:
// few system calls, and the child never waits for the next block.
constexpr std::size_t KWriteSize = 256 * 1024;
constexpr int KPipeSize = 1024 * 1024;
// How often a wait for the child asks whether to go on waiting.
constexpr auto KWaitSlice = std::chrono::milliseconds(250);
// How often IsActive looks whether the child is still there.
constexpr auto KLookInterval = std::chrono::milliseconds(50);

void PutU16(std::string& out, std::uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void PutU32(std::string& out, std::uint32_t value)
{
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

// Writes everything to the child's input, waiting while its pipe is full;
// false when the child has ended or stopped reading.
bool WriteAll(TChildProcess& child, const void* data, std::size_t size, const std::function<bool()>& keepWaiting)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(child.StdinFd(), bytes, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN && child.WaitUntilWritable(keepWaiting, KWaitSlice))
                continue;
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

std::uint32_t ChannelMask(std::uint32_t channels)
{
    // FL 0x1, FR 0x2, FC 0x4, LFE 0x8, BL 0x10, BR 0x20, BC 0x100, SL 0x200, SR 0x400.
    static const std::uint32_t masks[] = {0, 0x4, 0x3, 0x7, 0x33, 0x37, 0x3F, 0x70F, 0x63F};
    return channels < sizeof masks / sizeof masks[0] ? masks[channels] : 0;
}

std::string MakeWaveHeader(std::uint32_t rate, std::uint32_t channels, bool floatSamples)
{
    const std::uint32_t bits = floatSamples ? 32 : 16;
    const std::uint32_t blockAlign = channels * bits / 8;
    std::string header;
    header.reserve(68);
    header += "RIFF";
    PutU32(header, 0xFFFFFFFF);
    header += "WAVE";
    header += "fmt ";
    PutU32(header, 40);
    PutU16(header, 0xFFFE);  // WAVE_FORMAT_EXTENSIBLE
    PutU16(header, channels);
    PutU32(header, rate);
    PutU32(header, rate * blockAlign);
    PutU16(header, blockAlign);
    PutU16(header, bits);
    PutU16(header, 22);    // cbSize
    PutU16(header, bits);  // valid bits per sample
    PutU32(header, ChannelMask(channels));
    // Sub-format GUID {0000000x-0000-0010-8000-00AA00389B71}: 1 PCM, 3 IEEE float.
    PutU32(header, floatSamples ? 3 : 1);
    PutU16(header, 0x0000);
    PutU16(header, 0x0010);
    static const unsigned char tail[8] = {0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    header.append(reinterpret_cast<const char*>(tail), sizeof tail);
    header += "data";
    PutU32(header, 0xFFFFFFFF);
    return header;
}

TEncoderProcess::TEncoderProcess(TKey, std::unique_ptr<TChildProcess> child) : FChild(std::move(child)) {}

TEncoderProcess::~TEncoderProcess()
{
    Stop();
}

std::unique_ptr<TEncoderProcess> TEncoderProcess::Start(const QStringList& commandLine, const std::string& header,
                                         const QStringList& environment, int outputFd)
{
    if (commandLine.isEmpty() || commandLine.first().isEmpty())
        return nullptr;
    TChildStdio stdio;
    stdio.In = TStdio::Pipe;
    stdio.Out = TStdio::Null;
    stdio.Err = TStdio::Capture;
    stdio.Output = outputFd;
    std::unique_ptr<TChildProcess> child = TChildProcess::Start(commandLine.first(), commandLine.mid(1), stdio, environment);
    if (!child || child->StdinFd() < 0)
        return nullptr;
    // A larger pipe where the system allows it; the default works too.
    ::fcntl(child->StdinFd(), F_SETPIPE_SZ, KPipeSize);
    auto encoder = std::make_unique<TEncoderProcess>(TKey{}, std::move(child));
    encoder->Feed(header.data(), header.size());
    return encoder;
}

void TEncoderProcess::WritePending()
{
    if (!FFailed && !FPending.empty() && !WriteAll(*FChild, FPending.data(), FPending.size(), FKeepWaiting)) {
        FFailed = true;  // the child is gone, or stopped reading and was given up
        FChild->CloseStdin();
        if (!FChild->HasEnded())
            FChild->Kill();
    }
    FPending.clear();
}

void TEncoderProcess::Feed(const void* data, std::size_t size)
{
    std::lock_guard<std::mutex> lock(FLock);
    if (FFailed || size == 0 || !FChild || FChild->StdinFd() < 0)
        return;
    const auto* bytes = static_cast<const char*>(data);
    FPending.insert(FPending.end(), bytes, bytes + size);
    if (FPending.size() >= KWriteSize)
        WritePending();
}

void TEncoderProcess::Stop()
{
    std::lock_guard<std::mutex> lock(FLock);
    if (!FChild)
        return;
    FChild->Kill();
    FChild->Wait();
    FErrorLine = LastLine(FChild->CapturedText());
    FChild.reset();
    FFailed = true;
    FSucceeded = false;
}

void TEncoderProcess::SetWaitProc(std::function<bool()> keepWaiting)
{
    std::lock_guard<std::mutex> lock(FLock);
    FKeepWaiting = std::move(keepWaiting);
}

bool TEncoderProcess::IsActive()
{
    std::lock_guard<std::mutex> lock(FLock);
    if (FFailed || !FChild)
        return false;
    const auto now = std::chrono::steady_clock::now();
    if (now - FLastLook >= KLookInterval) {
        FLastLook = now;
        FEnded = FChild->HasEnded();
    }
    return !FEnded;
}

bool TEncoderProcess::Finish()
{
    std::lock_guard<std::mutex> lock(FLock);
    if (!FChild)
        return FSucceeded;
    if (FChild->StdinFd() >= 0)
        WritePending();
    FChild->CloseStdin();
    // The child finishes its output once its input has ended; while it does,
    // the wait procedure may give it up.
    const auto deadline = std::chrono::steady_clock::now() + KFinishTimeout;
    while (!FChild->WaitFor(KWaitSlice)) {
        if (std::chrono::steady_clock::now() >= deadline || (FKeepWaiting && !FKeepWaiting())) {
            FChild->Kill();
            FFailed = true;
            break;
        }
    }
    // A child that ended well without reading all its input did not encode it.
    FSucceeded = FChild->Wait() == 0 && !FFailed && FChild->UnreadInput() == 0;
    FErrorLine = LastLine(FChild->CapturedText());
    FChild.reset();
    return FSucceeded;
}

QString TEncoderProcess::ErrorLine()
{
    std::lock_guard<std::mutex> lock(FLock);
    return FErrorLine;
}
