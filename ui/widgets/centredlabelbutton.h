#pragma once

#include <QPushButton>

// A push button whose icon and caption stand together in its middle in either writing direction. Qt's own
// drawing puts a right-to-left caption (Arabic) at the button's far edge, away from its icon.
class CentredLabelButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CentredLabelButton(QWidget *parent = nullptr);

    // Where the icon and the caption are drawn, in the button's coordinates.
    QRect iconRect() const;
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int kIconSpacing = 4; // as Qt sizes a push button with an icon
    QRect contentsRect() const;
    int captionWidth() const;
};
