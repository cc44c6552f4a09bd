/*
 * Builds a macro store in a scratch folder through the CTovrelXML functions and reads it back for
 * the tests. The constructor creates the file and loads the key tables before events are added or
 * an editor is opened. Events go to disk as stored items and are read from the file again on each
 * call, so a test compares what the editor left there, not what the editor remembers.
 */
#include "macrostorefixture.h"

#include "testenvironment.h"
#include "ui/keyboard/dsoftkeyboardpage.h"
#include "ui/mainwidget/macro/dmacropage.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

MacroStoreFixture::MacroStoreFixture(const QString &name)
    : m_folder(tovrel::test::makeScratchDir(name)),
      m_path(QFile::encodeName(m_folder + QStringLiteral("/appMacro.xml")))
{
    CTovrelXML_CreateXMLFile(m_path.constData());
    // The key-name and host-key tables come from the on-screen keyboard's layout, as in the program.
    DSoftKeyboardPage keyboard;
    keyboard.loadKeyboardInfo(QStringLiteral("test"));
}

void MacroStoreFixture::addMacro(int index, const QString &name, const std::list<DMacroEvent> &events)
{
    const QByteArray indexText = QByteArray::number(index);
    // The node comes first because the items are then added under its index. A macro without
    // events still passes through the add call below, with an empty list.
    QVERIFY(CTovrelXML_CreateMacroXmlParentNode(path(), indexText.constData(), name.toUtf8().constData()));
    std::list<keyOrMouseEventItem> items;
    for (const DMacroEvent &event : events) {
        keyOrMouseEventItem item;
        // A failed check returns from this helper only, so the calling test goes on with a macro
        // node that has no items.
        QVERIFY(event.toItem(&item));
        items.push_back(item);
    }
    QVERIFY(CTovrelXML_AddKeyOrMouseEventItem(path(), items, indexText.constData()));
}

std::list<DMacroEvent> MacroStoreFixture::events(const QString &index) const
{
    std::list<keyOrMouseEventItem> items;
    CTovrelXML_SelectAllKeyOrMouseEvent(path(), index.toLatin1().constData(), &items);
    return DMacroEvent::fromItems(items);
}

QStringList MacroStoreFixture::macroNames() const
{
    std::vector<macroNodeInfo> macros;
    CTovrelXML_SelectMacroAllNodes(path(), &macros);
    QStringList names;
    for (const macroNodeInfo &macro : macros)
        names << QString::fromStdString(macro.index) + QLatin1Char(':') + QString::fromUtf8(macro.name.c_str());
    return names;
}

DMacroPage *MacroStoreFixture::openEditor()
{
    auto *page = new DMacroPage;
    // The caller owns the page and may hold it in a smart pointer, so closing the window must not
    // delete it as well.
    page->setAttribute(Qt::WA_DeleteOnClose, false);
    page->setXmlPath(path());
    page->onLoadMacroList();
    return page;
}

std::list<DMacroEvent> MacroStoreFixture::keyPair(int mark, int keyCode, const QString &name, int delay)
{
    const QString m = QString::number(mark);
    const QString code = QString::number(keyCode);
    // Press and release share the mark that ties them together, and both carry the full delay, so
    // a pair with delay 10 adds 20 to the total time.
    return {{m, QString::number(delay), QStringLiteral("key"), code, name, QStringLiteral("down")},
            {m, QString::number(delay), QStringLiteral("key"), code, name, QStringLiteral("up")}};
}
