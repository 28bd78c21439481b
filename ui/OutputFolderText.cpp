#include "ui/OutputFolderText.h"

#include "common/PathNames.h"

#include <QDir>

namespace {

// Only a full path counts: "C:/…" or "//server/…" on Windows, "/…" elsewhere.
// (QDir would take ":name" for one of Qt's resources.)
bool IsAbsoluteText(const QString& text)
{
#ifdef _WIN32
    return !text.startsWith(u':') && QDir::isAbsolutePath(text);
#else
    return text.startsWith(u'/');
#endif
}

// The part of the text below the home folder when the text starts there:
// "~" alone or "~/…". A name like "~music" is an ordinary relative name.
QString BelowHome(const QString& text)
{
    if (text == QStringLiteral("~"))
        return QString();
    if (text.startsWith(QStringLiteral("~/")))
        return text.mid(2);
    return text;
}

}  // namespace

QString OutputFolderFromText(const QString& text, const QString& homeFolder)
{
    const QString trimmed = QDir::fromNativeSeparators(text.trimmed());
    if (trimmed.isEmpty())
        return QString();
    const QString absolute = IsAbsoluteText(trimmed)
                                 ? trimmed
                                 : QDir::fromNativeSeparators(homeFolder) + u'/' + BelowHome(trimmed);
    return IncludeTrailingPathDelimiter(QDir::toNativeSeparators(QDir::cleanPath(absolute)));
}
