// "repeats": the repeat analysis of the "Datenbank" page from the chosen date
// on, printing the report instead of opening "Test.rtf". Draws that reach the
// threshold do not stop it: there is nobody to ask.
#include "command.h"
#include "eval/back_test.h"

namespace zw::cli {
namespace {

int runRepeats(CommandContext& ctx, const QStringList& args)
{
    const CommandOptions options(args, {QStringLiteral("--date"), QStringLiteral("--stop")});
    const auto date = options.date(QStringLiteral("--date"));
    Session& session = ctx.session;
    if (date) session.options.set(QStringLiteral("DateTimePicker1"), toDayCount(*date));
    const auto tally = runRepeatAnalysis(session, options.value(QStringLiteral("--stop")));
    if (!tally) {
        err() << "ziehwerk-cli: Lesen Sie zuerst die Daten der Ziehungen ein\n";
        return 1;
    }
    out() << repeatReportLines(*tally, session.messages).join(u'\n') << '\n';
    return 0;
}

} // namespace
ZW_CLI_COMMAND("repeats", "repeats [--date DATE] [--stop N]", runRepeats);
} // namespace zw::cli
