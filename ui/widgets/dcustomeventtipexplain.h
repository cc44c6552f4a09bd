#pragma once

#include <QWidget>

class QLabel;

// The tip of a key on the keyboard picture: caption, assignment and detail. The Fn key and keys that
// cannot be remapped are set off in the highlight colour.
class DCustomEventTipExplain : public QWidget
{
    Q_OBJECT
public:
    // The detail line is elided to this width.
    static constexpr int DetailWidth = 215;

    explicit DCustomEventTipExplain(QWidget *parent = nullptr);

    void setNormalColor(int r, int g, int b);
    void setHighlightColor(int r, int g, int b);
    void setTipInfo(QString keyCaption, QString functionText, QString detailText, bool remappable);

private:
    struct Rgb
    {
        int red;
        int green;
        int blue;
    };
    static QString lineStyle(const Rgb &colour);
    static void restyle(QLabel *label, const QString &style);

    QLabel *m_captionLabel = nullptr;
    QLabel *m_functionLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
    Rgb m_normalColor{255, 143, 31};
    Rgb m_highlightColor{255, 143, 31};
};
