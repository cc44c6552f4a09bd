#pragma once

#include "ui/mainwidget/devicePage/customKeys/dkeyfunctionsubpage.h"

#include <QMap>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class WrappingRadioButton;

// The "Macro" function: binds a recorded macro with a play mode (and, for one mode, a repeat count) to
// the key. Every choice is stored at once. The profile keeps its own copy of each macro a key uses
// ("Macro%1"), which is what the onboard download sends.
class DMacroCmdPage : public DKeyFunctionSubPage
{
    Q_OBJECT
public:
    static constexpr int MaxMacroKeys = 10;

    explicit DMacroCmdPage(QWidget *parent = nullptr);

    void retranslate() override;
    void applyTheme() override;
    void loadKeyFunction() override;

    QRadioButton *modeButton(int mode) const;
    QLineEdit *countEdit() const { return m_count; }
    QComboBox *macroBox() const { return m_macros; }

    // Writes the profile's copy of the macro's events (replacing an older copy). False when the store
    // could not save it.
    static bool bindMacroToProfile(const QByteArray &profilePath, int profileIndex, const QByteArray &macroPath,
                                   int macroIndex);

private slots:
    void onComboxActivated(int index);
    void onScrollSheetSet();

private:
    void onModeClicked(int mode);
    void alignFieldTitles();
    void applyPlaySettings();
    void saveKeyFunction(int playCount, int playMode, int macroIndex);
    int chosenMacro() const;

    QWidget *m_area = nullptr;
    QWidget *m_contents = nullptr;
    QLabel *m_modeTitle = nullptr;
    QLabel *m_countTitle = nullptr;
    QLabel *m_macroTitle = nullptr;
    WrappingRadioButton *m_modes[4] = {};
    QLineEdit *m_count = nullptr;
    QComboBox *m_macros = nullptr;
    QByteArray m_macroXmlPath;
    int m_macroIndex = 0;
    int m_playCount = 1;
    int m_playMode = 1;
    QMap<int, QString> m_macroNameMap;
    QString m_scrollBarSheet;
};
