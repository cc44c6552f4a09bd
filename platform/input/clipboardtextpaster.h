#pragma once

#include "platform/input/syntheticinput.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

class QMimeData;
class PasteMimeData;

// Types a text into whatever window has the focus by pasting it: the text goes on the clipboard, then
// Ctrl+V is pressed. The user's clipboard is put back once the focused application has fetched the
// text (or after a while when none does), unless the user copied something else in the meantime.
class ClipboardTextPaster : public QObject
{
    Q_OBJECT

public:
    explicit ClipboardTextPaster(std::unique_ptr<SyntheticInput> input, QObject *parent = nullptr);
    ~ClipboardTextPaster() override;

    // False when the keys could not be sent; the user's clipboard is then put back at once.
    bool pasteText(const QString &text);
    bool isRestorePending() const;

signals:
    void clipboardRestored();

private:
    void onTextFetched();
    void restoreClipboard();

    std::unique_ptr<SyntheticInput> m_input;
    std::unique_ptr<QMimeData> m_savedClipboard;
    bool m_restorePending = false;
    QPointer<PasteMimeData> m_pasted;
    QTimer m_restoreTimer;
    QTimer m_giveUpTimer;
};
