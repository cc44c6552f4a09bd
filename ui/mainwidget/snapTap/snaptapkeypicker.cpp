/*
 * Makes a button for each listed key that has a positive code and a caption, once at construction,
 * so another keyboard or other captions need a new picker.
 */
#include "ui/mainwidget/snapTap/snaptapkeypicker.h"

#include "app/ddatamanager.h"
#include "ui/widgets/flowlayout.h"

#include <QToolButton>

snapTapKeyPicker::snapTapKeyPicker(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("snapTapKeyPicker"));
    DDataManager *data = DDataManager::instance();
    const QMap<int, QString> names = data->getDecKeyNameMap();
    auto *layout = new FlowLayout(this, 0, 6, 6);
    for (int code : data->keyCodeList()) {
        // A code missing from the map yields an empty string, which the check below skips.
        const QString caption = names.value(code);
        // A key the keyboard lists without a caption could not be shown on a pair; it is not offered.
        if (code <= 0 || caption.isEmpty())
            continue;
        m_keyNames.insert(code, caption);
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("key_%1").arg(code));
        button->setText(caption);
        button->setMinimumSize(48, 32);
        layout->addWidget(button);
        // The lambda keeps its own copies of code and caption.
        connect(button, &QToolButton::clicked, this, [this, code, caption] { emit sigKeyListClicked(code, caption); });
    }
}
