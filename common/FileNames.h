#pragma once
// Names of files that are about to be written: whether a name is taken, the
// numbered forms " (2)", " (3)"… of a name, and names cut to what the file
// system allows.

#include <QString>

#include <cstdint>
#include <utility>

// The longest file-name part the file systems we write to allow, in bytes of
// its form on the disk (NAME_MAX; common/FileNameBytes.h, counted by Utf8Size).
inline constexpr qsizetype KMaxFileNameBytes = 255;

// " (Number)" inserted before the extension of the file-name part, or at the
// end when there is none: "/a/song.mp3", 2 -> "/a/song (2).mp3".
QString InsertFileNumber(const QString& FileName, std::int32_t Number);

// True when anything stands at that name: a file, a folder, or a link of any
// kind (a dangling one too: writing there would create its target).
bool IsNameTaken(const QString& fileName);

// The name with the part of its file name before the extension shortened,
// by whole characters, until the file-name part fits in `maxBytes` bytes of
// UTF-8; unchanged when it fits already.
QString FitFileName(const QString& fileName, qsizetype maxBytes = KMaxFileNameBytes);

// The name for try `number` of a file to be written: FileName fitted for
// number 1, else InsertFileNumber(FileName, number) with the base name
// shortened so that the number and extension fit.
QString NumberedFileName(const QString& FileName, std::int32_t number);

// The first name of NumberedFileName(FileName, 1, 2, …) that is not taken.
QString MakeUniqueFileName(const QString& FileName);

// A name to write to, planned before it is written: the plain name and the
// number of the try chosen for it. Should that name be taken when the file
// is written, the next numbers of the plain name follow ("song (3).mp3"
// after "song (2).mp3"), never a number on a number.
struct TOutputName {
    QString Plain;
    std::int32_t Number = 1;

    TOutputName() = default;
    // A plain name, tried as it is first.
    TOutputName(QString plain, std::int32_t number = 1) : Plain(std::move(plain)), Number(number) {}  // NOLINT: a name is a plain output name

    QString Name() const { return NumberedFileName(Plain, Number); }
};
