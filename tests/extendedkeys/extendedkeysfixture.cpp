/*
 * Builds a key-assignment page with the extended functions switched on and gives tests short ways
 * to drive and read it. The constructor first creates the advanced-key XML store, then fills the
 * shared DDataManager, and only then has the page apply its features. Tests store advanced keys,
 * show a function for a key, and look up its option buttons. Results are read from the page's
 * checked controls or from the records in the profile file.
 */
#include "extendedkeysfixture.h"

#include "app/ddatamanager.h"
#include "ui/mainwidget/devicePage/customKeys/extended/dgamepadview.h"
#include "ui/mainwidget/devicePage/customKeys/extended/dseniorkeysbindingpage.h"

#include <QAbstractButton>
#include <QFile>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <cstring>
#include <list>
#include <string>

ExtendedFixture::ExtendedFixture(const QString &tag, int gamePadMode)
    : CustomKeysFixture(tag)
    , m_seniorKeyPath(QFile::encodeName(folder() + QStringLiteral("/SeniorKeyConfig.xml")))
{
    CTovrelXML_SeniorKey_CreateXMLFile(m_seniorKeyPath.constData());
    CTovrelXML_SeniorKey_CreateProFileXmlParentNode(m_seniorKeyPath.constData());
    DDataManager *hub = DDataManager::instance();
    hub->setSeniorKeyXmlPath(m_seniorKeyPath.constData());
    hub->setGamePadMode(gamePadMode);
    hub->setHidDeviceType(1);
    hub->setHaveSideLight(true);
    hub->setMagneticKeyboard(true);
    hub->setCurrentHidName(QStringLiteral("TK87RGB"));
    // The page is given no arguments here, so the hub must already hold the mode, the device flags
    // and the name.
    page()->applyDeviceFeatures();
    page()->enterPage(0);
}

void ExtendedFixture::addSeniorKey(int id, const char *name) const
{
    seniorKeyInfoItem item;
    // Zeroed first, so the fields not set below are blank rather than stack garbage.
    std::memset(&item, 0, sizeof item);
    item.id = id;
    item.type = 3;
    qstrncpy(item.name, name, sizeof item.name);
    qstrncpy(item.key1, "4", sizeof item.key1);
    QVERIFY(CTovrelXML_SeniorKey_AddInfoItem(m_seniorKeyPath.constData(), item.type, item));
}

void ExtendedFixture::deleteSeniorKey(int id) const
{
    QVERIFY(CTovrelXML_SeniorKey_DeleteInfoItem(m_seniorKeyPath.constData(), 3, id));
}

void ExtendedFixture::showFunction(int key, DCustomKeysPage::FunctionId function)
{
    clickKey(key, QStringLiteral("K%1").arg(key));
    page()->onCurIndexChanged_Key(function);
}

QWidget *ExtendedFixture::subPage(DCustomKeysPage::FunctionId function) const
{
    return page()->subPage(function);
}

DGamePadView *ExtendedFixture::gamePad() const
{
    return qobject_cast<DGamePadView *>(subPage(DCustomKeysPage::FunctionGamePad));
}

DSeniorKeysBindingPage *ExtendedFixture::seniorKeys() const
{
    return qobject_cast<DSeniorKeysBindingPage *>(subPage(DCustomKeysPage::FunctionSeniorKeys));
}

QAbstractButton *ExtendedFixture::optionButton(DCustomKeysPage::FunctionId function, const QByteArray &name) const
{
    if (function == DCustomKeysPage::FunctionGamePad) {
        const QList<QByteArray> parts = name.split('_');
        // The number in the name counts from 1 and the control index from 0: "Xbox360_25" gives
        // pad Xbox360Pad and index 24. Any other prefix selects the classical pad.
        const int pad = parts.at(0) == "Xbox360" ? DGamePadView::Xbox360Pad : DGamePadView::ClassicalPad;
        return gamePad()->controlButton(pad, parts.at(1).toInt() - 1);
    }
    return subPage(function)->findChild<QRadioButton *>(QString::fromLatin1(name));
}

QStringList ExtendedFixture::checkedOptions(DCustomKeysPage::FunctionId function) const
{
    QStringList names;
    for (QAbstractButton *button : subPage(function)->findChildren<QAbstractButton *>()) {
        if (button->isCheckable() && button->isChecked())
            names << button->objectName();
    }
    return names;
}

int ExtendedFixture::recordCount() const
{
    std::list<std::string> keys;
    CTovrelXML_ProFileKeyInfoSelectAll(profilePath().constData(), "1", &keys);
    return int(keys.size());
}
