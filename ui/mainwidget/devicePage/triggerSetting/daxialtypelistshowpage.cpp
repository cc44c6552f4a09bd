/*
 * Shows one fixed-size tile for each switch type id the data manager lists, in list order, once
 * loadAxialTypes() is called.
 */
#include "ui/mainwidget/devicePage/triggerSetting/daxialtypelistshowpage.h"

#include "app/ddatamanager.h"
#include "ui/mainwidget/devicePage/triggerSetting/daxialtypelistshowitem.h"
#include "ui/widgets/flowlayout.h"

DAxialTypeListShowPage::DAxialTypeListShowPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DAxialTypeListShowPage"));
    resize(965, 245);
    setWindowTitle(tr("DAxialTypeListShowPage"));
    m_flow = new FlowLayout(this, -1, -1, -1);
    m_flow->setContentsMargins(25, 3, 0, 0);
}

// Tiles from an earlier call stay, so a second call would append another set.
void DAxialTypeListShowPage::loadAxialTypes()
{
    for (int id : DDataManager::instance()->getAxialTypeIdList()) {
        auto *item = new DAxialTypeListShowItem(this);
        item->setFixedSize(210, 67);
        item->setAxialType(id);
        m_flow->addWidget(item);
    }
}
