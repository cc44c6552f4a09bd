#pragma once

#include "app/themecolorinfo.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class CbNotice;
class QCheckBox;
class CbNoticeInterface;

namespace Ui {
class DSettingsDia;
}

// The settings window: interface language, start with the session, close to tray, the update checks, and
// the About and Help pages. Every choice is written to the user configuration at once; the main window
// learns of each change through the signals and answers the update checks through the two public calls.
class DSettingsDia : public QDialog
{
    Q_OBJECT

public:
    explicit DSettingsDia(QWidget *parent = nullptr);
    // The edition decides whether the Help page exists; the one-argument form passes the build's own.
    DSettingsDia(QWidget *parent, const QString &editionCode);
    ~DSettingsDia() override;

    void showNoUpgradeableDevicesTip();
    // A firmware check runs: its button says how far it is and takes no second press; an empty text
    // gives the button back.
    void showFirmwareCheckProgress(const QString &text);
    // The answer of an update check (DOnlineVersionCheck::ManualStatus): nothing newer, or why the update
    // server gave none.
    void showUpdateCheckResult(int status);

    static bool hasHelpPage(const QString &editionCode);
    static QStringList helpPageEditions();

    // Where the dialog's messages go: its own toast unless another one is put in its place.
    void setNoticeInterface(CbNoticeInterface *notice);

signals:
    void sigSettingsWindowClose();
    void sigUpdataAllUI();
    void sigChangAppTheme(int themeIndex);
    void sigFirmwareUpgradeCheck();
    void sigUpdateApp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onCurIndexChanged(int id);
    void onLickActivited(QString link);
    void on_pushButton_Close_clicked();
    void on_checkBox_AutoStart_clicked();
    void on_checkBox_Close_clicked();
    void on_comboBox_Language_currentIndexChanged(QString text);
    void on_comboBox_Theme_currentIndexChanged(QString text);
    void on_pushButton_UpgradeCheck_clicked();
    void on_checkBox_UsingBgImage_clicked();
    void on_pushButton_CheckAppUpdate_clicked();
    void on_pushButton_SoftwareUpgrade_clicked();

private:
    void setCodeTexts();
    void hideUnusedRows();
    void createPageButtonGroup();
    void readCheckBoxes();
    void fillLanguageList();
    void fillThemeList();
    void selectThemeEntry();
    void refreshAboutPage();
    void refreshLinkText();
    void applyTheme();
    void applyThemeToNotice(const themeColorInfo &colors);
    void showFirmwareInfoDialog();

    bool switchLanguage(int index);
    void retranslate();
    bool setAutoStart(bool on);
    // Writes one key of the user configuration; true only when the file really holds it afterwards.
    bool writeUserSetting(const QString &key, const QVariant &value);
    void storeCheckBox(QCheckBox *box, const QString &key, const std::function<bool(bool)> &apply);
    // A setting the file could not keep: says so and shows the stored one again.
    // Uses the error number of the last failed writeUserSetting.
    void reportUnsaved(const QString &key, const std::function<void()> &showStored);
    // The language in use, loaded again and shown in the list.
    void showLanguageInUse();
    void showNotice(const QString &text);
    void showSettingResult(bool written);

    Ui::DSettingsDia *ui;
    CbNotice *notice = nullptr;
    CbNoticeInterface *noticeTarget = nullptr;
    QString companyLink;
    QString companyName;
    QString userConfigFile;
    int themeIndex = 0;
    int languageIndex = 1;
    // The system's error number of the last user-setting write that failed (0 when unknown).
    int writeError = 0;
};
