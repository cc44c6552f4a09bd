#pragma once

#include "device/hidinputdecoder.h"
#include "device/hidstructinfoall.h"
#include "device/lightmodesupportinfo.h"
#include "device/multipacketanswer.h"
#include "device/onekeyquestions.h"
#include "device/onekeytriggerrecord.h"
#include "device/repeatedwarning.h"
#include "device/toldvalue.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class DDataManager;
class DDeviceHidCmdSend;
class HostKeyActions;
class MainHidInterFace;
class QTimer;

// The program's object for one attached keyboard: it opens the keyboard's I/O object, settles the serial
// number, runs the chain of first queries, keeps what the keyboard reports and passes it on to the device
// page (signals), the data hub and the profile store. Everything here runs on the GUI thread.
class DDeviceKeyboardLink : public QObject
{
    Q_OBJECT
public:
    // How often a serial the keyboard does not keep is written again before the link gives up.
    static constexpr int SerialWriteAttempts = 3;
    static constexpr int SerialReadBackTimeoutMs = 400;

    explicit DDeviceKeyboardLink(QObject *parent = nullptr);
    ~DDeviceKeyboardLink() override;

    void openDevice(int threadIndex, hidStructInfoAll hidInfo);

    void requeryLightConfigAndLayout();
    void resetKeyboard();
    void checkSleepTime();
    int setGamePadMode(int mode);
    void setSleepTime(int lightSeconds, int keyboardSeconds, int prohibitSleep);
    int setLockWin(int feature1, int feature2, int feature3, int feature4);
    void queryMixKeys(int part);
    void queryDeadZone(int part);

    void setProfileIndex(int index);
    void setProfileXmlPath(const QString &path);
    // Watching the receiver's reach starts from the last status already read, not from the next change.
    void setDongleMonitoring(bool on);
    // The I/O object hands on an unchanged status report only twice: a page that starts listening to this
    // keyboard later (it became the one shown, its serial settled) asks for the last one again.
    void repeatLastStatus();
    void saveLightConfigToProfile(int hidType);

