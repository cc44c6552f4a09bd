/*
 * Deletes the pop-up with its keeper or once outdated; the QPointer then reads null.
 */
#include "ui/widgets/keptpopup.h"

KeptPopup::~KeptPopup()
{
    delete m_popup.data();
}

void KeptPopup::letGoIfOutdated()
{
    if (m_popup && m_popup->isOutdated())
        delete m_popup.data();
}

void KeptPopup::hide()
{
    if (m_popup)
        m_popup->hide();
}
