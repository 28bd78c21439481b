#pragma once
// Inside the audio library layer: a decoding stream on a file through
// libavformat, libavcodec and libswresample.

#include "audio/AudioLibSource.h"

#include <QString>

#include <memory>

namespace AudioLib {

// Opens the best audio stream of the file (`length` 0: to the file's end),
// delivering 16-bit samples or, with `floatSamples`, 32-bit floats at the
// source's own rate and channel count. Null when the file cannot be opened,
// holds no audio stream, or nothing in it decodes; `error` then says which.
std::unique_ptr<TSource> OpenDecoder(const QString& file, QWORD offset, QWORD length, bool floatSamples,
                                     TOpenError& error);

// FFmpeg's warnings and errors go to the decoder at work on the thread that
// causes them (the last one is kept for the reason of a failure), never to
// the terminal. Idempotent.
void KeepFFmpegLog();

}  // namespace AudioLib
