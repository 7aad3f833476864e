#pragma once

#include "BlockWriter.h"
#include "CsvOutput.h"
#include "Encoding.h"
#include "Library.h"

#include <cstddef>
#include <functional>
#include <string>

namespace quenteb {

// Writes what a save holds; the writer is flushed by the caller.
using TContentWriter = std::function<void(TBlockWriter& Writer)>;

// Saves what Write writes to Path through a block writer, replacing the
// file only once the new content is whole on the disk (WriteFileSafely in
// platform/SafeSave.h tells how). Throws EInOutError.
void SaveSafely(const std::string& Path, const TContentWriter& Write);

// Writes the stored line of every entry in LibList order, each followed by
// CR LF, in the encoding given. A line goes out in the encoding it was read
// in byte for byte, written from where it lies; in another it is converted
// from what was read. Returns how many characters the encoding could not
// carry (AppendConverted).
std::size_t WriteListing(const TLibList& LibList, TBlockWriter& Writer, const TFileEncoding& Encoding = {});

// Saves the listing to Path as SaveSafely does and returns how many
// characters the encoding could not carry. Throws EInOutError.
std::size_t Save(const TLibList& LibList, const std::string& Path, const TFileEncoding& Encoding = {});

// Saves the entries as CSV in the form given (as WriteCsv writes it) to
// Path, as SaveSafely does. Throws EInOutError.
void SaveCsv(const TLibList& LibList, const std::string& Path, const TCsvForm& Form);

} // namespace quenteb
