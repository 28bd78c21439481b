#pragma once
// File names are bytes: on Linux a name is any sequence of bytes but '/' and
// NUL, and need not be UTF-8 (a Latin-1 "caf\xE9.flac" copied from an old
// disk). Qt's own conversion (QFile::encodeName, QDir, QFileInfo) turns the
// bytes that are not UTF-8 into U+FFFD and cannot give them back, so every
// name that goes to or comes from the file system, or into a child's
// argument list, passes through this pair instead.
//
// The mapping is reversible: valid UTF-8 becomes its characters, and each
// byte that is not part of valid UTF-8 (a lone continuation byte, an
// overlong form, an encoded surrogate, a sequence beyond U+10FFFF or cut
// short) becomes the lone surrogate U+DC80 + (byte - 0x80), which goes back
// to that byte. Such a surrogate never comes from valid UTF-8, so
// FileNameBytes(FileNameFromBytes(bytes)) == bytes for every byte string.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The first and last of the surrogates that stand for single bytes.
inline constexpr char16_t KFirstByteEscape = 0xDC80;
inline constexpr char16_t KLastByteEscape = 0xDCFF;

// True for a UTF-16 unit that stands for one byte of a name that is not UTF-8.
constexpr bool IsByteEscape(char16_t unit)
{
    return unit >= KFirstByteEscape && unit <= KLastByteEscape;
}

// The bytes of the name as the file system sees them. A lone surrogate that
// stands for no byte (it cannot come from FileNameFromBytes) becomes the
// UTF-8 form of U+FFFD.
QByteArray FileNameBytes(QStringView name);

// The name for bytes that the file system gave (readdir, argv, getcwd).
QString FileNameFromBytes(QByteArrayView bytes);
