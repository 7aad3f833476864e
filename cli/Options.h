#pragma once

#include "Sorting.h"

#include <optional>
#include <string>
#include <vector>

enum class TOutputMode { Listing, List, Figures };

struct TSortOptions {
    TSortKey Key = TSortKey::Ref;
    TSortOrder Order = TSortOrder::Descending;
    TOutputMode Mode = TOutputMode::Listing;
    std::optional<std::string> OutputPath;
    std::vector<std::string> Files;
    bool Help = false;
};

extern const char* const UsageText;

// The options of a command line (without the program name); empty when the
// line is not a valid use, with the reason in Error.
std::optional<TSortOptions> ParseOptions(const std::vector<std::string>& Args, std::string& Error);
