#pragma once
// The line under the file list that says what Convert will do: how many
// files, how they are encoded and where the MP3 files go.

#include "engine/EncodingSettings.h"

#include <QString>

// "3 files · 320 kbit/s constant · thorough · next to each file", or with
// one output folder "... · into /home/me/Music/". A stored mode that is none
// of the three encodes as automatic, and reads so. With an `exampleName`
// (the name a pattern gives the first file) "· named like Artist/Album/01
// Title.mp3" follows.
QString ConversionSummaryText(int files, const TEncodingSettings& encoding, bool sameFolder,
                              const QString& outputFolder, const QString& exampleName = QString());

// The encoding alone: "320 kbit/s constant", "variable, quality 2".
QString EncodingSummaryText(const TEncodingSettings& encoding);
