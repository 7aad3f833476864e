#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace quenteb {

// One text of the catalogue (catalogue/en.po): the Japanese original, which
// the code names, and its English translation.
struct TTranslation {
    std::string_view Japanese;
    std::string_view English;
};

// Every text of the catalogue, in the order of their Japanese bytes;
// generated from catalogue/en.po at build time.
std::span<const TTranslation> Catalogue();

// Marks a Japanese original kept in a constant for the catalogue (the
// catalogue's test looks for Tr and Translatable); it is shown through Tr.
constexpr std::string_view Translatable(std::string_view Japanese) { return Japanese; }

// The text in the current language: the original itself in Japanese, its
// translation in English (the original when the catalogue has none, which
// the catalogue's test finds).
std::string Tr(std::string_view Japanese);

// The same with {0}, {1}, ... replaced by the arguments, wherever each
// language places them.
std::string Tr(std::string_view Japanese, std::initializer_list<std::string_view> Arguments);

// A text's {0}, {1}, ... replaced by the arguments; a placeholder with no
// argument stays as written.
std::string FillPlaceholders(std::string_view Text, std::initializer_list<std::string_view> Arguments);

} // namespace quenteb
