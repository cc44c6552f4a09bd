#pragma once

#include "devicepagefixture.h"
#include "relaysupport.h"

#include "device/ddevicekeyboardlink.h"

#include "tovrelprotocol.h"

#include <QTest>
#include <QTimer>
#include <functional>

// Runs an action once, inside the opening of a keyboard: once the page, opening it, has prepared its data
// folder and asks it for its keys' values, which the keyboard leaves unanswered so that the opening goes
// on waiting. The action falls while that first question is still open: the keyboard has it, and the link
// has not given it up at its bound yet. The keyboard's record of the question may come late on a busy
// machine, after the bound passed; looked at on its own, the action fell during a later question. With
// `answerAfter`, the keyboard answers again after the action, so the opening can end.
class OpeningProbe
{
public:
    using PageOf = std::function<DDevicePage *()>;
    using Action = std::function<void(DDevicePage *page)>;

    OpeningProbe(const PageOf &pageOf, tovrel::test::VirtualKeyboardProcess *keyboard, const Action &action,
                 bool answerAfter = true)
    {
        namespace p = tovrel::protocol;
        const auto queries = [keyboard] {
            return relaytest::countReceived(keyboard, p::out::Trigger, p::trigger::Selector, p::trigger::KeyQuery);
        };
        m_ready = keyboard->commandOk(QStringLiteral("key-query-answers off"));
        const int before = queries();
        QObject::connect(&m_probe, &QTimer::timeout, [this, pageOf, keyboard, action, answerAfter, queries, before] {
            DDevicePage *page = pageOf();
            if (m_ran || !page || !page->isOpeningKeyboard() || queries() == before)
                return;
            // Told on the window's thread, as the bound is: the question is still open when the action runs.
            const DDeviceKeyboardLink *link = page->getKeyboardLinkMap().value(keyboard->devicePath());
            if (!link || link->isSilentToKeyQuestions()) {
                m_missed = true;
                return;
            }
            m_ran = true;
            m_probe.stop();
            action(page);
            if (answerAfter)
                QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers on")));
        });
        m_probe.start(20);
    }
    bool isReady() const { return m_ready; }
    bool ran() const { return m_ran; }
    // Why it did not run: the question the keyboard recorded had been given up before the probe saw it.
    const char *whyNot() const
    {
        return m_missed ? "the question was given up before the keyboard's record of it came"
                        : "the opening asked no key while the probe looked";
    }

private:
    QTimer m_probe;
    bool m_ready = false;
    bool m_ran = false;
    bool m_missed = false;
};
