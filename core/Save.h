#pragma once

#include "Library.h"

#include <string>

// The bytes of a saved listing: every entry's stored line and CR LF.
std::string ListingContent(const TLibList& LibList);

// Writes the stored line of every entry in LibList order, each ending in
// CR LF. A regular file (or a missing one) is replaced only once the new
// content is completely written: on failure the old file stays as it was.
// Throws EInOutError.
void Save(const TLibList& LibList, const std::string& Path);
