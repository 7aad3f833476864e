#pragma once

#include "BlockWriter.h"
#include "CsvOutput.h"
#include "Encoding.h"
#include "Library.h"

#include <cstddef>
#include <string>

// Writes the stored line of every entry in LibList order, each followed by
// CR LF, in the encoding given (Shift-JIS lines are written from where they
// lie, without a copy). Returns how many characters the encoding could not
// hold and were written as "〓".
std::size_t WriteListing(const TLibList& LibList, TBlockWriter& Writer, const TFileEncoding& Encoding = {});

// Saves the listing to Path as SaveSafely does and returns how many
// characters became "〓". Throws EInOutError.
std::size_t Save(const TLibList& LibList, const std::string& Path, const TFileEncoding& Encoding = {});

// Saves the entries as CSV in the form given (as WriteCsv writes it) to
// Path, as SaveSafely does. Throws EInOutError.
void SaveCsv(const TLibList& LibList, const std::string& Path, const TCsvForm& Form);
