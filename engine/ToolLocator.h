#pragma once
// Finds the outside programs that the converter runs (lame, ffmpeg).

#include <QString>

// The full name of the program `name` (without ".exe"): first in the folder
// `appPath` (the program's own folder), then on PATH. Empty when not found.
QString FindTool(const QString& appPath, const QString& name);

// `name` as the platform writes a program file: "ffmpeg" here, "ffmpeg.exe" on Windows.
QString ExecutableFileName(const QString& name);
