#pragma once

#include "BlockWriter.h"

#include <functional>
#include <string>

// Writes what a save holds; the writer is flushed by the caller.
using TContentWriter = std::function<void(TBlockWriter& Writer)>;

// Saves what Write writes to Path. A regular file (or a missing one) is
// replaced only once the new content is completely written and on the
// disk: on failure or interruption the old file stays as it was, and it
// keeps its mode, owner, extended attributes and ACL where the saver may
// set them. A path that names an open descriptor (/dev/stdout, /dev/fd/N,
// /proc/PID/fd/N, or a link through them), a pipe or a device is written
// directly. Throws EInOutError.
void SaveSafely(const std::string& Path, const TContentWriter& Write);
