/*
 * Picks, loads and installs the translation for a language value. The constructor maps each enum
 * value to a file name; setLanguage() looks the name up, loads the catalogue and swaps it in
 * together with Qt's own texts for the matching locale. Two owned translators hold what is
 * installed, and each is removed from the application before it is replaced or destroyed.
 */
#include "app/qtlinguist.h"

#include "app/dlanguagetranslator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMetaEnum>
#include <QtDebug>

// With an empty argument the application object must already exist, since applicationDirPath()
// depends on it.
QtLinguist::QtLinguist(const QString &translationDir)
    : QObject(nullptr)
    , m_translationDir(translationDir.isEmpty()
                           ? QCoreApplication::applicationDirPath() + QStringLiteral("/translation")
                           : translationDir)
{
    initLanguageFileNames();
}

void QtLinguist::initLanguageFileNames()
{
    // File names come from the enum's key names, so Zh_SM (1) gives "Zh_SM.qm"; renaming a key
    // changes the file that is looked for.
    const QMetaEnum languages = QMetaEnum::fromType<Language>();
    for (int i = 0; i < languages.keyCount(); ++i)
        m_fileNames.insert(languages.value(i), QStringLiteral("%1.qm").arg(QLatin1String(languages.key(i))));
}

QtLinguist::~QtLinguist()
{
    // The application object may be gone before this one; then there is nothing to remove the
    // translators from.
    if (m_translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(m_translator.get());
    if (m_qtTranslator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(m_qtTranslator.get());
}

int QtLinguist::getDefaultLanguage() const
{
    return languageForLocale(QLocale::system());
}

int QtLinguist::languageForLocale(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
        // Chinese for any country but China, Taiwan and Hong Kong for instance, gives Zh_TR.
        return locale.country() == QLocale::China ? Zh_SM : Zh_TR;
    case QLocale::English:
        return English;
    case QLocale::Japanese:
        return Japanese;
    case QLocale::Korean:
        return Korean;
    case QLocale::Russian:
        return Russian;
    case QLocale::Arabic:
        return Arabic;
    case QLocale::Spanish:
        return Spanish;
    case QLocale::Portuguese:
        return Portugal;
    case QLocale::German:
        return German;
    case QLocale::Italian:
        return Italian;
    case QLocale::Polish:
        return Polish;
    case QLocale::French:
        return French;
    case QLocale::Ukrainian:
        return Ukrainian;
    case QLocale::Czech:
        return Czech;
    case QLocale::Turkish:
        return Turkish;
    case QLocale::Vietnamese:
        return Vietnamese;
    // A system language without a case above falls back to English.
    default:
        return English;
    }
}

QString QtLinguist::fileName(int language) const
{
    // An unknown language gives an empty string.
    return m_fileNames.value(language);
}

QString QtLinguist::translationDir() const
{
    return m_translationDir;
}

bool QtLinguist::setLanguage(int language)
{
    const auto name = m_fileNames.constFind(language);
    if (name == m_fileNames.constEnd())
        return false;
    // A failed load empties a translator, so the file goes into a fresh one: when it cannot be read the
    // language in use stays as it is.
    auto loaded = std::make_unique<DLanguageTranslator>();
    const QString path = m_translationDir + QLatin1Char('/') + *name;
    if (!loaded->loadCatalogue(path)) {
        qWarning() << "Cannot load the translation" << path << "- the current language stays";
        return false;
    }
    qDebug() << "Language file loaded:" << path;
    // The old translator has to leave the application before the move below destroys it.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::move(loaded);
    // Qt searches the translator installed last first, so Qt's texts go in ahead of the program's
    // own, whose wording then wins for a text found in both.
    installQtTranslation(language);
    // Installing sends the language-change event.
    QCoreApplication::installTranslator(m_translator.get());
    return true;
}

QLocale QtLinguist::localeOf(int language)
{
    static const QMap<int, QLocale> locales = {
        {Zh_SM, QLocale(QLocale::Chinese, QLocale::China)},
        {Zh_TR, QLocale(QLocale::Chinese, QLocale::Taiwan)},
        {English, QLocale(QLocale::English, QLocale::UnitedStates)},
        {Japanese, QLocale(QLocale::Japanese)},
        {Korean, QLocale(QLocale::Korean)},
        {Russian, QLocale(QLocale::Russian)},
        {Arabic, QLocale(QLocale::Arabic)},
        {Spanish, QLocale(QLocale::Spanish)},
        {Portugal, QLocale(QLocale::Portuguese, QLocale::Portugal)},
        {German, QLocale(QLocale::German)},
        {Italian, QLocale(QLocale::Italian)},
        {Polish, QLocale(QLocale::Polish)},
        {French, QLocale(QLocale::French)},
        {Ukrainian, QLocale(QLocale::Ukrainian)},
        {Czech, QLocale(QLocale::Czech)},
        {Turkish, QLocale(QLocale::Turkish)},
        {Vietnamese, QLocale(QLocale::Vietnamese)},
    };
    // An unknown value gets the C locale.
    return locales.value(language, QLocale::c());
}

// Qt's own texts (the buttons of standard dialogs, the edit fields' context menus) come from the Qt
// translations the system has; a language the system lacks them for keeps Qt's English.
void QtLinguist::installQtTranslation(int language)
{
    if (m_qtTranslator)
        QCoreApplication::removeTranslator(m_qtTranslator.get());
    m_qtTranslator = std::make_unique<QTranslator>();
    const QString dir = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    // For German this looks for qtbase_de.qm in Qt's translation folder. On failure the pointer is
    // cleared, so a set pointer means a translator that was loaded and handed to the application.
    if (m_qtTranslator->load(localeOf(language), QStringLiteral("qtbase"), QStringLiteral("_"), dir))
        QCoreApplication::installTranslator(m_qtTranslator.get());
    else
        m_qtTranslator.reset();
}
