#pragma once

#include <QString>
#include <QTranslator>

#include <string_view>

namespace quenteb {

// The catalogue's text in the language spoken, for Qt.
QString Translated(std::string_view Japanese);

// Qt's translate() answered from the catalogue (catalogue/en.po, through
// Tr): the form's captions in the language spoken. A text the catalogue
// does not translate (Qt's own, in English) gets no answer, so Qt shows it
// as written.
class TCatalogueTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* Context, const char* Source, const char* Disambiguation, int N) const override;
    bool isEmpty() const override;
};

// Installs, while it lives, the translators of the language spoken: in
// English the catalogue for the form, Qt's dialogs staying Qt's own
// English; in Japanese Qt's own Japanese for its dialogs (qtbase_ja, from
// qt6-translations-l10n), the form being Japanese as written.
class TTranslators {
public:
    TTranslators();
    TTranslators(const TTranslators&) = delete;
    TTranslators& operator=(const TTranslators&) = delete;

private:
    TCatalogueTranslator FormTexts;
    QTranslator QtJapanese;
};

} // namespace quenteb
