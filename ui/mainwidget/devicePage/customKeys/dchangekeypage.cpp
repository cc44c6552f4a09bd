/*
 * Turns one key into another. A target code from the capture or the on-screen keyboard passes
 * through setTargetKey, which shows its name and saves it at once. Between targets m_targetKeyCode
 * stays at -1, and saveKeyFunction takes that as nothing to store.
 */
#include "ui/mainwidget/devicePage/customKeys/dchangekeypage.h"

#include "app/ddatamanager.h"
#include "ui/mainwidget/devicePage/customKeys/dpressmodeselector.h"

#include <QLineEdit>

DChangeKeyPage::DChangeKeyPage(QWidget *parent)
    : DKeyCaptureSubPage(0, 0, {"DChangeKeyPage", "label_44", "frame_6", "lineEdit_changForKey"}, parent)
{
    retranslate();
}

void DChangeKeyPage::retranslate()
{
    retranslateCommon(tr("Remap Key"), tr("Remap with key?"));
}

void DChangeKeyPage::onCurIndexChanged_ModeSel(int selIndex)
{
    DPressModeSelector::storeFor(selIndex, &m_xmlProfilePath, &m_profileIndex);
    m_targetKeyCode = -1;
    m_edit->clear();
    keyOperateInfo record;
    if (!readOwnRecord(&record))
        return;
    showText(m_decKeyNameMap.value(KEY_FIELD_NUMBER(record, value)));
    m_recordFound = true;
}

void DChangeKeyPage::onSoftKeyboardClicked_VirtualKB(int keyDec)
{
    m_decKeyNameMap = DDataManager::instance()->getDecKeyNameMap();
    showText(m_decKeyNameMap.value(keyDec));
    setTargetKey(keyDec);
}

void DChangeKeyPage::setTargetKey(int keyCode)
{
    // A code without a name in the map is dropped here, before anything is shown or stored.
    if (keyCode == m_targetKeyCode || !m_decKeyNameMap.contains(keyCode))
        return;
    m_edit->clear();
    showText(m_decKeyNameMap.value(keyCode));
    m_targetKeyCode = keyCode;
    saveKeyFunction();
}

void DChangeKeyPage::saveKeyFunction()
{
    if (m_targetKeyCode == -1)
        return;
    saveRecord("1", "1", QByteArray::number(m_targetKeyCode));
    // Back to -1, so that pressing the same target again is stored again.
    m_targetKeyCode = -1;
}
