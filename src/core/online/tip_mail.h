#pragma once
// The tip e-mail as the mail button prepares it: the subject, one line per
// filled tip and the link to the maker's online evaluation of all twelve tips;
// and the HTML body made from a plain text.
#include <QString>
#include <QStringList>

namespace zw {

class Session;
class TipGrid;

struct TipMail {
    QString subject;
    QStringList body; // plain text lines
};

// "Z1_1=3&Z1_2=11&...&Z12_6=" over all 72 fields, empty ones included, the
// texts as they stand.
QString evaluationQuery(const TipGrid& grid);
// The evaluation page with "?Programm=Tombara&" and the query above.
QString evaluationLink(const TipGrid& grid);

// Subject with today's date, the lines of the tips whose first field is
// filled (texts joined by "," as they stand), two blank lines, the link.
TipMail prepareTipMail(const Session& session);

// "Text in HTML übernehmen": the text wrapped in <html><body>, every line feed
// followed by "<br>", then every blank followed by "&nbsp;".
QString textToHtml(const QString& plainText);

} // namespace zw
