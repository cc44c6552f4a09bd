#pragma once

#include "app/themecolorinfo.h"
#include "device/lightmodesupportinfo.h"
#include "tovrelrecords.h"
#include "ui/mainwidget/devicePage/lightsConfig/lightconfigreports.h"
#include "ui/widgets/keptpopup.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class DCustomLightListItem;
class DGappedReportQueue;
class MainHidInterFace;
class QAbstractButton;
class QButtonGroup;
class QLineEdit;
class QVBoxLayout;
class SVColorArea;
class Ui_DLightsConfigPage;
class sliderCustomWidget;

// The lighting page of the device page: key and side light effects with brightness, speed, direction,
// full colour and two colours, and the per-key custom colour schemes. Every change is stored in the
// current profile, announced to the device page (which drives the lighting engine) and then sent to the
// keyboard, in that order.
class DLightsConfigPage : public QWidget
{
    Q_OBJECT
public:
    explicit DLightsConfigPage(QWidget *parent = nullptr);
    ~DLightsConfigPage() override;

    void retranslate();
    void applyTheme();
    void setProfileIndex(int index);
    void setProfileXmlPath(const char *path);
    void setHidInterface(MainHidInterFace *link);
    void setSupportedLightModes(lightModeSupportInfo keys, lightModeSupportInfo side);
    void loadCurrentKeyboardLightMode();
    void reloadAfterDeviceLightChange(int hidType, int ledType);
    void reloadAfterDeviceCustomLightChange(int hidType, int ledType, int usingCustomIndex);
    void sendSideLightConfig(colorInfoData config);
    // The index of the scheme selected in the list; -1 (no scheme has it) when none is selected.
    int getSelectedCustomLightIndex() const;
    void resendCustomLightColours();

    // After a custom colour table, the effect report that shows it waits this long: the keyboard takes the
    // table first.
    static constexpr int CustomClosingGapMs = 5;
    // Report builders (they queue on the keyboard set with setHidInterface, in the order built).
    void writeKeyboardLedReport(colorInfoData config);
    void writeSideLedReport(colorInfoData config);
    void writeCustomLedPacket(int slot, int unused, int packet, QList<int> colourBytes);
    void writeAllKeysColourReports(int slot);

    colorInfoData currentLightRecord() const { return m_current; }
    int keyboardEffectId() const { return m_keyboardEffect; }
    int sideEffectId() const { return m_sideEffect; }
    int customSlotInUse() const { return m_customSlot; }
    bool isKeyboardView() const { return m_keyboardView; }
    QList<DCustomLightListItem *> customLightRows() const { return m_rows; }
    SVColorArea *colorArea() const { return m_colorArea; }
    sliderCustomWidget *brightnessSlider() const { return m_brightnessSlider; }
    sliderCustomWidget *speedSlider() const { return m_speedSlider; }

signals:
    void sigSomeMessageTip_LightsConfigPage(QString strTip);
    void sigSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData config);
    void sigSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData config);
    void sigLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData config);
    void sigLightConfigHaveChanged_Custom(int lightConfigChangedFrom, colorInfoData config);
    void sigCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex, QString strCustomLightName);

