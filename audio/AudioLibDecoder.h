#pragma once
// Inside the audio library layer: a decoding stream on a file through
// libavformat, libavcodec and libswresample.

#include "audio/AudioLibSource.h"
#include "audio/SourceLength.h"

#include <QString>

#include <memory>

namespace AudioLib {

// Opens the best audio stream of the file (`length` 0: to the file's end),
// delivering 16-bit samples or, with `floatSamples`, 32-bit floats at the
// source's own rate and channel count. Null when the file cannot be opened,
// holds no audio stream, or nothing in it decodes; `error` then says which.
std::unique_ptr<TSource> OpenDecoder(const QString& file, std::uint64_t offset, std::uint64_t length, bool floatSamples,
                                     TOpenError& error);

// The length of the best audio stream as OpenDecoder would state it, from
// the file's header and the stream information that probing finds, without
// opening a decoder. False when the file holds no such stream or states no
// length.
bool DecoderLength(const QString& file, TSourceLength& length);

// FFmpeg's warnings and errors go to the decoder at work on the thread that
// causes them (the last one is kept for the reason of a failure), never to
// the terminal. Idempotent.
void KeepFFmpegLog();

}  // namespace AudioLib
