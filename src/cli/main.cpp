// ziehwerk-cli: the program's core run from a terminal, without a window.
#include "arguments.h"
#include "app/error.h"
#include "app/formats.h"
#include "app/session.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <cstdio>
#include <memory>

namespace {

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

int listDraws(zw::Session& session, const QStringList& args)
{
    if (!args.isEmpty()) throw zw::cli::UsageError{QStringLiteral("%1: unexpected argument").arg(args.first())};
    session.drawFile().forEach([](const zw::TZiehung& d, qint64) {
        QString line = zw::formatDate(d.Datum);
        for (auto n : d.Zahlen) line += u' ' + QString::number(n);
        line += QStringLiteral(" B:%1 S:%2").arg(d.Bonus).arg(d.Superzahl);
        out() << line << '\n';
        return true;
    });
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Ziehwerk Canada"));
    try {
        const auto args = zw::cli::parseArguments(app.arguments().mid(1), QCoreApplication::applicationDirPath());
        std::unique_ptr<zw::Clock> clock;
        if (args.today)
            clock = std::make_unique<zw::FixedClock>(*args.today);
        else
            clock = std::make_unique<zw::SystemClock>();
        zw::Session session(*clock);
        if (args.command != u"draws")
            throw zw::cli::UsageError{QStringLiteral("%1: unknown command").arg(args.command)};
        session.startUp(args.home);
        return listDraws(session, args.commandArgs);
    } catch (const zw::cli::UsageError& e) {
        err() << "ziehwerk-cli: " << e.message << '\n';
        return 2;
    } catch (const zw::Error& e) {
        err() << "ziehwerk-cli: " << e.text() << '\n';
        return 1;
    }
}
