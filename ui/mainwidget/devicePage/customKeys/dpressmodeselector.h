#pragma once

#include <QByteArray>
#include <QFrame>

class QButtonGroup;
class QRadioButton;

// The "Light Press" / "Heavy Press" choice of the remap, combination and reset pages: it selects which
// store a magnetic-switch key's function goes to. The pages hide it for good once a keyboard is opened,
// so every read and write goes to the current layer's profile file.
class DPressModeSelector : public QFrame
{
    Q_OBJECT
public:
    explicit DPressModeSelector(QWidget *parent);

    void retranslate();
    void applyTheme();
    void select(int mode);
    // The store of a mode: 0 the current layer's file and profile, any other the heavy-press file, profile 1.
    static void storeFor(int mode, QByteArray *path, int *profileIndex);

signals:
    void modeClicked(int mode);

private:
    QRadioButton *m_light = nullptr;
    QRadioButton *m_heavy = nullptr;
    QButtonGroup *m_group = nullptr;
};
