#pragma once

#include "ui/widgets/arrowwidget.h"

#include <QPointer>

// A pop-up kept for what it explains: made at its first showing, then only moved, shown and hidden, so that a
// pointer going over its button again and again makes nothing. It is made again at its first showing after a
// change of theme or language (ArrowWidget::isOutdated), so that it never shows the colours or the words of
// before. The pop-up goes with its keeper.
class KeptPopup
{
public:
    KeptPopup() = default;
    ~KeptPopup();
    KeptPopup(const KeptPopup &) = delete;
    KeptPopup &operator=(const KeptPopup &) = delete;

    // The pop-up kept; when there is none or it is outdated, the one `make` (ArrowWidget *()) makes with its
    // content, in the theme and the language in use.
    template <class Make>
    ArrowWidget *get(const Make &make)
    {
        letGoIfOutdated();
        if (!m_popup)
            m_popup = make();
        return m_popup;
    }
    // The pop-up kept, null before its first showing.
    ArrowWidget *kept() const { return m_popup; }
    void hide();

private:
    void letGoIfOutdated();

    QPointer<ArrowWidget> m_popup;
};
