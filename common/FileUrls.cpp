/*
 * Carries a name's raw bytes through percent-encoding and back, so that "%E9" returns as the same
 * byte.
 */
#include "common/FileUrls.h"

#include "common/FileNameBytes.h"

QString LocalFileName(const QUrl& url)
{
    if (!url.isLocalFile())
        return QString();
    if (!url.host().isEmpty())
        return url.toLocalFile();  // a share on another machine ("//server/music/...")
    // The fully encoded path is ASCII, so toLatin1 loses nothing.
    return FileNameFromBytes(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

QUrl LocalFileUrl(const QString& name)
{
    return QUrl::fromEncoded(QByteArrayLiteral("file://") + FileNameBytes(name).toPercentEncoding("/"),
                             QUrl::StrictMode);
}
