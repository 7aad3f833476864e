#include "LineReader.h"

#include "InOutError.h"

#include <cerrno>
#include <fcntl.h>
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

    std::string Content;
    char Buffer[65536];
    for (;;) {
        const ssize_t Got = ::read(Fd, Buffer, sizeof Buffer);
        if (Got == 0) break;
        if (Got < 0) {
            if (errno == EINTR) continue;
            const int Err = errno;
            ::close(Fd);
            throw EInOutError::FromErrno(Err, Path);
        }
        Content.append(Buffer, static_cast<std::size_t>(Got));
    }
    ::close(Fd);
    return Content;
}
