// What the device page reads back from a magnetic-switch keyboard: every key's trigger values, its switch
// types and dead zones. Each answer is awaited without a loop of its own (DBoundedWait, DTriggerReadBack),
// and what comes back is used only for the keyboard and profile it was asked for.

#include "app/ddatamanager.h"
#include "device/ddevicekeyboardlink.h"
#include "tovrelprotocol.h"
#include "tovrelstoreflush.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/dboundedwait.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/ddevicepagedetail.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"
#include "ui/mainwidget/devicePage/dtriggerreadback.h"
#include "ui/mainwidget/devicePage/dtriggerstore.h"
#include "ui/mainwidget/devicePage/dunstoredanswers.h"

#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QtDebug>
#include <algorithm>
#include <memory>

namespace p = tovrel::protocol;
using namespace devicepagedetail;

namespace {
// One line for a whole inconsistent answer: a keyboard reporting nonsense for every key would otherwise
// write a line per cell. The first few cells are named, which is enough to tell the fault.
void warnOddCells(const char *answer, const QStringList &cells)
{
    constexpr int NamedCells = 8;
    if (cells.isEmpty())
        return;
    qWarning().noquote() << QStringLiteral(
                                "%1: the keyboard reported values it does not support for %2 cells, shown as "
                                "unknown and sent back as told: %3%4")
                                .arg(QLatin1String(answer))
                                .arg(cells.size())
                                .arg(cells.mid(0, NamedCells).join(QStringLiteral(", ")),
                                     cells.size() > NamedCells ? QStringLiteral(", ...") : QString());
}
} // namespace

QList<DTriggerReadBack::Key> DDevicePage::triggerKeysOf(const QList<keyboardButCustom *> &keys)
{
    QList<DTriggerReadBack::Key> asked;
    for (const keyboardButCustom *key : keys) {
        if (key && key->getKeyCode() != 0)
            asked.append({key->getKeyCode(), key->getKeyPointX(), key->getKeyPointY()});
    }
    return asked;
}

// ---- Trigger values ---------------------------------------------------------------------------------------

void DDevicePage::readMagneticKeys(int opening, const std::function<void()> &then)
{
    m_triggerReadOfOpening = true;
    const auto answered = [this, opening, then](bool stored) {
        m_triggerReadOfOpening = false;
        if (!isOpeningStill(opening))
            return;
        if (stored) {
            qDebug() << "openTheUsingDevice  Step7A";
            // The keys take the light from now on, unless the trigger page is shown: its keys show their
            // trigger values, and the light engine prepared next would paint its colours over them until
            // the opening ends.
            const bool lit = m_currentMainPage != kTriggerPageIndex;
            for (keyboardButCustom *key : DDataManager::instance()->getKeyButtonList())
                key->setLightColorEnabled(lit);
        }
        then();
    };
    readBackTriggerValues(triggerProfileInUse(), triggerKeysOfPicture(), m_openingRun.get(), answered);
}

QList<DTriggerReadBack::Key> DDevicePage::triggerKeysOfPicture() const
{
    return triggerKeysOf(DDataManager::instance()->getKeyButtonList());
}

int DDevicePage::triggerProfileInUse() const
{
    // The trigger values belong to the Default file's profile in use, whichever layer is shown.
    const QByteArray defaultFile = QFile::encodeName(m_deviceFolder + QStringLiteral("/appProfile_Default.xml"));
    return m_deviceFolder.isEmpty() ? -1 : CTovrelXML_GetCreateXMLFileProfileIndex(defaultFile.constData());
}

