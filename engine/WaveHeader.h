#pragma once
// What a RIFF wave file's header claims, read from its first bytes: for
// saying why a file that the decoder refused is no sound.

#include <QByteArray>

#include <cstdint>
#include <optional>

// The sample rate in the "fmt " chunk of a RIFF (or RF64) WAVE file that
// begins with `head`; none when `head` is not such a file or the chunk does
// not lie in it.
std::optional<std::uint32_t> WaveSampleRate(const QByteArray& head);
