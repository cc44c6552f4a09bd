#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

class DDeviceKeyboardLink;

// The profile in use of the layer shown, and the change of it that waits. The box, the keyboard's profile
// key, the profile acts and the editors all ask this one object which profile is in use and what a pick
// means, so that none of them decides against a copy of its own (a box put back to the profile in use tells
// that profile as picked again).
//
// A change waits while the keyboard's own values are read into the profile in use, or a reset of it runs. A
// keyboard that stops answering holds it up for the bound the read promises for a silent keyboard (the open
// question and one more); after that the change is overdue: a read no longer holds it up.
class DProfileInUse : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Choice, Delete };
    // What a profile picked (in the box or by the keyboard's profile key) asks for.
    enum class Pick {
        // Another profile: it comes into use, now or once nothing holds it up.
        Change,
        // The profile in use while another waits: the user changed their mind.
        GiveUp,
        // The profile in use, nothing waiting.
        Nothing
    };
    struct Change
    {
        std::function<void()> run;
        Kind kind = Kind::Choice;
        // The profile chosen, or the one to delete, and its name when the user asked.
        int profile = 0;
        QString name;
        QPointer<DDeviceKeyboardLink> link;
        QByteArray profileFile;
    };

    explicit DProfileInUse(QObject *parent = nullptr);

    int profile() const { return m_profile; }
    void setProfile(int profile) { m_profile = profile; }

    Pick pick(int picked) const;
    // Whether a change has to wait: while the keyboard is being opened or a reset runs, and while the
    // keyboard's own values are read, unless the change waited past the silence bound already.
    bool isHeldUp(bool opening, bool readingOwnValues, bool resetting) const;

    bool isWaiting() const { return static_cast<bool>(m_waiting.run); }
    const Change &waiting() const { return m_waiting; }
    // `change` waits, in place of one that waited. The keyboard may stay silent for `silenceBoundMs` before
    // silenceBoundPassed.
    void wait(const Change &change, int silenceBoundMs);
    // The keyboard told something the wait is for: its silence starts again.
    void keyboardAnswered();
    // The silence bound passed between the steps of an opening or a reset, which end within bounds of their
    // own: the change may wait another bound, the keyboard's silence goes on.
    void waitAnotherBound();
    // The keyboard left the change's read unanswered, or the silence bound passed: from now on no read holds
    // the change up.
    void setOverdue();
    bool isOverdue() const { return m_overdue; }
    int silenceBoundMs() const { return m_silenceBoundMs; }
    // How long the change has waited since it was made.
    qint64 waitedMs() const { return m_waitingSince.isValid() ? m_waitingSince.elapsed() : 0; }
    // How long the keyboard had told nothing the change waits for (since its last answer, or since the
    // change was made) when the change became overdue.
    qint64 silentMs() const { return m_silentMs; }
    // The change that waited, to be run now; nothing waits any more.
    std::function<void()> take();
    // Nothing waits any more; true when something did.
    bool giveUp();

    // The longest a read of one key's values waits for a keyboard that stops answering: the question open and
    // the next one, each under the bound of a keyboard whose slowest recent answer took `answerTimeMs`.
    static int silenceBoundMs(int answerTimeMs);

    // What the user is told of the change that waits, in the device page's words: that it waits for the values
    // read into `inUse`, that it was given up (empty when nothing waits), that it went ahead without the values
    // a silent keyboard did not tell.
    QString waitsText(const QString &inUse) const;
    QString givenUpText() const;
    static QString wentAheadText(const Change &change);

signals:
    // The keyboard told nothing the change waits for during the silence bound (the page decides whether that
    // makes it overdue).
    void silenceBoundPassed();

private:
    int m_profile = 1;
    Change m_waiting;
    QTimer m_silence;
    int m_silenceBoundMs = 0;
    bool m_overdue = false;
    QElapsedTimer m_waitingSince;
    QElapsedTimer m_silentSince;
    qint64 m_silentMs = 0;
};
