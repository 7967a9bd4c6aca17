#pragma once
// What the mail window keeps between runs: an INI file named like the program
// file with ".ini", in the program folder, sections "SMTP" (Host, User, Pass)
// and "MAIL" (From, To, CC). The password stays plain text so existing files
// keep working, which is why the file is readable by its owner only.
#include <QString>

namespace zw {

struct MailSettings {
    QString host, user, password; // [SMTP] Host, User, Pass
    QString from, to, cc;         // [MAIL] From, To, CC
};

// "<folder><program file name without extension>.ini"; folder ends with a separator.
QString mailSettingsPath(const QString& programFolder, const QString& programFile);

// A missing file or key gives an empty value.
MailSettings readMailSettings(const QString& path);
// Writes the six values; the file is created for its owner only and kept so.
// Returns false when the file could not be written (settings are then skipped).
bool writeMailSettings(const QString& path, const MailSettings& settings);

} // namespace zw
