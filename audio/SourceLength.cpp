#include "audio/SourceLength.h"

#include "audio/AudioLibDecoder.h"
#include "audio/AudioLibMidi.h"

#include <QFileInfo>

bool ReadSourceLength(const QString& file, TSourceLength& length)
{
    length = {};
    // Only regular files: opening a pipe or a device could wait for ever.
    if (!QFileInfo(file).isFile())
        return false;
    if (AudioLib::HasMidiSignature(file))
        return AudioLib::MidiLength(file, length);
    AudioLib::KeepFFmpegLog();
    return AudioLib::DecoderLength(file, length);
}
