#pragma once
// How long a source plays, read from its header without decoding it: the
// same figure that a decoding stream states as its length once it is opened,
// but cheap enough to take for every file of a batch before it converts.

#include <QString>

#include <cstdint>

struct TSourceLength {
    double Seconds = 0;         // play time; 0 when the header does not tell
    std::uint32_t Rate = 0;     // sample frames a second of the stream a decoder delivers
    std::uint32_t Channels = 0; // its channels
};

// False when the file cannot be read, holds no sound, or states no length.
// Only regular files are read (a pipe or a device gives false at once).
// Safe on any thread, also while the library is not started; prints nothing.
bool ReadSourceLength(const QString& file, TSourceLength& length);
