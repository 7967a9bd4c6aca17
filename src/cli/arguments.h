#pragma once
// Command-line options of ziehwerk-cli: global options before the command,
// then the command and its own options.
#include <QDate>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace zw::cli {

struct Arguments {
    QString home;                 // --home, default: folder of the executable
    std::optional<QDate> today;   // --today
    QString command;
    QStringList commandArgs;
};

struct UsageError {
    QString message; // one line naming the argument
};

// Throws UsageError on a bad argument.
Arguments parseArguments(const QStringList& args, const QString& defaultHome);
QDate parseDateArgument(const QString& option, const QString& value);

} // namespace zw::cli
