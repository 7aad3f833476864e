#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

class QUrl;

namespace quenteb {

// File names are bytes, and those from PC-98 or DOS media are Shift-JIS,
// which Qt cannot hold in a QString without loss. The window keeps every
// path as its bytes and turns it into text only to show it.

// The bytes of a path that Qt has as text (UTF-8, as Qt names files).
std::string PathBytes(const QString& Path);

// The bytes of a local file's URL, its percent-encoding undone byte for
// byte; nothing for any other URL.
std::optional<std::string> LocalFileBytes(const QUrl& Url);

// A name typed as text for a file whose name is in Shift-JIS: the bytes of
// that file's path when Path does not exist as typed but its last part,
// written in Shift-JIS, names a regular file.
std::optional<std::string> ShiftJisNamedFile(const QString& Path);

} // namespace quenteb
