#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quenteb {

// Type-ahead on a list, as Qt's item views have it: what is typed on the
// list goes to a line whose shown text starts with it. Characters typed
// within Pause of the one before build a prefix; each goes to the first line
// from the current one on, round past the last to the first, that starts
// with the prefix, letters in either case (Unicode's simple case folding,
// as Qt's: Ａ is ａ, but ｱ is not ア). A prefix just begun, or one
// character repeated (the spaces that pad a sort number), looks from the
// line after the current one, so that typing it again goes on to the next
// such line. A prefix no line starts with moves nothing, and stays the
// prefix until a pause.
class TListTypeAhead {
public:
    using TClock = std::chrono::steady_clock;
    // A list's lines as shown, in UTF-8, counted from 0.
    using TLines = std::function<std::string(std::size_t Row)>;

    explicit TListTypeAhead(TClock::duration Pause) : Pause(Pause) {}

    // Character (one, in UTF-8) typed at At on a list of Count lines whose
    // current line is Current (with none, the first line is looked at
    // first): the line to go to, or none to stay.
    std::optional<std::size_t> Type(std::string_view Character, TClock::time_point At, std::optional<std::size_t> Current,
                                    std::size_t Count, const TLines& Lines);

private:
    TClock::duration Pause;
    std::string Prefix;
    std::optional<TClock::time_point> LastTyped;
};

} // namespace quenteb
