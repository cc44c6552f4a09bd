#pragma once

#include "ui/mainwidget/macro/dmacroevent.h"

#include <QByteArray>
#include <QString>

#include <list>

class DMacroPage;

// A macro store of its own in a scratch folder, and an editor opened on it the way the main window does.
class MacroStoreFixture
{
public:
    explicit MacroStoreFixture(const QString &name);

    const char *path() const { return m_path.constData(); }
    QString folder() const { return m_folder; }

    void addMacro(int index, const QString &name, const std::list<DMacroEvent> &events = {});
    std::list<DMacroEvent> events(const QString &index) const;
    QStringList macroNames() const;

    // An editor on this store, with its list loaded.
    DMacroPage *openEditor();

    // A key-press pair as the editor stores it.
    static std::list<DMacroEvent> keyPair(int mark, int keyCode, const QString &name, int delay = 0);

private:
    QString m_folder;
    QByteArray m_path;
};
