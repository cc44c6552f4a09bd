#pragma once

#include "device/mainhidinterface.h"
#include "fakehidtransport.h"

#include <memory>

// An I/O object opened on a fake transport, driven turn by turn from the test (its thread is not
// started), with the reports it wrote at opening (handshake and serial query) already taken away.
struct fakeLinkFixture
{
    std::shared_ptr<fakeHidTransport::State> state = std::make_shared<fakeHidTransport::State>();
    std::unique_ptr<MainHidInterFace> io;

    explicit fakeLinkFixture(const QString &model = QStringLiteral("TK104"))
        : io(std::make_unique<MainHidInterFace>(0, model, std::make_unique<fakeHidTransport>(state)))
    {
        io->openHidPath(QStringLiteral("fake:0"));
        runTurns(4);
        state->takeWritten();
    }

    void runTurns(int count)
    {
        for (int i = 0; i < count; ++i)
            io->runTurn();
    }

    // Runs write and read turns until every queued report is written.
    std::vector<QByteArray> drain(int maxTurns = 200)
    {
        runTurns(maxTurns);
        return state->takeWritten();
    }
};