    MainHidInterFace *getHidInterface() const;
    bool isConnectionLost() const;
    // Whether a report written now reaches the keyboard: its connection open and the keyboard still there.
    bool reachesKeyboard() const;
    // Whether the link is still being made: its keyboard is reached, and has not told its serial yet.
    bool isBeingMade() const;
    // The keyboard's model id, as its device record gives it.
    QString getModelId() const { return m_hidName; }
    QString getCurrentSN() const;
    bool getOpenReplyFlag() const;
    lightModeSupportInfo getKeyboardLightSupport() const;
    lightModeSupportInfo getSideLightSupport() const;
    QList<QPair<int, int>> getCustomKeyPositions() const;
    int getReportedMaxTravel() const;
    // A magnetic keyboard that has not told its travel limits is asked for them again (true); its answer,
    // whenever it comes, is told by sigTravelLimitsTold.
    bool askTravelLimitsIfNotTold();
    int getReportedTravelUnit() const;
    int getReportedThirdTravelValue() const;
    int getReportedMinTravel() const;
    int getStatusByte15() const;
    bool isFeatureBitsReported() const;
    // This keyboard's own status feature bits (-1 before its first status report), and passing them to the
    // data hub when the keyboard becomes the one shown: the hub holds the shown keyboard's flags only.
    int getFeatureBits() const;
    void applyFeatureBitsToHub();
    // Hands the hub what this keyboard reported while another one was shown: feature bits, switch-type
    // ids, report rate, anti-shake and the no-sleep flag. The page calls it when the keyboard becomes the one shown.
    void applyToHub();
    // The working mode the keyboard last reported, -1 before it reported one (or for a model without).
    int getKeyboardMode() const;
    QMap<int, int> getCalibratedColumns() const;
    // While armed, asks for one key's trigger values for the read under way and keeps the answer for that
    // key. One question is open at a time (OneKeyQuestions): the key is asked once the open one is over.
    // False when the keyboard is not open.
    bool askOneKey(int keyCode, int row, int column);
    // Asks for one key's trigger values to show them (a key clicked); the answer goes to the hub's display
    // signals, also while a read collects answers.
    bool askKeyForDisplay(int row, int column);
    // Arming starts a read: its answers are collected, and answers to questions of an earlier read are not.
    // Disarming ends it: its questions that wait for their turn are dropped.
    void setOneKeyQueryArmed(bool armed);
    QList<oneKeyTriggerRecord> getOneKeyQueryResults() const;
    // The switch types the keyboard offers (its answer to the switch-type query), empty before it.
    QList<int> getSwitchTypeIds() const;
    QList<int> getAxialTypeList() const;
    bool isAxialTypeListComplete() const;
    QList<QPair<int, int>> getDeadZoneList() const;
    bool isDeadZoneListComplete() const;
    // How long the keyboard took for one of its latest answers: a slow keyboard's other answers take as long.
    int answerTimeMs() const { return m_oneKeyQuestions->answerTimeMs(); }
    // The keyboard left a key question unanswered and answered none since (the questions log the silence).
    bool isSilentToKeyQuestions() const { return m_oneKeyQuestions->isSilent(); }
    // The next key question goes out without waiting for the gap of a silence (a question the user's act
    // needs answered, not a retry).
    void askNextKeyQuestionAtOnce() { m_oneKeyQuestions->askNextAtOnce(); }
    bool isLightConfigSavedOnce() const;
    void setLightConfigSavedOnce(bool saved);

signals:
    void sigCustomEventChangProfile(int changeProfileIndex);
    void sigSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                             int is24GValid, QString strCurrentSN);
    void sigDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName);
    void sigWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName);
    void sigSleepTimeSetSuccessful();
    // Acknowledgements of the onboard download, with the sub-command (macro slot, layer) and packet bytes
    // of the answer, so that each can be matched to the report it answers.
    void sigRuningOnboard0x19Cmd(int slot, int packet);
    void sigRuningOnboard0x18Cmd(int layer, int packet);
    void sigRuningOnboard0x24Cmd(int sub, int packet);
    void sigRuningOnboardDownloadStatus(int statusNun);
    void sigQN9080Recv0x0bCmd(int recvNum);
    void sigLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void sigCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);
    void sigTheKeyboardModeChanged(int mode);
    void sigQueryMagneticAxisOneKeyDataBack();
    // The answer to a key asked for display (askKeyForDisplay): the key at (row, column) holds these values.
    void sigShownKeyAnswered(int row, int column, int mode, int press, int release, int quickPress,
                             int quickRelease);
    // The keyboard stopped sending anything while its device stayed (for longer than
    // MainHidInterFace::SilentAfterMs), and its first report after that. An operation that waits on the
    // keyboard treats it as gone in between.
    void sigDeviceSilent();
    void sigDeviceAnswering();
    // The keyboard answers its key questions again after one went unanswered (OneKeyQuestions).
    void sigKeyQuestionsAnsweredAgain();
    // The keyboard told travel limits other than those it told before (the first ones included).
    void sigTravelLimitsTold();
    // After a key question went unanswered the keyboard sent something (a status report, any answer): it
    // may answer again, and a question the page needs is worth asking. Told at most about once a second.
    void sigKeyQuestionsMayBeAnswered();
    // The keyboard's connection can no longer be read: it left, or came back on a new one.
    void sigConnectionLost();
    // The keyboard took every command up to `taken` (MainHidInterFace::watchTaken).
    void sigCommandsTaken(quint64 taken);
    // The keyboard told something its profile keeps (its custom slot, its sleep times) while the link has
    // no profile, since the keyboard was never opened: the page gives the link its profile, so that what
    // the keyboard told reaches the disk now and is still there after the program ends.
    void sigProfileWanted();
    // The store refused what the keyboard told of itself (with the store's error number): `value` holds the
    // write that stores it, to be tried again once the store takes it.
    void sigToldValueRefused(const ToldValue &value, int error);
    // The store took what the keyboard told of itself: an older word of the same kind still waiting is not
    // the keyboard's any more. `value` holds no write.
    void sigToldValueStored(const ToldValue &value);

public slots:
    void onOpenHidSuccessful();
    void onHidWriteErrorInfo(QString errorInfo);
    void onHidDataArrived(unsigned char *data, int length, int threadIndex);
    void onHidSNDataArrived(unsigned char *data, QString strHidName);
    void onUpdateAllKeysRgbTimeout();

private slots:
    void onSerialReadBackTimeout();

