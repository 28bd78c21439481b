#pragma once
// "file:" URLs of names that are bytes: a file manager names a dropped file
// "file:///music/caf%E9.flac" when its name is not UTF-8. QUrl keeps such
// bytes percent-encoded, but QUrl::toLocalFile and QUrl::fromLocalFile turn
// them into U+FFFD; these keep them (common/FileNameBytes.h).

#include <QString>
#include <QUrl>

// The local file that the URL names, with the bytes of its path; empty when
// the URL names no local file.
QString LocalFileName(const QUrl& url);

// The "file:" URL of the name.
QUrl LocalFileUrl(const QString& name);
