#pragma once
// The click-script hand-off (AutoWebScript): fills the chosen click script of
// the automation tool with the tips and the slip dialog's game choices and
// starts the tool on it.
#include <QString>

namespace zw {

class Session;

// Called by the file hand-off right after the hand-off tip file was written.
// Throws zw::Error when the script cannot be read or the filled script cannot
// be written; the caller then reports the hand-off file as not handed over.
void AutoWebScript(Session& session, const QString& handOffTipFile);

} // namespace zw
