/*
 * Calls back on every retrieval of the data, before QMimeData looks the value up.
 */
#include "platform/input/pastemimedata.h"

PasteMimeData::PasteMimeData(std::function<void()> onFetched)
    : m_onFetched(std::move(onFetched))
{}

QVariant PasteMimeData::retrieveData(const QString &mimeType, QVariant::Type type) const
{
    if (m_onFetched)
        m_onFetched();
    return QMimeData::retrieveData(mimeType, type);
}