void DDevicePage::readBackTriggerValues(int storeProfile, const QList<DTriggerReadBack::Key> &keys,
                                        tovrel::StoreFlushRun *run, const std::function<void(bool stored)> &then,
                                        bool afterDefaults)
{
    const QPointer<DDeviceKeyboardLink> link = m_currentLink;
    m_triggerReadProfile = storeProfile;
    m_triggerReadOfOwnValues = !afterDefaults;
    m_heldRefusedInRead.clear();
    m_triggerRead->start(link, keys, OneKeyQuestions::LongestWaitMs,
                         [this, link, storeProfile, run, then, afterDefaults](const DTriggerReadBack::Result &result) {
                             then(!result.dropped &&
                                  keepTriggerAnswers(link, storeProfile, result, run, afterDefaults));
                             // A profile change that waited for these values goes first, from the event loop
                             // (this read may end as the next one starts); the keys it sends are told then.
                             if (m_profileInUse->isWaiting()) {
                                 // Ended by the keyboard's silence: no later read holds the change up.
                                 if (!result.dropped && !result.unanswered.isEmpty())
                                     m_profileInUse->setOverdue();
                                 QTimer::singleShot(0, this, [this] { takeWaitingProfileChange(); });
                             }
                             else if (!result.dropped)
                                 afterTriggerRead(); // a read dropped for another is followed by that one
                         });
    // A change of the profile that waits for these values is held up by a silent keyboard for one question.
    m_triggerRead->setEndAtFirstSilence(m_profileInUse->isWaiting() && isReadingOwnValues(), true);
}

bool DDevicePage::isReadingOwnValues() const
{
    return m_triggerRead->isRunning() && m_triggerReadOfOwnValues &&
           m_triggerReadProfile == triggerProfileInUse();
}

bool DDevicePage::keepTriggerAnswers(DDeviceKeyboardLink *link, int storeProfile, const DTriggerReadBack::Result &result,
                                     tovrel::StoreFlushRun *run, bool afterDefaults)
{
    // The keyboard went away during the read: its answers no longer matter.
    if (!link || m_currentLink != link)
        return false;
    // Another profile was chosen meanwhile and its values sent to the keyboard: the answers are of neither
    // profile alone, and the keys show the new profile's values.
    if (triggerProfileInUse() != storeProfile) {
        qDebug() << "Trigger: profile" << storeProfile << "is no longer in use; the keyboard's answers are not kept";
        return false;
    }
    // A key the user changed after it was asked keeps the user's value: on the page, in the store and at the
    // keyboard, which took the change after the question.
    const auto changedSinceAsked = [this, &result](int row, int column) {
        return m_keyChanges.changedSince(DKeyChangeClock::Trigger, row, column, result.askedAt(row, column));
    };
    DDataManager *data = DDataManager::instance();
    QList<axisTriggerKeyData> answers;
    int superseded = 0;
    int notOwn = 0;
    for (const oneKeyTriggerRecord &answer : result.answers) {
        if (!KeyBitmap::isInMatrix(answer.row, answer.column))
            continue;
        // The user's change waited for this answer: it goes on top of it.
        if (keepHeldTriggerChange(answer, storeProfile))
            continue;
        if (changedSinceAsked(answer.row, answer.column)) {
            ++superseded;
            continue;
        }
        // Under a profile whose own values of the key are gone, the keyboard tells another profile's: the key
        // stays without values rather than the profile taking them as its own.
        if (m_held.isNotOwn(answer.row * p::kColumns + answer.column)) {
            ++notOwn;
            continue;
        }
        if (keyboardButCustom *key = keyAt(answer.row, answer.column))
            key->setTravelInfo(answer.mode, data->getTravelUnit(), data->getTravelDecimals(), answer.press,
                               answer.release, answer.quickPress, answer.quickPressAgain, answer.quickRelease, true);
        answers.append({answer.keyCode, answer.row, answer.column, answer.mode, answer.press, answer.release,
                        answer.quickPressAgain, answer.quickRelease});
    }
    if (superseded > 0)
        qDebug() << "Trigger: answers not kept, asked before the user changed their keys (the user's values "
                    "stay):"
                 << superseded;
    if (notOwn > 0)
        qDebug() << "Trigger:" << notOwn << "keys have no values of their own under profile" << storeProfile
                 << "; what the keyboard told of them is not kept";
    // A key the keyboard did not answer for shows that it is not known; it is asked again when the trigger
    // page is entered or the keyboard answers again after a silence. After the keyboard took its defaults,
    // what the store held for it is no longer what the keyboard holds.
    QList<QPair<int, int>> stale;
    int untold = 0;
    for (const DTriggerReadBack::Key &unanswered : result.unanswered) {
        keyboardButCustom *key = keyAt(unanswered.row, unanswered.column);
        if (changedSinceAsked(unanswered.row, unanswered.column))
            continue;
        ++untold;
        if (key && !m_held.hasTriggerChange(cellOf(key)))
            key->setTravelUnknown(true);
        if (afterDefaults)
            stale.append({unanswered.row, unanswered.column});
    }
    // A keyboard silent to key questions has its silence logged once, with its end, whichever reads it leaves
    // unanswered.
    if (untold > 0 && !(m_currentLink && m_currentLink->isSilentToKeyQuestions()))
        qWarning().noquote() << QStringLiteral(
                                    "Trigger: %1 of %2 keys got no answer; they show no value until the "
                                    "keyboard tells it")
                                    .arg(untold)
                                    .arg(untold + answers.size());
    char path[DDataManager::pathBufferSize] = {};
    data->getAxisTriggerXmlPath(path);
    // A keyboard that answered nothing leaves the stored values as they are.
    int error = 0;
    {
        const std::unique_ptr<tovrel::StoreFlushRun::Step> step(run ? new tovrel::StoreFlushRun::Step(*run) : nullptr);
        error = DTriggerStore(QFile::decodeName(path)).replaceWithAnswers(storeProfile, answers, stale);
    }
    reportHeldWriteFailure(QStringLiteral("[Trigger] the keyboard's values of profile %1").arg(storeProfile), error);
    // The keys show what the keyboard told: a store that refused it takes it once it can.
    const DUnstoredAnswers::Answers told{QFile::decodeName(path), storeProfile, answers, stale, m_keyChanges.now()};
    if (error != 0)
        m_unstoredAnswers->keep(told);
    else if (run)
        m_unstoredAnswers->heldInBatch(told);
    else
        storeUnstoredAnswers();
    showShownKeyAgain();
    return true;
}

