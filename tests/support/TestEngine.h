#pragma once
// An engine with the encoding settings a test names, made in one place.

#include "engine/ConversionEngine.h"

#include <QString>

#include <cstdint>

// Without lame's slowest algorithms unless asked: most tests are not about
// them, and they take time. `appPath` is searched first for lame and ffmpeg.
inline TConversionEngine TestEngine(TMP3EncodingMode mode, std::int32_t bitrate = 320, std::int32_t quality = 0,
                                    bool bestAlgorithms = false, const QString& appPath = QString())
{
    TConversionEngine engine(appPath);
    engine.SetEncodingSettings({mode, bitrate, quality, bestAlgorithms});
    return engine;
}
