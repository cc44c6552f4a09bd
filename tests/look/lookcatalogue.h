#pragma once

#include "lookinspector.h"

#include <QMutex>
#include <QSet>
#include <QString>
#include <QTranslator>

class QWidget;

namespace looktest {

// What a language's catalogue translates: a text shown in that language that still equals one of these
// English source texts is a lookup that missed its translation (a wrong context, a text never looked up).
// Installed as a translator, it also hears every lookup the program makes (it translates nothing itself)
// and keeps those made in a context other than the one the catalogue holds the text in.
class LookCatalogue : public QTranslator
{
public:
    // Reads the catalogue file (the editable form the build compiles); false when it cannot be read.
    bool load(const QString &tsPath);
    QString errorString() const { return m_error; }

    // Names shown the same in every language (the keys' names), besides the catalogue's own table.
    void keepAsTheyStand(const QStringList &names);

    bool translates(const QString &shown) const;

    // Every text the user can read on the window and on its visible widgets (captions, labels, list
    // entries, place holders and tool tips) that is still English though this catalogue translates it.
    QList<Finding> untranslatedTexts(QWidget *window) const;
    // The same for one text shown on its own (a toast).
    QList<Finding> untranslatedText(const QString &text, const QString &where) const;

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    // The lookups heard so far that missed for their context alone, once each.
    QStringList wrongContexts() const;

private:
    void check(const QString &text, const QString &where, const QString &what, QList<Finding> &findings) const;

    QSet<QString> m_translated;
    QSet<QString> m_namesAsTheyStand;
    // Context and source text of every translated message, joined by a unit separator.
    QSet<QString> m_translatedInContext;
    mutable QMutex m_heardLock;
    mutable QSet<QString> m_wrongContexts;
    QString m_error;
};

} // namespace looktest
