#include "common/SettingsFile.h"

#include "common/FileSystem.h"
#include "common/TerminalText.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace {

// The texts about the settings file, translated under one context.
struct TSettingsFileTexts {
    Q_DECLARE_TR_FUNCTIONS(SettingsFile)
};

// True when the name is free or holds a regular file: opening it cannot
// wait for a writer or read a device without end.
bool CanOpenWithoutWaiting(const QString& name)
{
    struct stat status {};
    return StatName(name, status) != 0 || S_ISREG(status.st_mode);
}

}  // namespace

QString UserSettingsFile(const QString& organization, const QString& application)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + organization + u'/' +
           application + QStringLiteral(".conf");
}

std::unique_ptr<QSettings> OpenUserSettings(const QString& organization, const QString& application,
                                            QString& problem)
{
#ifdef _WIN32
    return std::make_unique<QSettings>(organization, application);
#else
    const QString file = UserSettingsFile(organization, application);
    for (const QString& name : {file, file + QStringLiteral(".lock")}) {
        if (!CanOpenWithoutWaiting(name)) {
            problem = TSettingsFileTexts::tr("the settings file %1 is not a regular file; it is ignored.")
                          .arg(TerminalSafeText(name));
            return nullptr;
        }
    }
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
#endif
}

QString ReadSettingsText(const QSettings& settings, const QString& name, const QString& defaultValue)
{
    const QVariant value = settings.value(name);
    if (!value.isValid())
        return defaultValue;
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}
