/*
 * Connects the performance page to the keyboard: the page is built on first use, and its signals
 * reach slots here that check the request and pass it to the current link or queue a report. The
 * sleep times take the longest path: they are checked, stored in the profile, sent, and then
 * awaited, and they are set back in the profile if the keyboard does not confirm them. A change of
 * game pad mode asks the user first, because it restarts the device. Requests made without a link
 * or HID interface end without a notice.
 */
#include "app/ddatamanager.h"
#include "device/ddevicekeyboardlink.h"
#include "device/magneticreports.h"
#include "tovrelprotocol.h"
#include "tovrelxml.h"
#include "ui/mainwidget/devicePage/dboundedwait.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/ddevicepageform.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"
#include "ui/mainwidget/devicePage/performance/dperformancepage.h"
#include "ui/widgets/custombutton.h"

#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtDebug>
#include <cstring>
#include <list>
#include <optional>

namespace p = tovrel::protocol;

namespace {
// The keyboard carries each time as a 16-bit number of seconds.
constexpr int kMaxSleepSeconds = 0xFFFF;

// Not confirmed by the keyboard: the profile keeps the times it had (`kept`), or none when it had none.
void setSleepTimesBack(const QByteArray &path, const QByteArray &profile, const intoSleepTimeInfo *kept)
{
    // A null `kept` selects deletion, so a profile that had no sleep times does not end up with an
    // explicit entry.
    const bool setBack = kept ? CTovrelXML_SetProFileIntoSleepTimeInfo(path.constData(), profile.constData(),
                                                                       kept->lightSleepSeconds, kept->keyboardSleepSeconds)
                              : CTovrelXML_DeleteProFileIntoSleepTimeInfo(path.constData(), profile.constData());
    // A failure here is logged and not passed to the caller, so the profile may still hold the
    // unconfirmed times.
    if (!setBack)
        qWarning() << "The sleep times of profile" << profile << "could not be set back after the keyboard"
                   << "did not confirm the new ones";
}
} // namespace

DPerformancePage *DDevicePage::performancePage()
{
    // Callers go through this accessor because the member stays null until the first request;
    // later calls return the same page without applying the theme again.
    if (!m_performancePage) {
        createPerformancePage();
        m_performancePage->applyTheme();
    }
    return m_performancePage;
}

void DDevicePage::createPerformancePage()
{
    m_performancePage = new DPerformancePage(ui->page_Performance);
    ui->page_Performance->layout()->addWidget(m_performancePage);
    // These string-based connections are matched at run time: a changed signature on either side
    // still compiles, but the connection fails with a warning.
    connect(m_performancePage, SIGNAL(sigResetoreCurrentProfile()), this, SLOT(onResetoreCurrentProfile()));
    connect(m_performancePage, SIGNAL(sigLockWinKeyAbout(int, int, int, int)), this,
            SLOT(onLockWinKeyAbout(int, int, int, int)));
    connect(m_performancePage, SIGNAL(sigLightAndKeyboardSleepTime(int, int, int)), this,
            SLOT(onLightAndKeyboardSleepTime(int, int, int)));
    connect(m_performancePage, SIGNAL(sigSetCurrentGamePadModeIndex(int)), this,
            SLOT(onSetCurrentGamePadModeIndex(int)));
    connect(m_performancePage, SIGNAL(sigSomeMessageTip_PerformancePage(QString)), this,
            SLOT(onEveryPageBackTip(QString)));
}

