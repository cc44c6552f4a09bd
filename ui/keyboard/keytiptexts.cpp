/*
 * Answers what a key's tip says from a cache that holds for one basis: store change count, profile
 * path, profile index and calibration state. Each question takes the current basis first, and only
 * a key not yet kept under it leads to a store query.
 */
#include "ui/keyboard/keytiptexts.h"

#include "app/ddatamanager.h"
#include "tovrelstorechanges.h"
#include "tovrelxml.h"

bool keyTipTexts::Basis::operator==(const Basis &other) const
{
    return storeChanges == other.storeChanges && profile == other.profile && calibration == other.calibration &&
           profilePath == other.profilePath;
}

keyTipTexts::Basis keyTipTexts::now()
{
    DDataManager *hub = DDataManager::instance();
    char path[DDataManager::pathBufferSize] = {};
    hub->getXmlProfilePath(path, sizeof path);
    // The count is taken before anything is read: a change made meanwhile makes the next question read again.
    return {tovrel::storeChangeCount(), QByteArray(path), hub->getProfileIndex(), hub->isCalibrationMode()};
}

keyTipTexts::Text keyTipTexts::of(int keyCode)
{
    const Basis basis = now();
    // One differing field drops the texts of all keys, not just this one's.
    if (!(basis == m_basis)) {
        m_texts.clear();
        m_basis = basis;
    }
    const auto kept = m_texts.constFind(keyCode);
    if (kept != m_texts.constEnd())
        return *kept;
    const Text text = read(keyCode, basis);
    m_texts.insert(keyCode, text);
    return text;
}

keyTipTexts::Text keyTipTexts::read(int keyCode, const Basis &basis)
{
    keyOperateInfo record{};
    // With "-1" preset, a key whose query is skipped counts as unassigned.
    qstrncpy(record.keyIndex, "-1", sizeof record.keyIndex);
    qstrncpy(record.type, "-1", sizeof record.type);
    // Without an open profile there is nothing to ask (and nothing to log); calibration asks nothing.
    if (!basis.calibration && !basis.profilePath.isEmpty()) {
        const QByteArray profile = QByteArray::number(basis.profile);
        const QByteArray key = QByteArray::number(keyCode);
        CTovrelXML_SelectProFileKeyOperateInfo(basis.profilePath.constData(), profile.constData(), key.constData(),
                                               &record);
    }
    DDataManager *hub = DDataManager::instance();
    Text text;
    // The detail call is given no record, so keep it after this one, which is.
    text.function = hub->getKeyOperateText(record);
    text.detail = hub->getKeyOperateDetailText();
    // The length is bounded in case the field fills its array without a terminator. "-1" gives
    // false; text that is no number converts to 0 and gives true.
    text.assigned = QByteArray(record.keyIndex, int(qstrnlen(record.keyIndex, sizeof record.keyIndex))).toInt() != -1;
    return text;
}
