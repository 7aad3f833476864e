#pragma once

#include "BlockWriter.h"
#include "Encoding.h"
#include "Library.h"

#include <string>

// Writes the stored line of every entry in LibList order, each followed by
// CR LF, in the encoding given (Shift-JIS lines are written from where they
// lie, without a copy).
void WriteListing(const TLibList& LibList, TBlockWriter& Writer, const TFileEncoding& Encoding = {});

// Saves the listing to Path. A regular file (or a missing one) is replaced
// only once the new content is completely written: on failure the old file
// stays as it was. A path that names an open descriptor (/dev/stdout,
// /dev/fd/N, /proc/PID/fd/N, or a link through them), a pipe or a device is
// written directly. Throws EInOutError.
void Save(const TLibList& LibList, const std::string& Path, const TFileEncoding& Encoding = {});