private:
    void dispatchReport(const unsigned char *report);
    void parseStatus(const unsigned char *report);
    void emitBatteryStatus(const unsigned char *report);
    void noteReceiverReach(const unsigned char *report);
    bool hasStatus() const;
    bool isShownKeyboard() const;
    // The hub while this keyboard is the one shown, else null.
    DDataManager *hubIfShown() const;
    void parseSnapTapStatus(const unsigned char *report);
    void parseModeList(const unsigned char *report);
    void parseLightConfig(const unsigned char *report);
    void parseCustomLightIndex(const unsigned char *report);
    void parseLayout(const unsigned char *report);
    void parseSleepTimes(const unsigned char *report);
    // What the keyboard reports about itself goes to its own profile; until it has one (it was never
    // opened) the link keeps it and asks the page for it, and these store it once the profile is set.
    bool hasProfile() const;
    void storeHeldReports();
    void askForProfileIfHolding();
    void storeSleepTimes();
    void storeCustomLightInUse();
    // Runs the write of a value the keyboard told; one the store refuses is handed on (sigToldValueRefused),
    // one it takes is said (sigToldValueStored)
    // with what `read` finds in the store just after the refusal.
    void storeTold(ToldValue::Kind kind, const ToldValue::Read &read, const ToldValue::Write &write);
    void parseIdentity(const unsigned char *report);
    void parseSwitchAnswer(const unsigned char *report);
    void parseOneKeyTrigger(const unsigned char *report);
    void parseCalibration(const unsigned char *report);
    void parseSwitchTypes(const unsigned char *report);
    void parseDeadZones(const unsigned char *report);
    void forwardToHostKeyActions(const unsigned char *report);
    int writeHostKeyReport(const unsigned char *report, int length);

    void writeSerialAndReadBack(const QString &serial);
    void retryOrKeepReportedSerial();
    void settleSerial(QString serial);
    void startFirstQueries();
    QByteArray profileText() const;
    QString hidPath() const;

    hidStructInfoAll m_hidInfo{};
    QString m_hidName;
    MainHidInterFace *m_hidInterface = nullptr;
    bool m_closing = false;
    DDeviceHidCmdSend *m_cmdSend = nullptr;
    QByteArray m_profileXmlPath;
    int m_profileIndex = 1;
    bool m_openReplyReceived = false;
    QString m_currentSN;
    bool m_relayMode = false;
    lightModeSupportInfo m_keyboardLightSupport;
    lightModeSupportInfo m_sideLightSupport;
    bool m_keyboardLightConfigReceived = false;
    bool m_sideLightConfigReceived = false;
    std::array<int32_t, 14> m_keyboardLightConfig{};
    std::array<int32_t, 14> m_sideLightConfig{};
    QMap<int, int> m_layoutColumnBits;
    QList<QPair<int, int>> m_customKeyPositions;
    bool m_saveLightConfigArmed = false;
    int m_customLightIndex = 0;
    // The keyboard told the custom slot it shows; kept until the profile holds it.
    bool m_customSlotToStore = false;
    // The keyboard shows a custom table (it said so, or its key lights are the custom effect).
    bool m_customLightShown = false;
    int m_lightSleepSeconds = 0;
    int m_keyboardSleepSeconds = 0;
    int m_noSleep = -1;
    bool m_sleepTimesToStore = false;
    // The last status report; all zero (no status kind) before the first.
    std::array<unsigned char, hidInputDecoder::ReportSize> m_lastStatus{};
    int m_last24GValid = -1;
    bool m_dongleMonitoring = false;
    int m_lastKeyboardMode = -1;
    bool m_reportsWorkingMode = false;
    int m_statusByte15 = -1;
    bool m_lightConfigSavedOnce = false;
    QMap<int, int> m_calibratedColumns;
    bool m_oneKeyQueryArmed = false;
    // The read under way, or the last one.
    int m_oneKeyRead = 0;
    OneKeyQuestions *m_oneKeyQuestions;
    bool askKey(const OneKeyQuestions::Question &question);
    void noteUnanswered(const OneKeyQuestions::Question &question);
    QList<oneKeyTriggerRecord> m_oneKeyResults;
    int m_maxTravel = 0;
    int m_travelUnit = 0;
    int m_thirdTravelValue = 0;
    int m_minTravel = 0;
    bool m_featureBitsReported = false;
    int m_featureBits = -1;
    QList<int> m_switchTypeIds;
    int m_reportRate = -1;
    int m_antiShake = -1;
    QList<int> m_axialTypes;
    bool m_axialTypesComplete = false;
    multiPacketAnswer m_axialTypeAnswer;
    QList<QPair<int, int>> m_deadZones;
    bool m_deadZonesComplete = false;
    multiPacketAnswer m_deadZoneAnswer;

    HostKeyActions *m_hostKeyActions;

    // Serial settling: what the keyboard first reported, what the link wrote and how often.
    QString m_reportedSerial;
    QString m_serialWritten;
    int m_serialWrites = 0;
    QTimer *m_serialReadBackTimer;

    // A faulty keyboard may send nothing else: its reports of the wrong length, short or long, are counted,
    // not logged one by one. The transports hand them on with their length so that this is the one count.
    RepeatedWarning m_badReportWarning;
};
