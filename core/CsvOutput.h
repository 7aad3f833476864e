#pragma once

#include "BlockWriter.h"
#include "Library.h"

// The entries in LibList order as CSV (RFC 4180) in UTF-8 with LF line
// ends, for spreadsheets: a header, numbers as integers, text decoded with
// its trailing spaces removed, quoted where it holds a comma, a quote or a
// line end.
void WriteCsv(const TLibList& LibList, TBlockWriter& Writer);
