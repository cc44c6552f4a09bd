/*
 * Builds a row of two exclusive radio buttons and turns a mode number into the profile path and
 * index a page works with. A user's click travels from the button group through modeClicked to the
 * page. storeFor() needs no selector object and asks the data hub again on each call.
 */
#include "ui/mainwidget/devicePage/customKeys/dpressmodeselector.h"

#include "app/ddatamanager.h"
#include "ui/mainwidget/devicePage/customKeys/customkeysformkit.h"
#include "ui/mainwidget/devicePage/customKeys/subpagestyle.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

using namespace customkeysform;

DPressModeSelector::DPressModeSelector(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("frame_Top2"));
    setFrameShape(QFrame::NoFrame);
    auto *row = makeLayout<QHBoxLayout>(this, 6, 9, 0, 9, 0);
    row->addItem(horizontalSpacer(243));
    m_light = make<QRadioButton>(this, "radioButton_LightPress");
    m_heavy = make<QRadioButton>(this, "radioButton_HeavyPress");
    row->addWidget(m_light);
    row->addWidget(m_heavy);
    m_group = new QButtonGroup(parent);
    m_group->addButton(m_light, 0);
    m_group->addButton(m_heavy, 1);
    m_light->setChecked(true);
    connect(m_group, &QButtonGroup::idClicked, this, &DPressModeSelector::modeClicked);
    retranslate();
}

void DPressModeSelector::retranslate()
{
    m_light->setText(tr("Light Press"));
    m_heavy->setText(tr("Heavy Press"));
}

void DPressModeSelector::applyTheme()
{
    subpagestyle::applyRadioRule(this);
}

// Moves the mark without emitting modeClicked, since idClicked answers clicks and not
// setChecked(). A caller that keeps a path must call storeFor() itself.
void DPressModeSelector::select(int mode)
{
    (mode == 0 ? m_light : m_heavy)->setChecked(true);
}

void DPressModeSelector::storeFor(int mode, QByteArray *path, int *profileIndex)
{
    DDataManager *hub = DDataManager::instance();
    // Zero-filled, so the copy below gives an empty path if nothing is written.
    char buffer[DDataManager::pathBufferSize] = {};
    if (mode == 0) {
        hub->getXmlProfilePath(buffer);
        *profileIndex = hub->getProfileIndex();
    } else {
        hub->getMagneticXmlProfilePath(buffer);
        *profileIndex = 1;
    }
    *path = QByteArray(buffer);
}
