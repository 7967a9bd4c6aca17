// "backtest": the parameter back-test of the "Datenbank" page from the chosen
// date on, printing the report instead of opening "Test.txt".
#include "command.h"
#include "eval/back_test.h"
#include "tips/random_generator.h"

namespace zw::cli {
namespace {

int runBackTest(CommandContext& ctx, const QStringList& args)
{
    const CommandOptions options(args, {QStringLiteral("--date"), QStringLiteral("--seed")});
    const auto date = options.date(QStringLiteral("--date"));
    const auto seed = options.value(QStringLiteral("--seed"));
    if (seed && !parseLuckyNumber(*seed))
        throw UsageError{QStringLiteral("--seed %1: not a 32-bit whole number").arg(*seed)};

    Session& session = ctx.session;
    if (date) session.options.set(QStringLiteral("DateTimePicker1"), toDayCount(*date));
    // Without --seed the lucky-number box's proposal is taken.
    const auto tally = runParameterBackTest(session, seed);
    if (!tally) {
        err() << "ziehwerk-cli: Lesen Sie zuerst die Daten der Ziehungen ein\n";
        return 1;
    }
    out() << parameterReportLines(*tally, session.messages).join(u'\n') << '\n';
    return 0;
}

} // namespace
ZW_CLI_COMMAND("backtest", "backtest [--date DATE] [--seed N]", runBackTest);
} // namespace zw::cli
