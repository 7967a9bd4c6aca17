#include "online/mail_settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace zw {

namespace {

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

QString mailSettingsPath(const QString& programFolder, const QString& programFile)
{
    return programFolder + QFileInfo(programFile).completeBaseName() + QStringLiteral(".ini");
}

MailSettings readMailSettings(const QString& path)
{
    MailSettings s;
    const QSettings ini(path, QSettings::IniFormat);
    s.host = ini.value(QStringLiteral("SMTP/Host")).toString();
    s.user = ini.value(QStringLiteral("SMTP/User")).toString();
    s.password = ini.value(QStringLiteral("SMTP/Pass")).toString();
    s.from = ini.value(QStringLiteral("MAIL/From")).toString();
    s.to = ini.value(QStringLiteral("MAIL/To")).toString();
    s.cc = ini.value(QStringLiteral("MAIL/CC")).toString();
    return s;
}

bool writeMailSettings(const QString& path, const MailSettings& s)
{
    // The new file replaces the old one with the old one's permissions: make
    // sure there is an owner-only file to inherit them from before any
    // password is written.
    QFile file(path);
    if (!file.exists() && !file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly))
        return false;
    file.close();
    if (!file.setPermissions(OwnerOnly)) return false;
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue(QStringLiteral("SMTP/Host"), s.host);
    ini.setValue(QStringLiteral("SMTP/User"), s.user);
    ini.setValue(QStringLiteral("SMTP/Pass"), s.password);
    ini.setValue(QStringLiteral("MAIL/From"), s.from);
    ini.setValue(QStringLiteral("MAIL/To"), s.to);
    ini.setValue(QStringLiteral("MAIL/CC"), s.cc);
    ini.sync();
    return ini.status() == QSettings::NoError && QFile::setPermissions(path, OwnerOnly);
}

} // namespace zw
