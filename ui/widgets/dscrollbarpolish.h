#pragma once

class QAbstractScrollArea;

// A scroll bar takes its look and width from the style sheets above it when it is made; a sheet set on its
// area afterwards only reaches it once it is polished again, and until then it shows the platform's wide
// bar with arrows.
class DScrollBarPolish
{
public:
    static void repolish(QAbstractScrollArea *area);
};
