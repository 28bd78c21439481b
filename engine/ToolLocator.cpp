/*
 * Looks for a program in the given folder before searching PATH, so that a copy kept there wins;
 * one that is no executable file is passed over.
 */
#include "engine/ToolLocator.h"

#include "common/PathNames.h"

#include <QFileInfo>
#include <QStandardPaths>

QString ExecutableFileName(const QString& name)
{
#ifdef _WIN32
    return name + QStringLiteral(".exe");
#else
    return name;
#endif
}

QString FindTool(const QString& appPath, const QString& name)
{
    if (!appPath.isEmpty()) {
        const QFileInfo own(IncludeTrailingPathDelimiter(appPath) + ExecutableFileName(name));
        if (own.isFile() && own.isExecutable())
            return own.absoluteFilePath();
    }
    return QStandardPaths::findExecutable(name);
}
