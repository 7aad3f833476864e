#pragma once

#include <functional>
#include <string>
#include <string_view>

// Splits the text of a listing file into lines: a CR ends a line and takes a
// directly following LF with it; a lone LF is an ordinary byte; the first
// Ctrl-Z ends the text. Each line is passed to OnLine without its line end;
// OnLine returns false to stop early.
void SplitLines(std::string_view Text, const std::function<bool(std::string_view)>& OnLine);

// The whole content of a file; throws EInOutError when it cannot be read.
std::string ReadWholeFile(const std::string& Path);
