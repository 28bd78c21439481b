#pragma once
// The encoder child: a program (lame) started from an argument list that
// reads a wave header and then the samples on its standard input, and writes
// its file into a descriptor it inherits.

#include <QStringList>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class TChildProcess;

// A RIFF/WAVE header with WAVE_FORMAT_EXTENSIBLE (16-bit PCM or 32-bit IEEE
// float) whose RIFF and data sizes are 0xFFFFFFFF: a stream of unknown size.
std::string MakeWaveHeader(std::uint32_t rate, std::uint32_t channels, bool floatSamples);

// The WAVE_FORMAT_EXTENSIBLE speaker mask for a channel count (0 beyond 8).
std::uint32_t ChannelMask(std::uint32_t channels);

class TEncoderProcess {
public:
    // Starts commandLine[0] (a full program name) with the rest as its
    // arguments and the "NAME=value" entries of `environment` set, and writes
    // `header` to it. `outputFd` (if not -1) is handed to the child as the
    // file it writes (see ChildOutputPath). Null when it cannot be started.
    static std::unique_ptr<TEncoderProcess> Start(const QStringList& commandLine, const std::string& header,
                                           const QStringList& environment, int outputFd = -1);

    TEncoderProcess(const TEncoderProcess&) = delete;
    TEncoderProcess& operator=(const TEncoderProcess&) = delete;
    // Ends a child that was not finished at once: its output is not wanted.
    ~TEncoderProcess();

    // Hands the bytes to the child. They are gathered and written in large
    // pieces (blocking while its pipe is full). Once a write has failed (the
    // child ended or closed its input) data are dropped.
    void Feed(const void* data, std::size_t size);
    // False once a write to the child failed or the child has ended (looked
    // at no more often than every few milliseconds).
    bool IsActive();
    // Closes the child's input and waits for it to finish (a child that does
    // not finish in time is killed). True when every byte reached the child
    // and it ended with exit status 0. Idempotent.
    bool Finish();
    // While a write waits for the child to take more input, or Finish for the
    // child to end, `keepWaiting` is asked every quarter of a second; when it
    // says no, the child is given up (killed) and the encoder fails. Called with the encoder locked: it must
    // not call back into this encoder.
    void SetWaitProc(std::function<bool()> keepWaiting);
    // Ends the child at once, without waiting for it to finish its output
    // (which is not wanted any more). Finish then reports failure.
    void Stop();
    // After Finish: the last line that the child wrote to its standard error
    // (its own word on what went wrong); empty when it wrote none.
    QString ErrorLine();

private:
    struct TKey {
        explicit TKey() = default;  // only Start makes one
    };

public:
    TEncoderProcess(TKey, std::unique_ptr<TChildProcess> child);

private:
    void WritePending();  // under FLock

    std::mutex FLock;
    std::unique_ptr<TChildProcess> FChild;
    std::vector<char> FPending;  // gathered for the next write
    std::function<bool()> FKeepWaiting;
    std::chrono::steady_clock::time_point FLastLook{};
    bool FEnded = false;  // the child was seen to have ended
    bool FFailed = false;
    bool FSucceeded = false;  // set by Finish
    QString FErrorLine;       // set by Finish
};

