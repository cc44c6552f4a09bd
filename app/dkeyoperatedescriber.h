#pragma once

#include "app/dkeyoperatefields.h"

#include <QMap>
#include <QString>
#include <memory>

class DKeyOperateNameSource;

// Names a stored key function for the key tool tip: the function type ("Macro", "Mouse", ...) and a
// detail (which macro, which mouse button, ...). Texts are translated in the "QObject" context, except the
// modifier names of key combinations.
class DKeyOperateDescriber
{
public:
    // What the details refer to: key names of the current layout and the stores of the open keyboard.
    struct Context
    {
        QMap<int, QString> keyNames;
        QString profileFilePath;
        QString macroStorePath;
        QString seniorKeyStorePath;
    };

    struct Description
    {
        QString name;
        QString detail;
    };

    explicit DKeyOperateDescriber(std::shared_ptr<DKeyOperateNameSource> names = nullptr);
    ~DKeyOperateDescriber();

    void setNameSource(std::shared_ptr<DKeyOperateNameSource> names);

    Description describe(const DKeyOperateFields &info, const Context &context) const;

    QString changeKeyText(const DKeyOperateFields &info, const Context &context) const;
    QString macroCmdText(const DKeyOperateFields &info, const Context &context) const;
    static QString keyCombinationText(const DKeyOperateFields &info, const Context &context);
    static QString multimediaText(const DKeyOperateFields &info);
    static QString mouseKeyText(const DKeyOperateFields &info);
    static QString keyDisableText(const DKeyOperateFields &info);
    static QString keyWithTextText(const DKeyOperateFields &info);
    QString changeProfileText(const DKeyOperateFields &info, const Context &context) const;
    static QString keyWithAppText(const DKeyOperateFields &info);
    static QString hotKeyText(const DKeyOperateFields &info);
    static QString keyConfigText(const DKeyOperateFields &info);
    static QString keyboardLightText(const DKeyOperateFields &info);
    static QString atmosphereLightText(const DKeyOperateFields &info);
    QString seniorKeyText(const DKeyOperateFields &info, const Context &context) const;
    static QString gamePadText(const DKeyOperateFields &info);

    static QString unknownText();

private:
    std::shared_ptr<DKeyOperateNameSource> m_names;
};