void DDevicePage::storeUnstoredAnswers()
{
    if (m_unstoredAnswers->isEmpty())
        return;
    DUnstoredAnswers::Answers kept = m_unstoredAnswers->take();
    // A key the user changed since keeps the user's value, which the store took or refused on its own.
    const auto changed = [this, &kept](int row, int column) {
        return m_keyChanges.changedSince(DKeyChangeClock::Trigger, row, column, kept.answeredAt);
    };
    kept.records.erase(std::remove_if(kept.records.begin(), kept.records.end(),
                                      [&](const axisTriggerKeyData &r) { return changed(r.row, r.column); }),
                       kept.records.end());
    kept.forget.erase(std::remove_if(kept.forget.begin(), kept.forget.end(),
                                     [&](const QPair<int, int> &key) { return changed(key.first, key.second); }),
                      kept.forget.end());
    const int error = DTriggerStore(kept.store).replaceWithAnswers(kept.profile, kept.records, kept.forget);
    if (error != 0) {
        m_unstoredAnswers->keep(kept);
        return;
    }
    m_unstoredAnswers->stored();
    qDebug().noquote() << QStringLiteral("Trigger: the keyboard's values of profile %1 the store refused before are "
                                         "stored now in %2")
                              .arg(kept.profile)
                              .arg(kept.store);
}

void DDevicePage::onToldValueRefused(const ToldValue &value, int error)
{
    m_unstoredAnswers->keepTold(value);
    // Another keyboard's refusal is logged; its page tells it when that keyboard is shown.
    const bool shown = !isFromAnotherKeyboard();
    DStoreSaveFailure::report(QStringLiteral("[Told] the keyboard's %1 of profile %2 in %3")
                                  .arg(toldKindName(value.kind))
                                  .arg(value.profile)
                                  .arg(value.store),
                              error > 0 ? error : 0, nullptr,
                              [this, shown](const QString &text) {
                                  if (shown)
                                      showProfileNotice(text);
                              });
}

