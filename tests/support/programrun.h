#pragma once

#include "linkmap.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QDebug>
#include <QStringList>
#include <QTest>
#include <memory>
#include <vector>

namespace tovrel::test {

// The program as its user starts it, with its keyboards attached: virtual keyboards in `folder` (those of
// `waiting` in their upgrade mode), then the window, shown, with the others listed.
struct ProgramRun
{
    std::vector<std::unique_ptr<VirtualKeyboardProcess>> keyboards;
    std::unique_ptr<DMainWidget> window;

    bool start(const QString &folder, const QStringList &models, const QStringList &waiting, int listedMs)
    {
        for (const QString &model : models + waiting) {
            auto keyboard = std::make_unique<VirtualKeyboardProcess>();
            if (!keyboard->start(model, QString(), folder) ||
                (waiting.contains(model) && !keyboard->enterBootloader())) {
                qWarning() << keyboard->errorString();
                return false;
            }
            keyboards.push_back(std::move(keyboard));
        }
        window = std::make_unique<DMainWidget>();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            qWarning() << "the window was never shown";
            return false;
        }
        if (waitUntil([&] { return window->devicePage()->getKeyboardLinkMap().size() == models.size(); }, listedMs))
            return true;
        qWarning().noquote() << "the window did not list" << models.size() << "keyboards:\n"
                             << linkMap(window->devicePage());
        return false;
    }
};

} // namespace tovrel::test
