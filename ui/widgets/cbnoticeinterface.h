#pragma once

#include <QPoint>
#include <QString>

// What screens use of their toast: show a message, or the last one again.
class CbNoticeInterface
{
public:
    virtual ~CbNoticeInterface() = default;

    virtual void showAgain() = 0;
    virtual void showText(QString text) = 0;
    virtual void showTextAt(QString text, QPoint centre) = 0;
};
