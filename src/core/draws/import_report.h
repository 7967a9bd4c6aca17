#pragma once
// The message the window shows after importing a draw history.
#include "draws/draw_import.h"

#include <QString>

namespace zw {

// With bad lines: each one by its number and nothing else, since nothing was
// written. Otherwise the counts of added, unchanged and conflicting draws, each
// conflict with its date and both sets of numbers (the stored one is kept).
QString importReportText(const ImportSummary& summary);

} // namespace zw
