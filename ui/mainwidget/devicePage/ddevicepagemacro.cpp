// Keeping the current profile's copies of macros in step with the macro editor.
#include "ddevicepage.h"

#include "app/ddatamanager.h"
#include "tovrelxml.h"

#include <QDebug>

#include <list>

void DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroName)
    if (strMacroIndex.isEmpty() || m_xmlProfilePath.isEmpty())
        return;
    const QByteArray profile = QByteArray::number(m_profileIndex);
    const QByteArray index = strMacroIndex.toLatin1();
    if (CTovrelXML_GetProFileValueNum(m_xmlProfilePath.constData(), profile.constData(), "1", index.constData()) <= 0)
        return;
    char macroPath[256] = {};
    DDataManager::instance()->getMacroXmlPath(macroPath, sizeof macroPath);
    std::list<keyOrMouseEventItem> events;
    CTovrelXML_SelectAllKeyOrMouseEvent(macroPath, index.constData(), &events);
    // The keyboard receives the renewed copy with the next onboard download.
    if (!CTovrelXML_AddProFileBindMacroItem(m_xmlProfilePath.constData(), profile.constData(), events,
                                            index.constData(), ("Macro" + index).constData()))
        qWarning() << "Device page: the bound copy of macro" << strMacroIndex << "could not be renewed";
}
