#include "LineReader.h"

#include "InOutError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void SplitLines(std::string_view Text, const std::function<bool(std::string_view)>& OnLine)
{
    Text = Text.substr(0, Text.find('\x1A'));
    std::size_t Pos = 0;
    while (Pos < Text.size()) {
        const std::size_t Cr = Text.find('\r', Pos);
        if (Cr == std::string_view::npos) {
            OnLine(Text.substr(Pos));
            return;
        }
        if (!OnLine(Text.substr(Pos, Cr - Pos))) return;
        Pos = Cr + 1;
        if (Pos < Text.size() && Text[Pos] == '\n') ++Pos;
    }
}

std::string ReadWholeFile(const std::string& Path)
{
    const int Fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0) throw EInOutError::FromErrno(errno, Path);

    // Sized from the file at once; the loop still grows it for files that
    // report no size (pipes) or grow while read.
    struct stat Info;
    const std::size_t Expected = ::fstat(Fd, &Info) == 0 && Info.st_size > 0 ? static_cast<std::size_t>(Info.st_size) : 0;
    std::string Content(Expected + 1, '\0');
    std::size_t Length = 0;
    for (;;) {
        if (Length == Content.size()) Content.resize(Content.size() * 2 + 65536);
        const ssize_t Got = ::read(Fd, Content.data() + Length, Content.size() - Length);
        if (Got == 0) break;
        if (Got < 0) {
            if (errno == EINTR) continue;
            const int Err = errno;
            ::close(Fd);
            throw EInOutError::FromErrno(Err, Path);
        }
        Length += static_cast<std::size_t>(Got);
    }
    ::close(Fd);
    Content.resize(Length);
    return Content;
}
