/*
 * Turns paths and URLs that Qt holds as text back into the bytes that name the file on disk,
 * trying Shift-JIS when a typed name is not found.
 */
#include "FilePaths.h"

#include "Encoding.h"

#include <QFile>
#include <QUrl>

#include <filesystem>

namespace quenteb {

std::string PathBytes(const QString& Path) { return QFile::encodeName(Path).toStdString(); }

std::optional<std::string> LocalFileBytes(const QUrl& Url)
{
    if (!Url.isLocalFile()) return std::nullopt;
    return QByteArray::fromPercentEncoding(Url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

std::optional<std::string> ShiftJisNamedFile(const QString& Path)
{
    const std::filesystem::path Typed = PathBytes(Path);
    if (std::filesystem::exists(Typed) || !Typed.has_filename()) return std::nullopt;
    TToShiftJis ToShiftJis(TEncoding::Utf8);
    const std::string Name = Typed.filename().string();
    const std::string_view ShiftJisName = ToShiftJis.Convert(Name, 2 * Name.size());
    // A replaced character means the name cannot be written in Shift-JIS, and an unchanged one
    // (plain ASCII) is the path just found missing.
    if (ToShiftJis.Replaced() > 0 || ShiftJisName == Name) return std::nullopt;
    const std::filesystem::path Found = Typed.parent_path() / ShiftJisName;
    std::error_code Error;
    if (!std::filesystem::is_regular_file(Found, Error)) return std::nullopt;
    return Found.string();
}

} // namespace quenteb