QString DDevicePage::toldKindName(ToldValue::Kind kind)
{
    switch (kind) {
    case ToldValue::TriggerValues:
        return tr("trigger values");
    case ToldValue::SleepTimes:
        return tr("sleep times");
    case ToldValue::KeyLights:
        return tr("key lights");
    case ToldValue::SideLights:
        return tr("side lights");
    case ToldValue::CustomLightInUse:
        return tr("custom lighting in use");
    }
    return {};
}

QString DDevicePage::storeToldBeforeEnd()
{
    int error = 0;
    const QList<ToldValue::Kind> refused = m_unstoredAnswers->storeBeforeEnd(&error);
    if (refused.isEmpty())
        return {};
    QStringList names;
    for (ToldValue::Kind kind : refused)
        names << toldKindName(kind);
    //: Told as the program ends; %1 lists what the keyboard told ("sleep times, key lights"), the next line why.
    return tr("What the keyboard told of its %1 was not saved and is lost as the program ends")
               .arg(names.join(QStringLiteral(", "))) +
           QLatin1Char('\n') + DStoreSaveFailure::message(error > 0 ? error : 0);
}

void DDevicePage::stopWorkOfAnotherProfile()
{
    // The reset first: the read it may be waiting on ends next, and finds the reset over.
    stopResetOfAnotherProfile();
    dropTriggerReadOfAnotherProfile();
}

void DDevicePage::dropTriggerReadOfAnotherProfile()
{
    if (!m_triggerRead->isRunning() || m_triggerReadProfile == triggerProfileInUse())
        return;
    // Its answers would be kept for neither profile: the keyboard now holds the other one's values.
    qDebug() << "Trigger: another profile is in use; the read of profile" << m_triggerReadProfile << "stops";
    m_triggerRead->cancel();
}

void DDevicePage::askUnknownKeysAgain()
{
    if (!m_currentLink || DDataManager::instance()->getHidDeviceType() != kMagneticDeviceType)
        return;
    // What is under way asks them again when it is over.
    if (m_isOpeningDevice || m_isResetting || m_triggerRead->isRunning()) {
        m_askAgainDue = true;
        return;
    }
    m_askAgainDue = false;
    const QList<keyboardButCustom *> unknown = keysNotTold();
    if (unknown.isEmpty())
        return;
    qDebug() << "Trigger: asking the keyboard again for" << unknown.size() << "keys it did not answer for";
    readBackTriggerValues(triggerProfileInUse(), triggerKeysOf(unknown), nullptr, [](bool) {});
}

void DDevicePage::reportHeldWriteFailure(const QString &what, int error)
{
    if (error == 0)
        return;
    // The store reads the files it could not write from the disk again: the page shows what they hold.
    DStoreSaveFailure::report(what, error > 0 ? error : 0,
                              [this] {
                                  if (!m_xmlProfilePath.isEmpty())
                                      loadCurrentProfileData();
                              },
                              [this](const QString &text) { showProfileNotice(text); });
}

void DDevicePage::onQueryMagneticAxisOneKeyDataBack()
{
    if (isFromAnotherKeyboard())
        return;
    // A key the user changed while its answer was awaited gets the change on top of it now, and a key shown
    // without values shows them, not at the end of the read.
    keepAnswersOfRead();
    m_triggerRead->answerArrived();
}

