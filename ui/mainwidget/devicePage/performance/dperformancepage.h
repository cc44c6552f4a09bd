#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

class Ui_DPerformancePage;

// The device page's "Performance" tab: the key-lock options that apply while the keyboard's Win Lock is
// on, the light and keyboard sleep times, the game-pad mode, and the desktop's keyboard settings. The page
// keeps the lock options in the current profile itself; everything meant for the keyboard goes to the
// device page as a signal, which checks, sends, stores and tells the user.
class DPerformancePage : public QWidget
{
    Q_OBJECT
public:
    // The keyboard's sleep time travels in seconds, the page shows it in minutes.
    static constexpr int SecondsPerMinute = 60;
    static constexpr int LightSleepMaxSeconds = 60000;
    static constexpr int KeyboardSleepMinMinutes = 5;
    static constexpr int KeyboardSleepMaxMinutes = 1000;
    // Shown when a profile holds no sleep times.
    static constexpr int DefaultLightSleepSeconds = 600;
    static constexpr int DefaultKeyboardSleepSeconds = 30 * SecondsPerMinute;

    explicit DPerformancePage(QWidget *parent = nullptr);
    ~DPerformancePage() override;

    void retranslate();
    void applyTheme();
    void setProfileIndex(int index);
    // A path that does not fit the store's 255 bytes is refused (and logged), never cut short.
    void setProfileXmlPath(const char *path);
    // Fills the page from the current profile and the keyboard in use.
    void loadFunctionSettings();
    // The game-pad group as the data hub's mode says.
    void showGamePadMode();
    // The group for a mode: -1 hides it, 0 to 2 check their radio button, other values leave them.
    void showGamePadMode(int mode);

signals:
    void sigResetoreCurrentProfile();
    void sigLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4);
    void sigLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus);
    void sigSetCurrentGamePadModeIndex(int gamePadIndex);
    void sigSomeMessageTip_PerformancePage(QString strTip);

private slots:
    void on_checkBox_disableALT_TAB_clicked();
    void on_checkBox_disableALT_F4_clicked();
    void on_checkBox_disableSHIFT_TAB_clicked();
    void on_checkBox_disableWindowsKey_clicked();
    void on_pushButton_Restore_clicked();
    void on_pushButton_keyboardProperties_clicked();
    void on_checkBox_ProhibitSleep_clicked();
    void on_pushButton_SubmitSleepTime_clicked();
    void on_radioButton_GamePadDisable_clicked();
    void on_radioButton_GamePadXbox360_clicked();
    void on_radioButton_GamePadClassical_clicked();

private:
    void setPageTexts();
    void installValidators();
    void loadLockOptions();
    void loadSleepTimes();
    void showSleepControls();
    void saveLockOptions();
    bool hasProfile(const char *operation) const;
    void styleFrames();
    void styleControls();
    void setFonts();

    Ui_DPerformancePage *ui;
    QByteArray m_xmlProfilePath;
    int m_profileIndex = 1;
    bool m_startingKeyboardSettings = false;
};