void DDevicePage::onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus)
{
    // Equal times pass. For example, 600 s for the light and 300 s for the keyboard are refused,
    // while 300 and 300 go on to the next check.
    if (lightSleepTime > keyboardSleepTime) {
        onEveryPageBackTip(tr("The time when the light enters sleep cannot be longer than the keyboard enters sleep"));
        return;
    }
    if (keyboardSleepTime < p::device::MinimumKeyboardSleep) {
        onEveryPageBackTip(tr("Keyboard enters sleep time is too short"));
        return;
    }
    // Two bounds are enough because the light time is by now no longer than the keyboard time: a
    // light time of 70000 gets this far only with a keyboard time of at least 70000, which exceeds
    // 65535.
    if (lightSleepTime < 0 || keyboardSleepTime > kMaxSleepSeconds) {
        qWarning() << "Sleep times" << lightSleepTime << "s /" << keyboardSleepTime << "s do not fit the keyboard";
        onEveryPageBackTip(tr("Sleep time set failed"));
        return;
    }
    DDeviceKeyboardLink *link = m_currentLink;
    if (!link)
        return;
    // Kept before they are sent: times the profile cannot keep do not reach the keyboard. The profile and
    // its index are this keyboard's even when another one is switched to during the wait.
    const QByteArray path = m_xmlProfilePath;
    const QByteArray profile = QByteArray::number(m_profileInUse->profile());
    // The initial values are defaults; what is in `kept` counts as the profile's earlier times
    // only if the read succeeds.
    intoSleepTimeInfo kept{DPerformancePage::DefaultLightSleepSeconds, DPerformancePage::DefaultKeyboardSleepSeconds};
    const bool hadTimes = CTovrelXML_GetProFileIntoSleepTimeInfo(path.constData(), profile.constData(), &kept);
    if (!CTovrelXML_SetProFileIntoSleepTimeInfo(path.constData(), profile.constData(), lightSleepTime,
                                                keyboardSleepTime)) {
        DStoreSaveFailure::report(QStringLiteral("The sleep times of profile %1").arg(m_profileInUse->profile()),
                                  [this] { performancePage()->loadFunctionSettings(); },
                                  [this](const QString &text) { onEveryPageBackTip(text); });
        return;
    }
    // Cleared before sending, so that an acknowledgement left from an earlier request cannot
    // confirm this one.
    m_sleepTimeAck = false;
    link->setSleepTime(lightSleepTime, keyboardSleepTime, prohibitSleepStatus);
    const QPointer<DDeviceKeyboardLink> asked = link;
    // Copied into the callback, since the local `kept` is gone by the time the wait ends.
    const std::optional<intoSleepTimeInfo> keptBefore = hadTimes ? std::make_optional(kept) : std::nullopt;
    // Awaited from the event loop. The acknowledgement must come from this keyboard: one switched to during
    // the wait does not count.
    m_sleepTimeWait->start(SleepTimeAckMs, [this] { return m_sleepTimeAck; },
                           [this, asked, path, profile, keptBefore, prohibitSleepStatus](bool acknowledged) {
                               // The null check is needed besides the comparison: if the link was
                               // destroyed and none replaced it, both pointers are null and would
                               // compare equal.
                               if (!acknowledged || !asked || m_currentLink != asked) {
                                   // With 300/600 stored before and 60/120 unconfirmed, 300/600 is
                                   // written back to the captured profile, even if another is in
                                   // use by now.
                                   setSleepTimesBack(path, profile, keptBefore ? &*keptBefore : nullptr);
                                   onEveryPageBackTip(tr("Sleep time set failed"));
                                   return;
                               }
                               // Recorded after the acknowledgement, so a failed request leaves
                               // the application's earlier setting in place.
                               DDataManager::instance()->setProhibitSleep(prohibitSleepStatus);
                               onEveryPageBackTip(tr("Sleep time has been set"));
                           });
}

void DDevicePage::onSetCurrentGamePadModeIndex(int gamePadIndex)
{
    if (!m_currentLink)
        return;
    auto *box = new QMessageBox(QMessageBox::Question, tr("Tip"), tr("Note that the device will restart!"),
                                QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("gamePadModeQuestion"));
    QPushButton *yes = box->addButton(tr("Yes"), QMessageBox::YesRole);
    box->addButton(tr("No"), QMessageBox::NoRole);
    askAboutKeyboardInUse(box, [this, yes, gamePadIndex](QAbstractButton *clicked) {
        // A null button, meaning no choice was made, is treated like No.
        if (!clicked || clicked != yes) {
            // Shows the mode the keyboard is in again, here and on the performance page.
            showGamePadMode(DDataManager::instance()->getGamePadMode());
            performancePage()->showGamePadMode();
            return;
        }
        // The link is tested again because it may have gone while the question was open. A
        // negative result means the mode was not set, so no restart is expected.
        if (m_currentLink && m_currentLink->setGamePadMode(gamePadIndex) >= 0)
            expectRestartOfKeyboardInUse();
    });
}

void DDevicePage::onLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4)
{
    if (m_currentLink)
        m_currentLink->setLockWin(feature1, feature2, feature3, feature4);
}

void DDevicePage::onQuerySnaptapBindingKeyStatus()
{
    // This depends on the HID interface, not on the link the slots above test.
    if (m_currentHidInterface)
        queueReport(MagneticReports::snapTapStatusQuery().data(),
                    "USB serial port [Query Snaptap Binding Key Status] Failed ... 10");
}

void DDevicePage::onSetSnaptapBindingKeyStatus(int statusNum)
{
    if (m_currentHidInterface)
        queueReport(MagneticReports::snapTapStatusSet(statusNum).data(),
                    "USB serial port [Set Snaptap Binding Key Status] Failed ... 10");
}
