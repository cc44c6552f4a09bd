// The device page's side of the key-assignment page: hosting it and the refresh of the macro copies its
// bindings keep.

#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "app/ddatamanager.h"
#include "tovrelstoreflush.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspageform.h"
#include "ui/mainwidget/devicePage/customKeys/dmacrocopies.h"
#include "ui/mainwidget/devicePage/ddevicepageform.h"
#include "ui/mainwidget/devicePage/dedithold.h"
#include "ui/widgets/custombutton.h"

#include <QFile>
#include <QLayout>
#include <QStackedWidget>
#include <QtDebug>

DCustomKeysPage *DDevicePage::customKeysPage()
{
    if (!m_customKeysPage) {
        createCustomKeysPage();
        m_customKeysPage->applyTheme();
    }
    return m_customKeysPage;
}

void DDevicePage::createCustomKeysPage()
{
    m_customKeysPage = new DCustomKeysPage(ui->page_CustomKeys);
    ui->page_CustomKeys->layout()->addWidget(m_customKeysPage);
    // Pressed while another keyboard is being opened, a download waits for it to be open and is of its profile.
    m_editHold->exempt(m_customKeysPage->form()->pushButton_Download);
    connect(m_customKeysPage, SIGNAL(sigDefaultLayerAndFnLayerSwitch(int)), this,
            SLOT(onDefaultLayerAndFnLayerSwitch(int)));
    connect(m_customKeysPage, SIGNAL(sigSomeMessageTip_CustomKeysPage(QString)), this,
            SLOT(onEveryPageBackTip(QString)));
    connect(m_customKeysPage, SIGNAL(sigTheKeyboardIntoDownloading()), this,
            SLOT(onTheKeyboardIntoDownloading_DCustomKeysPage()));
    connect(m_customKeysPage, SIGNAL(sigAutoIntoCustomKeysPage()), this, SLOT(onAutoIntoCustomKeysPage()));
    connect(m_customKeysPage, SIGNAL(sigInteractLightsPointXY(int, int)), this,
            SLOT(onInteractLightsPointXY(int, int)));
    // Whatever the run's result, the page's busy indicator ends with it.
    connect(this, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage, m_customKeysPage,
            &DCustomKeysPage::stopDownloadIndicator);
}

void DDevicePage::onAutoIntoCustomKeysPage()
{
    resetTabButtons();
    ui->toolButton_CustomKey->setSelected(true);
    ui->stackedWidget->setCurrentWidget(ui->page_CustomKeys);
}

void DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroName)
    bool numeric = false;
    const int macroIndex = strMacroIndex.toInt(&numeric);
    if (!numeric || macroIndex < 1 || m_deviceFolder.isEmpty()) {
        qWarning() << "[Macro] no copies refreshed for macro" << strMacroIndex;
        return;
    }
    // Every layer file, every profile: a key of another profile bound to the macro downloads it too.
    QList<QByteArray> files;
    for (const char *layer : {"/appProfile_Default.xml", "/appProfile_FN.xml", "/appProfile_Magnetic.xml"}) {
        const QString path = m_deviceFolder + QLatin1String(layer);
        const QByteArray encoded = QFile::encodeName(path);
        if (tovrel::storeFileExists(encoded.constData()))
            files << encoded;
    }
    char macroPath[DDataManager::pathBufferSize] = {};
    DDataManager::instance()->getMacroXmlPath(macroPath);
    DMacroCopies::refreshEverywhere(files, QByteArray(macroPath), macroIndex);
}
