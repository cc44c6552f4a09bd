#pragma once

#include "onboardkeyentry.h"
#include "onboardreports.h"

#include "tovrelxml.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// Everything a download reads from the page, its widgets and the data hub, copied on the GUI thread
// before the download thread starts, so that nothing the thread uses can change or go under it.
struct downloadSnapshot
{
    QString deviceFolder;
    QVector<int> keyCodes; // the keyboard picture's key list in list order (132 cells, 0 for empty ones)
    QString modelId;
    bool magnetic = false;
    bool snapTap = false; // magnetic and supporting SnapTap
    onboardKeyCapabilities capabilities;
    QByteArray seniorKeyXmlPath;
    QByteArray snapTapXmlPath;
};

// The reports of one download attempt in wire order, read from the profile store before anything is
// sent. Key-table reports and advanced-key reports go out at once; macro reports wait for the keyboard's
// acknowledgement of the report before.
class downloadPlan
{
public:
    struct Step
    {
        enum Kind { KeyTable, Macro, SeniorKey };
        Kind kind;
        onboardReports::Report report;
    };

    static constexpr int MacroSlots = 10;
    static constexpr int SeniorKeySlots = 40;

    // Reads the store. False when the download cannot start (refusal() tells the user why, or a layer file
    // has no current profile); the plan is empty then.
    bool build(const downloadSnapshot &snapshot);

    const QVector<Step> &layerSteps() const { return m_layerSteps; }
    const QVector<onboardReports::Report> &macroClearing() const { return m_macroClearing; }
    const QVector<onboardReports::Report> &seniorKeyClearing() const { return m_seniorKeyClearing; }
    const QVector<onboardReports::Report> &snapTapPackets() const { return m_snapTapPackets; }
    // Keys that found no free macro or advanced-key slot: they keep their default entry and the
    // download fails.
    int keysWithoutSlot() const { return m_keysWithoutSlot; }
    QString refusal() const { return m_refusal; }
    QString failure() const { return m_failure; }
    int reportCount() const;
    int macroReportCount() const;

private:
    bool planLayer(const downloadSnapshot &snapshot, const QString &fileName, int layerCode);
    keyTableEntry planKey(const downloadSnapshot &snapshot, int position, int keyCode, const QByteArray &path,
                          const QByteArray &profile);
    bool planMacro(const keyOperateInfo &record, int keyCode, const QByteArray &path, const QByteArray &profile,
                   int slot);
    void planSeniorKey(const keyOperateInfo &record, int slot);
    void loadSeniorKeys(const QByteArray &path);
    void planClearing(const downloadSnapshot &snapshot);
    void planSnapTap(const QByteArray &path);

    QVector<Step> m_layerSteps;
    QVector<onboardReports::Report> m_macroClearing;
    QVector<onboardReports::Report> m_seniorKeyClearing;
    QVector<onboardReports::Report> m_snapTapPackets;
    QMap<int, seniorKeyInfoItem> m_seniorKeyMap;
    int m_macroSlotIndex = -1;
    int m_storeIndex = -1;
    int m_keysWithoutSlot = 0;
    QString m_refusal;
    QString m_failure;
};