public slots:
    void onInstallEventFilterOpen();
    void onBackCurrentPositionNum_Brightness(int currPositionIndex);
    void onBackCurrentPositionNum_Speed(int currPositionIndex);
    void onScrollSheetSet();
    void onGetRGB(int r, int g, int b);
    void onMoveingStatus(int valueRotate, int degRotate);
    void onSVColorAreaMouseIsPress(bool isMousePress);
    void onColorItemSelcSignal(QColor colour);
    void onCurIndexChanged_KB_LightMode(int indexSel);
    void onCurIndexChanged_Side_LightMode(int indexSel);
    void onCurIndexChanged_LightTopOrBottomColor(int selIndex);
    void onCurIndexChanged_LedDirection(int selIndex);
    void onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName);
    void onModifyCustomLightItemNameIsEmpty();
    void onModifyCustomLightItemNameSuccess();
    void onModifyCustomLightItemNameFailed();
    void onCustomLightUsingStatus(bool isUsing);
    void onUpdateAllKeysRgbTimeout_NextSend();
    void on_lineEdit_R_textChanged(QString text);
    void on_lineEdit_G_textChanged(QString text);
    void on_lineEdit_B_textChanged(QString text);
    void on_toolButton_LightSelectTypeChanged_clicked();
    void on_checkBox_FullColorMode_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Construction steps.
    void setupColourArea();
    void setupSliders();
    void setupButtonGroups();
    // Effects and parameters.
    void saveAndSendLightConfig(int lightConfigChangedFrom);
    // Shows the stored record of the page's effect of the target, storing the effect as the one in use
    // (and the default record when the profile has none); false when the store kept neither.
    bool loadEffectConfig(int hidType);
    void showStoredEffect(int hidType);
    void reportEffectNotSaved(int hidType);
    void showCurrentEffect(int hidType);
    void effectNameImageTable(int hidType);
    void updateKeyboardEffectControls(int effectId);
    void updateSideEffectControls(int sideEffectId);
    void applyEffectControls(bool brightness, bool speed, bool colours, const bool directions[8]);
    // Shows the key-light or the side-light effects.
    void showLightsView(bool keyboard);
    void setSliderSteps(const lightModeSupportInfo &levels);
    void checkDirectionButton(int direction);
    QAbstractButton *keyButton(int buttonIndex) const;
    QAbstractButton *sideButton(int buttonId) const;
    bool queue(const lightConfigReports::Report &report, const char *failureLine);
    QByteArray profileText() const;
    // Colours.
    void buildColorSwatches();
    void applySwatchColour(const QString &colourText);
    void applyTypedRed(int value);
    void applyTypedGreen(int value);
    void applyTypedBlue(int value);
    void typedComponent(QLineEdit *edit, const QString &text, int component);
    void showColour(const QColor &colour);
    void showPickedColourInEdits();
    void setPreviewColour(const QColor &colour);
    void setColourButton(bool top, const QColor &colour);
    void showEffectTip(int width);
    // Custom schemes.
    void loadCustomLightList();
    void clearCustomLightList();
    void selectRow(DCustomLightListItem *row);
    void sendUsingSchemeColours(QString schemeIndex, int slot, int unused);
    bool setSchemeUsing(DCustomLightListItem *row, bool on, int slot);
    // Theme.
    void themeLabels(const themeColorInfo &c);
    void themeEffectButtons(const themeColorInfo &c);

    Ui_DLightsConfigPage *ui;
    char m_profilePath[256] = {};
    int m_profileIndex = 1;
    QString m_borderColour = QStringLiteral("52, 52, 86");
    QString m_highlightColour = QStringLiteral("255, 143, 31");
    QString m_effectCaption;
    DGappedReportQueue *m_reports = nullptr;
    // The tip of the effect list's button, kept for it.
    KeptPopup m_effectTip;
    SVColorArea *m_colorArea = nullptr;
    int m_pickedR = 0;
    int m_pickedG = 0;
    int m_pickedB = 0;
    bool m_colorAreaPressed = false;
    int m_lastComponent = 0;
    QStringList m_swatchColours;
    bool m_keyboardView = true;
    sliderCustomWidget *m_brightnessSlider = nullptr;
    sliderCustomWidget *m_speedSlider = nullptr;
    lightModeSupportInfo m_keyLevels;
    lightModeSupportInfo m_sideLevels;
    colorInfoData m_current{};
    int m_pending[6] = {};
    int m_keyboardEffect = -1;
    int m_sideEffect = -1;
    QVBoxLayout *m_customListLayout = nullptr;
    DCustomLightListItem *m_selectedRow = nullptr;
    QList<DCustomLightListItem *> m_rows;
    int m_customSlot = -1;
    bool m_resetSlot = true;
    QString m_scrollSheet;
    QButtonGroup *m_keyGroup = nullptr;
    QButtonGroup *m_sideGroup = nullptr;
    QButtonGroup *m_colourGroup = nullptr;
    QButtonGroup *m_directionGroup = nullptr;
};
