#pragma once

#include <QTranslator>

// The program's translator of one language. In a right-to-left language a translated sentence that begins
// with a name written left to right (a keyboard's model, a product, any text put in for a place holder)
// would take its paragraph's direction from that name: laid out left to right and aligned to the left,
// under right-to-left lines. Every such paragraph of a translation is given a right-to-left mark in front,
// the one place all the program's texts pass, so each one keeps the language's direction.
class DLanguageTranslator : public QTranslator
{
    Q_OBJECT
public:
    using QTranslator::QTranslator;

    // Loads a compiled catalogue; false when it cannot be read.
    bool loadCatalogue(const QString &path);

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;

    // `text` with a right-to-left mark before each of its paragraphs that would otherwise start left to
    // right: one that begins, before any right-to-left letter, with a left-to-right letter or a place holder
    // ("%1"), in a text that holds right-to-left letters. Texts of names alone, and rich texts, stay as they
    // are.
    static QString keepRightToLeft(const QString &text);

    // A file or folder `path` as it is put into a translated text. In a right-to-left language it is set
    // apart from the sentence around it (a left-to-right isolate), so it reads as written: its slashes and
    // dashes would otherwise take the sentence's direction and move to its other end, naming another file.
    // Elsewhere it stays as it is, so that a copied path is the path.
    static QString isolatePath(const QString &path);

private:
    bool m_rightToLeft = false;
};
