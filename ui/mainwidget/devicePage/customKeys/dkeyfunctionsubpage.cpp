/*
 * Holds the load and save path shared by the function pages. takeKeyFromHub() copies the key,
 * profile and store path into members, and later reads and saves use that copy, not the hub's
 * current state. A save ends either in the refresh and success signals or in a failure report that
 * reloads the page.
 */
#include "ui/mainwidget/devicePage/customKeys/dkeyfunctionsubpage.h"

#include "app/ddatamanager.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"

#include <QtDebug>

DKeyFunctionSubPage::DKeyFunctionSubPage(int operateType, QWidget *parent)
    : QWidget(parent)
    , m_operateType(operateType)
{
}

void DKeyFunctionSubPage::takeKeyFromHub()
{
    DDataManager *hub = DDataManager::instance();
    m_keyCode = hub->getKeyButtonClickedCode();
    m_keyName = hub->getKeyButtonClickedChar();
    m_profileIndex = hub->getProfileIndex();
    // Zeroed, so the path is empty text if nothing is written into it.
    char path[DDataManager::pathBufferSize] = {};
    hub->getXmlProfilePath(path);
    m_xmlProfilePath = QByteArray(path);
}

bool DKeyFunctionSubPage::readOwnRecord(keyOperateInfo *record) const
{
    // The read has to come first because it fills the record whose type is compared. On false the
    // record may still hold another page's function, so callers must not use it.
    return store().read(m_keyCode, record) && KEY_FIELD_NUMBER(*record, type) == m_operateType;
}

bool DKeyFunctionSubPage::saveRecord(int type, const QByteArray &param1, const QByteArray &param2,
                                     const QByteArray &value)
{
    // m_keyCode is -1 until a page has loaded a key.
    if (m_keyCode < 0) {
        qWarning() << "[CustomKeys] a function of type" << type << "was chosen without a key";
        emit sigCustomKeyInfoSaveFailed(10, NoKey);
        return false;
    }
    if (!store().write(m_keyCode, m_keyName, type, param1, param2, value)) {
        reportStoreFailure();
        return false;
    }
    qDebug() << "[CustomKeys] key" << m_keyCode << "type" << type << "stored";
    emit sigShoudUpdateKeyboard(m_keyCode);
    emit sigCustomKeyInfoSaveSuccessful();
    return true;
}

void DKeyFunctionSubPage::reportStoreFailure()
{
    DStoreSaveFailure::report(QStringLiteral("[CustomKeys] the function of key %1 in profile %2")
                                  .arg(m_keyCode)
                                  .arg(m_profileIndex),
                              [this] {
                                  // The old record may be gone: the picture and the page show what the store
                                  // now holds.
                                  emit sigShoudUpdateKeyboard(m_keyCode);
                                  // Runs after the refresh signal because it takes the key from
                                  // the hub again, and m_keyCode may then differ from the key
                                  // whose save failed.
                                  loadKeyFunction();
                              },
                              [this](const QString &text) { emit sigStoreSaveFailed(text); });
}
