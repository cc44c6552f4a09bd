#pragma once

#include <QLocale>
#include <QMap>
#include <QObject>
#include <QTranslator>
#include <memory>

class DLanguageTranslator;

// Owns the program's one translator. A language's compiled file lies in the "translation" folder beside
// the executable and is named after the language's key.
class QtLinguist : public QObject
{
    Q_OBJECT
public:
    // The values are the indexes the user configuration stores; there is no 0.
    enum Language {
        Zh_SM = 1,
        Zh_TR,
        English,
        Japanese,
        Korean,
        Russian,
        Arabic,
        Spanish,
        Portugal,
        German,
        Italian,
        Polish,
        French,
        Ukrainian,
        Czech,
        Turkish,
        Vietnamese,
    };
    Q_ENUM(Language)

    // `translationDir` defaults to the "translation" folder beside the executable.
    explicit QtLinguist(const QString &translationDir = QString());
    ~QtLinguist() override;

    int getDefaultLanguage() const;
    static int languageForLocale(const QLocale &locale);

    // Loads and installs the language's file. False for an unknown value or a file that cannot be loaded;
    // the language in use then stays.
    bool setLanguage(int language);

    QString fileName(int language) const;
    // The locale a language's texts are written for.
    static QLocale localeOf(int language);
    QString translationDir() const;

private:
    void initLanguageFileNames();
    void installQtTranslation(int language);

    std::unique_ptr<DLanguageTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
    QMap<int, QString> m_fileNames;
    QString m_translationDir;
};