void DDevicePage::onShownKeyAnswered(int row, int column, int mode, int press, int release, int quickPress,
                                     int quickRelease)
{
    keyboardButCustom *key = keyAt(row, column);
    if (isFromAnotherKeyboard() || !key || key->getKeyCode() == 0)
        return;
    // An answer to a question asked before the user changed the key tells the value the user replaced.
    if (m_keyChanges.changedSince(DKeyChangeClock::Trigger, row, column,
                                  m_shownAskedAt[static_cast<std::size_t>(cellOf(key))])) {
        qDebug() << "Trigger: an answer for key" << key->getKeyCode()
                 << "asked before the user changed it is not shown (the user's value stays)";
        return;
    }
    const oneKeyTriggerRecord answer{key->getKeyCode(), row, column, mode, press, release, quickPress, quickPress,
                                     quickRelease};
    // A change the user made before the key was known goes on top of it.
    const bool held = keepHeldTriggerChange(answer, triggerProfileInUse());
    // Under a profile whose own values of the key are gone, what the keyboard tells is another profile's.
    if (!held && m_held.isNotOwn(cellOf(key))) {
        qDebug() << "Trigger: key" << key->getKeyCode()
                 << "has no values of its own under the profile in use; what the keyboard told is not shown";
        return;
    }
    if (!held) {
        const axisTriggerKeyData told{answer.keyCode, row, column, mode, press, release, quickPress, quickRelease};
        const axisTriggerKeyData shown = triggerRecordOf(key);
        const auto fields = [](const axisTriggerKeyData &r) {
            return QList<int>{r.selMode, r.strengthNum_L, r.strengthNum_R, r.strengthNum_QuickTrigger_L,
                              r.strengthNum_QuickTrigger_R};
        };
        // What the keyboard told is what the key shows and the store keeps from now on.
        if (!key->isTravelKnown() || fields(shown) != fields(told)) {
            keepKeyRecord(told, triggerProfileInUse());
            // What the keyboard told now stands over the answers to questions asked before, as a change does:
            // a read that asked the key in vain leaves it shown.
            m_keyChanges.changed(DKeyChangeClock::Trigger, row, column);
        }
    }
    if (key == m_shownKey)
        showShownKeyAgain();
}

// ---- Switch types and dead zones --------------------------------------------------------------------------

int DDevicePage::tableWaitMs(const DDeviceKeyboardLink *link)
{
    return SwitchTypeWaitMs + (link ? 2 * link->answerTimeMs() : 0);
}

void DDevicePage::readSwitchTypesAndDeadZones(int opening)
{
    const QPointer<DDeviceKeyboardLink> link = m_currentLink;
    // Each answer is used only while the opening it was asked for goes on.
    const auto stillAsked = [this, link, opening] {
        if (!isOpeningStill(opening))
            return false;
        if (link && m_currentLink == link)
            return true;
        endOpening();
        return false;
    };
    const auto readDeadZones = [this, link, opening, stillAsked] {
        if (DDataManager::instance()->isSupportDeadZone() != 1) {
            finishOpening(opening);
            return;
        }
        qDebug() << "openTheUsingDevice  Step8B (DeadZone)";
        const quint64 askedAt = m_keyChanges.now();
        link->queryDeadZone(0);
        m_openingWait->start(tableWaitMs(link), [link] { return !link || link->isDeadZoneListComplete(); },
                             [this, link, opening, stillAsked, askedAt](bool) {
                                 if (!stillAsked())
                                     return;
                                 showDeadZones(link->getDeadZoneList(), askedAt, link->isDeadZoneListComplete());
                                 finishOpening(opening);
                             });
    };
    const auto readSwitchTypes = [this, link, stillAsked, readDeadZones] {
        if (!stillAsked())
            return;
        if (DDataManager::instance()->isSupportAxialType() != 1) {
            readDeadZones();
            return;
        }
        qDebug() << "openTheUsingDevice  Step8A (MixKeys)";
        const quint64 askedAt = m_keyChanges.now();
        link->queryMixKeys(0);
        m_openingWait->start(tableWaitMs(link), [link] { return !link || link->isAxialTypeListComplete(); },
                             [this, link, stillAsked, readDeadZones, askedAt](bool) {
                                 if (!stillAsked())
                                     return;
                                 showSwitchTypes(link->getAxialTypeList(), link->getSwitchTypeIds(), askedAt,
                                                 link->isAxialTypeListComplete());
                                 readDeadZones();
                             });
    };
    m_openingWait->start(SwitchTypeWaitMs, [link] { return !link || link->isFeatureBitsReported(); },
                         [readSwitchTypes](bool) { readSwitchTypes(); });
}

