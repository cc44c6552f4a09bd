// picture-demo MODEL [ZOOM] [--shot FILE] [--hide LAYER] [--select CODE]
//
// Shows the keyboard picture of one model the way the device page hosts it, with its side lights lit in
// a rainbow; with --shot it saves the window to FILE and exits instead. --hide photo|keys hides a layer,
// to see what each one draws; --select shows the key with that code selected.

#include "ui/keyboard/dragshowarea.h"
#include "ui/keyboard/hiddevicejoinframe.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/keyboard/keyboardimageframeitem.h"
#include "ui/keyboard/keyselectframe.h"
#include "ui/keyboard/sidelightbuttoncustom.h"

#include <QApplication>
#include <QStackedLayout>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: picture-demo MODEL [ZOOM] [--shot FILE] [--hide photo|keys] [--select CODE]\n");
        return 2;
    }
    const float zoom = args.size() > 1 && !args.at(1).startsWith("--") ? args.at(1).toFloat() : 1.0f;
    const int shotAt = args.indexOf("--shot");
    const int hideAt = args.indexOf("--hide");

    QWidget window;
    window.setObjectName("window");
    window.setStyleSheet("QWidget#window { background-color: rgb(46, 46, 46); }");
    auto *stack = new QStackedLayout(&window);
    stack->setStackingMode(QStackedLayout::StackAll);
    auto *picture = new hidDeviceJoinFrame;
    auto *overlay = new dragShowArea;
    stack->addWidget(picture);
    stack->addWidget(overlay);
    overlay->lower();
    picture->raise();
    picture->setHidInfo(args.at(0));
    picture->setZoom(zoom > 0 ? zoom : 1.0f);
    keySelectFrame *keys = picture->keyLayer();
    keys->setSideLightsVisible(true);
    const QList<sideLightButtonCustom *> segments = keys->getSideLightList();
    for (int i = 0; i < segments.size(); ++i)
        segments.at(i)->setLightColor(QColor::fromHsv(i * 360 / segments.size(), 255, 255));
    const int selectAt = args.indexOf("--select");
    if (selectAt >= 0 && selectAt + 1 < args.size()) {
        if (keyboardButCustom *key = keys->getDecKeyMap().value(args.at(selectAt + 1).toInt()))
            key->setSelected(true, true);
    }
    if (hideAt >= 0 && hideAt + 1 < args.size())
        (args.at(hideAt + 1) == "photo" ? static_cast<QWidget *>(picture->photoLayer()) : keys)->hide();
    window.resize(picture->pictureFrame()->width() + 280, picture->pictureFrame()->height() + 180);
    window.show();

    if (shotAt >= 0 && shotAt + 1 < args.size()) {
        const QString file = args.at(shotAt + 1);
        QTimer::singleShot(0, &window, [&window, file] {
            const bool saved = window.grab().save(file);
            QApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
