#include "online/tool_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <memory>

namespace zw {

namespace {

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

SettingsLocation& standardLocation()
{
    static SettingsLocation location = SettingsLocation::userStore();
    return location;
}

std::unique_ptr<QSettings> open(const SettingsLocation& location)
{
    std::unique_ptr<QSettings> s;
    if (location.kind == SettingsLocation::Kind::IniFile)
        s = std::make_unique<QSettings>(location.path, QSettings::IniFormat);
    else
        s = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                        QStringLiteral("Veldmark"), QStringLiteral("Navigant"));
    s->beginGroup(QStringLiteral("Settings"));
    return s;
}

// The store holds a password: where it is a file, it is the owner's alone
// before the password goes in. The registry has no such file.
bool keepFileToOwner(const QSettings& settings)
{
#ifdef Q_OS_WIN
    if (settings.format() == QSettings::NativeFormat) return true;
#endif
    const QString path = settings.fileName();
    QFile file(path);
    if (!file.exists()) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly)) return false;
        file.close();
    }
    return file.setPermissions(OwnerOnly);
}

void readInto(const QSettings& s, const QString& name, QString& value)
{
    const QVariant stored = s.value(name);
    if (stored.isValid()) value = stored.toString();
}

} // namespace

void applyParameterDefaults(ClickScriptChoice& choice)
{
    for (QString* zahl : {&choice.zahl1, &choice.zahl2})
        if (zahl->isEmpty()) *zahl = QStringLiteral("0");
}

SettingsLocation toolSettingsLocation()
{
    return standardLocation();
}

void setToolSettingsLocation(const SettingsLocation& location)
{
    standardLocation() = location;
}

ToolSettings readToolSettings(const SettingsLocation& location)
{
    const auto s = open(location);
    ToolSettings t;
    readInto(*s, QStringLiteral("Path"), t.path);
    readInto(*s, QStringLiteral("TombaraScript"), t.choice.script);
    readInto(*s, QStringLiteral("TombaraZahl1"), t.choice.zahl1);
    readInto(*s, QStringLiteral("TombaraZahl2"), t.choice.zahl2);
    readInto(*s, QStringLiteral("TombaraText1"), t.choice.text1);
    readInto(*s, QStringLiteral("TombaraText2"), t.choice.text2);
    return t;
}

bool writeToolChoice(const SettingsLocation& location, const ClickScriptChoice& choice)
{
    const auto s = open(location);
    if (!keepFileToOwner(*s)) return false;
    s->setValue(QStringLiteral("TombaraScript"), choice.script);
    s->setValue(QStringLiteral("TombaraZahl1"), choice.zahl1);
    s->setValue(QStringLiteral("TombaraText1"), choice.text1);
    s->setValue(QStringLiteral("TombaraZahl2"), choice.zahl2);
    s->setValue(QStringLiteral("TombaraText2"), choice.text2);
    s->sync();
    return s->status() == QSettings::NoError;
}

QString toolExecutable(const QString& toolFolder)
{
    if (toolFolder.trimmed().isEmpty()) return {};
    const QDir folder(toolFolder);
#ifndef Q_OS_WIN
    // A native build of the tool; the Windows program name stays accepted.
    for (const char* name : {"Navimat", "navimat"}) {
        const QFileInfo native(folder.filePath(QLatin1String(name)));
        if (native.isFile() && native.isExecutable()) return native.filePath();
    }
#endif
    const QFileInfo program(folder.filePath(QStringLiteral("Navimat.exe")));
    return program.isFile() ? program.filePath() : QString();
}

} // namespace zw