void DDevicePage::showSwitchTypes(const QList<int> &types, const QList<int> &knownTypes, quint64 askedAt,
                                  bool complete)
{
    DDataManager *data = DDataManager::instance();
    QStringList unknownCells;
    QStringList droppedCells;
    const DHeldKeyChanges::Batch batch(m_held);
    for (int cell = 0; cell < types.size() && cell < p::kCells; ++cell) {
        const int row = cell / p::kColumns;
        const int column = cell % p::kColumns;
        keyboardButCustom *key = keyAt(row, column);
        // A type the user chose before the table was known goes over the keyboard's; one the user chose
        // after the question is the keyboard's now.
        const bool toldAnew = m_held.tellSwitchType(cell, types[cell]);
        std::optional<int> dropped;
        const int shown = m_held.takeSwitchType(cell, types[cell], knownTypes, &dropped);
        if (dropped)
            droppedCells << QStringLiteral("cell %1 type %2").arg(cell).arg(*dropped);
        if (!key || m_keyChanges.changedSince(DKeyChangeClock::SwitchType, row, column, askedAt))
            continue;
        // 0 marks a cell without a switch; any other id must be one of the keyboard's own types. A key the
        // page cannot show a type for shows a dash, and the keyboard gets back what it told.
        if (!knownTypes.contains(shown)) {
            if (shown != 0 && toldAnew)
                unknownCells << QStringLiteral("cell %1 type %2").arg(cell).arg(shown);
            continue;
        }
        const axialTypeInfoData type = data->getAxialTypeInfo(shown);
        key->setAxialTypeInfo(shown, type.travelNum, type.typeCode, type.color);
    }
    warnOddCells("Switch types", unknownCells);
    if (!droppedCells.isEmpty()) {
        qWarning().noquote() << QStringLiteral(
                                    "Held key changes: the switch types kept for %1 keys are not types this keyboard "
                                    "has (%2); those keys keep the type the keyboard told")
                                    .arg(droppedCells.size())
                                    .arg(droppedCells.mid(0, 8).join(QStringLiteral(", ")));
        onEveryPageBackTip(tr("A switch type kept for a key is not one this keyboard has: the key keeps its own"));
    }
    tableAnswered(DHeldKeyChanges::SwitchTypes, complete && types.size() >= p::kCells);
}

void DDevicePage::showDeadZones(const QList<QPair<int, int>> &zones, quint64 askedAt, bool complete)
{
    const auto inRange = [](int zone) { return zone >= 0 && zone <= p::trigger::MaxDeadZone; };
    QStringList badCells;
    const DHeldKeyChanges::Batch batch(m_held);
    for (int cell = 0; cell < zones.size() && cell < p::kCells; ++cell) {
        const int row = cell / p::kColumns;
        const int column = cell % p::kColumns;
        // Dead zones the user set after the question are the keyboard's now; the page's zones are what every
        // later change sends whole.
        const bool toldAnew = m_held.tellDeadZones(cell, zones[cell]);
        if (m_keyChanges.changedSince(DKeyChangeClock::DeadZone, row, column, askedAt))
            continue;
        // Zones the user set before the table was known stand over the keyboard's.
        const QPair<int, int> shown = m_held.takeDeadZones(cell, zones[cell]);
        // A key the page cannot show zones for shows a dash, and the keyboard gets back what it told.
        if (!inRange(shown.first) || !inRange(shown.second)) {
            if (toldAnew)
                badCells << QStringLiteral("cell %1 zones %2 %3").arg(cell).arg(zones[cell].first).arg(zones[cell].second);
            continue;
        }
        if (keyboardButCustom *key = keyAt(row, column))
            key->setDeadZoneNum(shown.first, shown.second);
    }
    warnOddCells("Dead zones", badCells);
    showShownKeyAgain();
    tableAnswered(DHeldKeyChanges::DeadZones, complete && zones.size() >= p::kCells);
}
