#pragma once

#include <QObject>
#include <QString>

class MainHidInterFace;

// Builds the link's common command reports (queries, device options, the serial write and the two
// key-relay answers) and queues each on the keyboard's I/O object. A report that cannot be queued is
// logged with its own line; nothing is retried.
class DDeviceHidCmdSend : public QObject
{
    Q_OBJECT
public:
    explicit DDeviceHidCmdSend(QObject *parent = nullptr);

    void setHidInterFace(MainHidInterFace *writer);

    // Writes the serial (a new random one when empty) and returns the serial it used.
    QString writeSerialNumber(const QString &serial);
    void relayKeyReport(const unsigned char *keyReport);
    void relayFullKeyReport(const unsigned char *inputReport);

    void querySideLightMode();
    void queryKeyboardLightConfig();
    void querySideLightConfig();
    void queryLightMode();
    void checkLayoutSupportCustom();

    void resetKeyboard();
    int setLockWin(int feature1, int feature2, int feature3, int feature4);
    void setSleepTime(int lightSeconds, int keyboardSeconds, int prohibitSleep);
    void checkSleepTime();
    int setGamePadMode(int mode);

    // Its ticket (as queryOneKeyTrigger), 0 when it could not be queued.
    quint64 queryMagneticAxisTravel();
    void queryRateOfReturn();
    void queryKeyAntiShake();
    void queryMixKeys(int part);
    // One key's trigger values; the query's ticket (MainHidInterFace::writeCommand), 0 when not queued.
    quint64 queryOneKeyTrigger(int row, int column);
    void queryDeadZone(int part);

    // 32 lowercase hexadecimal digits from a fresh random UUID.
    static QString makeSerialNumber();

private:
    int send(const unsigned char *report, const char *failureLine);

    MainHidInterFace *m_hidWriter = nullptr;
};
