// keyboard-photos MODELS_JSON LAYOUT_DIR OUT_DIR
//
// Draws Keyboard_<model>.png for every model of the model table from its key layout file, at the model's
// picture size; a model with a receiver also gets one photo per keyboard mode (Keyboard_<model>_<mode>).

#include "keyboardphotopainter.h"
#include "ui/keyboard/keyboardmodeltraits.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {

// Reports the failure itself, so callers only have to combine the results.
bool save(const QImage &image, const QString &path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "keyboard-photos: cannot write %s\n", qPrintable(path));
    return false;
}

bool drawModel(const QJsonObject &model, const QByteArray &table, const QString &layoutDir,
               const QString &outDir)
{
    const QString id = model.value("id").toString();
    // The id is built into the layout path and the picture names, so it is checked before either
    // is formed.
    if (!keyboardModelTraits::isSafeModelId(id)) {
        std::fprintf(stderr, "keyboard-photos: model id %s refused\n", qPrintable(id));
        return false;
    }
    bool ok = false;
    const QByteArray text = keyLayoutFile::readFile(layoutDir + "/KeyInfo_" + id + ".config", &ok);
    keyLayoutFile layout;
    if (!ok || !layout.parse(text.constData())) {
        std::fprintf(stderr, "keyboard-photos: no readable layout for %s\n", qPrintable(id));
        return false;
    }
    const keyboardPhotoPainter painter(id, layout, keyboardModelTraits::pictureSize(table, id));
    // A model without modes needs an explicit null in the table, as a missing key is undefined
    // rather than null.
    const bool hasModes = !model.value("receiverPid").isNull();
    // With modes, the plain picture shows lamp 0 lit, the same as the "_0" one; -1 leaves the
    // lamps out.
    bool all = save(painter.paint(hasModes ? 0 : -1), outDir + "/Keyboard_" + id + ".png");
    // save stands left of && so that the remaining modes are still drawn after a failure.
    for (int mode = 0; hasModes && mode < 3; ++mode)
        all = save(painter.paint(mode), outDir + "/Keyboard_" + id + "_" + QString::number(mode) + ".png") &&
              all;
    return all;
}

} // namespace

int main(int argc, char *argv[])
{
    // Comes before the argument count because Qt removes its own options, such as "-platform
    // offscreen", from argc and argv. Drawing text also needs it.
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: keyboard-photos MODELS_JSON LAYOUT_DIR OUT_DIR\n");
        return 2;
    }
    QFile tableFile(QString::fromLocal8Bit(argv[1]));
    if (!tableFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "keyboard-photos: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray table = tableFile.readAll();
    const QString outDir = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(outDir);
    bool all = true;
    // One failed model doesn't stop the others, but it still makes the exit code 1.
    for (const QJsonValue &model : QJsonDocument::fromJson(table).object().value("models").toArray())
        all = drawModel(model.toObject(), table, QString::fromLocal8Bit(argv[2]), outDir) && all;
    return all ? 0 : 1;
}
