#pragma once

#include "BlockWriter.h"
#include "CollectionCheck.h"
#include "Library.h"

namespace quenteb {

// The two ways CSV is read: by scripts, which want plain UTF-8 with LF line
// ends, and by a spreadsheet opened by double-click, which takes a file
// without a byte order mark for the system's ANSI code page (mojibake in
// Japanese Excel) and expects CR LF.
struct TCsvForm {
    // A UTF-8 byte order mark first and CR LF line ends.
    bool Spreadsheet = false;
    // Text written exactly as it stands, even text a spreadsheet would take
    // for a formula; otherwise such text is led by "'".
    bool Exact = false;
};

// The entries in LibList order as CSV (RFC 4180) in UTF-8: a header,
// numbers as integers, text decoded with its trailing spaces removed, the
// file name without its padding ("QSORT.LZH"), quoted where it holds a
// comma, a quote or a line end. Text that begins with "=", "+", "-", "@",
// a tab or a CR is led by "'" unless the form is Exact, so that a
// spreadsheet shows it as text instead of running it as a formula.
// After a check, three more columns: the status word, the paths of the
// files found and those of the candidates, each path on its own line of
// the field.
void WriteCsv(const TLibList& LibList, TBlockWriter& Writer, const TCsvForm& Form, const TCheckResult* Check = nullptr);

} // namespace quenteb
