#pragma once

#include <QMimeData>
#include <functional>

// Clipboard content that tells when an application fetches it, so that the clipboard can be given back
// to the user as soon as a paste has taken what it needs.
class PasteMimeData : public QMimeData
{
    Q_OBJECT

public:
    explicit PasteMimeData(std::function<void()> onFetched);

protected:
    QVariant retrieveData(const QString &mimeType, QVariant::Type type) const override;

private:
    std::function<void()> m_onFetched;
};
