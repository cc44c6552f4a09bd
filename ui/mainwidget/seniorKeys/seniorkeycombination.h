#pragma once

#include <QByteArray>
#include <QMap>
#include <QStringList>

// A key combination being picked key by key: one or two modifiers, then the key that ends it.
class seniorKeyCombination
{
public:
    enum class Step {
        Ignored,   // a first pick that is no modifier, or a third modifier
        Grown,     // a modifier joined; text() shows the names so far
        Completed, // the final key ended it; fieldText() and text() hold the result
        Abandoned  // the final key has no name: the combination ended without a result
    };

    Step add(int keyCode, const QMap<int, QString> &keyNames);
    void reset();

    bool isActive() const { return m_active; }
    // The names picked so far (after Completed: the whole combination), joined by "+".
    QString text() const { return m_text; }
    // After Completed: the key-field text "mask,key".
    QByteArray fieldText() const { return m_fieldText; }

private:
    void appendName(const QString &name);

    bool m_active = false;
    QStringList m_names;
    int m_mask = 0;
    QString m_text;
    QByteArray m_fieldText;
};
