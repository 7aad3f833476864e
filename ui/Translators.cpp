/*
 * Answers Qt's translation requests from the catalogue and installs at most one translator, chosen
 * by the language at construction.
 */
#include "Translators.h"

#include "Language.h"
#include "Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <string>

namespace quenteb {

QString Translated(std::string_view Japanese) { return QString::fromStdString(Tr(Japanese)); }

QString TCatalogueTranslator::translate(const char*, const char* Source, const char*, int) const
{
    if (!Source) return {};
    const std::string Text = Tr(Source);
    // A text that comes back unchanged counts as untranslated: the null string tells Qt to look
    // further.
    return Text == Source ? QString() : QString::fromStdString(Text);
}

// The base class, having loaded no file, would report empty, and installTranslator would then send
// no LanguageChange event.
bool TCatalogueTranslator::isEmpty() const { return Catalogue().empty(); }

// A translator removes itself from the application when destroyed.
TTranslators::TTranslators()
{
    if (CurrentLanguage() == TLanguage::English) QCoreApplication::installTranslator(&FormTexts);
    else if (QtJapanese.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&QtJapanese);
}

} // namespace quenteb
