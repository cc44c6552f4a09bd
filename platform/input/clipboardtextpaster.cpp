#include "platform/input/clipboardtextpaster.h"

#include "platform/input/pastemimedata.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QMimeData>

namespace {

constexpr int VkControl = 0x11;
constexpr int VkV = 0x56;

// An application may fetch several formats for one paste; the clipboard goes back a moment after the
// first fetch.
constexpr int kRestoreAfterFetchMs = 250;
// Nobody fetched the text (no focused window took the paste): give the clipboard back anyway.
constexpr int kGiveUpMs = 5000;

// A copy that outlives the clipboard's owner: after our own text replaces it, the original is gone.
std::unique_ptr<QMimeData> copyOf(const QMimeData *source)
{
    auto copy = std::make_unique<QMimeData>();
    if (!source)
        return copy;
    for (const QString &format : source->formats()) {
        // Qt's in-process image form has no bytes of its own; the image also comes as image/png.
        if (format == QLatin1String("application/x-qt-image"))
            continue;
        const QByteArray bytes = source->data(format);
        if (!bytes.isEmpty())
            copy->setData(format, bytes);
    }
    return copy;
}

} // namespace

ClipboardTextPaster::ClipboardTextPaster(std::unique_ptr<SyntheticInput> input, QObject *parent)
    : QObject(parent)
    , m_input(std::move(input))
{
    m_restoreTimer.setSingleShot(true);
    m_restoreTimer.setInterval(kRestoreAfterFetchMs);
    m_giveUpTimer.setSingleShot(true);
    m_giveUpTimer.setInterval(kGiveUpMs);
    connect(&m_restoreTimer, &QTimer::timeout, this, &ClipboardTextPaster::restoreClipboard);
    connect(&m_giveUpTimer, &QTimer::timeout, this, &ClipboardTextPaster::restoreClipboard);
}

ClipboardTextPaster::~ClipboardTextPaster()
{
    if (m_restorePending)
        restoreClipboard();
}

bool ClipboardTextPaster::pasteText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // While an earlier paste is still pending, the clipboard holds our text, not the user's.
    if (!m_restorePending)
        m_savedClipboard = copyOf(clipboard->mimeData(QClipboard::Clipboard));
    m_restorePending = true;

    auto *pasted = new PasteMimeData([this] { onTextFetched(); });
    pasted->setText(text);
    m_pasted = pasted;
    clipboard->setMimeData(pasted, QClipboard::Clipboard);

    const bool sent =
        m_input && m_input->sendKeys({{VkControl, true}, {VkV, true}, {VkV, false}, {VkControl, false}});
    if (!sent) {
        qDebug() << "Text key: the paste keys could not be sent";
        restoreClipboard();
        return false;
    }
    m_restoreTimer.stop();
    m_giveUpTimer.start();
    return true;
}

bool ClipboardTextPaster::isRestorePending() const
{
    return m_restorePending;
}

void ClipboardTextPaster::onTextFetched()
{
    // Called from inside the clipboard's fetch: only note it here.
    if (m_restorePending)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_restorePending && !m_restoreTimer.isActive())
                    m_restoreTimer.start();
            },
            Qt::QueuedConnection);
}

void ClipboardTextPaster::restoreClipboard()
{
    m_restoreTimer.stop();
    m_giveUpTimer.stop();
    if (!m_restorePending)
        return;
    m_restorePending = false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    std::unique_ptr<QMimeData> saved = std::move(m_savedClipboard);
    const bool stillOurs = m_pasted && clipboard->mimeData(QClipboard::Clipboard) == m_pasted.data();
    if (!stillOurs)
        return; // the user copied something new since; that wins
    if (saved && !saved->formats().isEmpty())
        clipboard->setMimeData(saved.release(), QClipboard::Clipboard);
    else
        clipboard->clear(QClipboard::Clipboard);
    emit clipboardRestored();
}
